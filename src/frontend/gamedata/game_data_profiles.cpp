// GameData's side of the profile store: loading with damaged stores kept aside, and saving safely.
#include "engine/core/log.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/gamedata/game_data.h"
#include "platform/os/file.h"

#include <algorithm>

namespace {

constexpr char16_t kFallbackName[] = u"PLAY";

uint32_t StoredVolume(int percent) { return percent < 0 || percent > 100 ? 100u : uint32_t(percent); }

// A name from the string table without the line end and blanks around it, cut to its field.
NameBuffer CleanName(std::u16string text) {
    auto blank = [](char16_t c) { return c == u'\r' || c == u'\n' || c == u' ' || c == u'\t'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    text.erase(0, start);
    if (text.empty()) text = kFallbackName;
    return MakeName(text);
}

}  // namespace

std::string GameData::StorePath() const { return DataFolder + "data.kvs"; }

NameBuffer GameData::PlayerName(std::string_view key) const {
    return CleanName(DefaultPlayerNames ? DefaultPlayerNames(key) : std::u16string());
}

PlayerProfile GameData::DefaultProfile() const {
    PlayerProfile profile;
    profile.Name = PlayerName("Anonymous");
    return profile;
}

void GameData::NoteStore(const std::string& text) {
    storeNotes_.push_back(text);
    Log::Write(AppLog, "Profile store %s: %s\n", StorePath().c_str(), text.c_str());
}

// Moves a store that could not be used out of the way, so that nothing the player had is written
// over. Returns false when it could not be moved; the store is then left untouched and not saved.
bool GameData::KeepDamagedStore(const std::string& reason) {
    const std::string store = StorePath();
    std::string kept = store + ".bad";
    for (int n = 2; n <= 99 && platform::FileExists(kept); ++n) kept = store + ".bad" + std::to_string(n);
    if (platform::RenameFile(store, kept)) {
        NoteStore(reason + "; kept as " + kept + ", starting with new players");
        return true;
    }
    NoteStore(reason + "; it could not be moved aside, so it is left as it is and not saved");
    saveAllowed_ = false;
    return false;
}

void GameData::UseDefaultStore() {
    Profiles.clear();
    Profiles.push_back(DefaultProfile());
    CurrentProfile = 0;
}

void GameData::LoadProfiles() {
    storeNotes_.clear();
    saveAllowed_ = true;
    for (HighscoreTable& table : Highscores)
        for (HighscoreEntry& entry : table) entry = HighscoreEntry{PlayerName("Noname"), 0};

    const std::string store = StorePath();
    if (!platform::FileExists(store)) {
        if (platform::FolderExists(store)) {
            NoteStore("the store's name is taken by a folder");
            saveAllowed_ = false;
            UseDefaultStore();
            return;
        }
        UseDefaultStore();
        SaveProfiles();
        return;
    }

    auto bytes = platform::ReadWholeFile(store);
    if (!bytes) {
        // A read that fails is not an empty store: keep the file and what it may hold.
        if (KeepDamagedStore("the store could not be read")) {
            UseDefaultStore();
            SaveProfiles();
        } else {
            UseDefaultStore();
        }
        return;
    }

    std::string problem;
    std::optional<ProfileStoreContent> content = ParseProfileStore(*bytes, problem);
    if (!content) {
        UseDefaultStore();
        if (KeepDamagedStore(problem)) SaveProfiles();
        return;
    }
    if (!problem.empty()) NoteStore(problem);
    MusicVolume = int(content->MusicVolume);
    SoundVolume = int(content->SoundVolume);
    Highscores = content->Highscores;
    Profiles = std::move(content->Profiles);
    CurrentProfile = content->CurrentProfile;
}

bool GameData::SaveProfiles() {
    if (!saveAllowed_) return false;
    ProfileStoreContent content;
    // The store holds what the player hears: a volume outside 0..100 is 100, as the setters make it.
    content.MusicVolume = StoredVolume(MusicVolume);
    content.SoundVolume = StoredVolume(SoundVolume);
    content.Highscores = Highscores;
    content.Profiles = Profiles;
    if (content.Profiles.empty()) content.Profiles.push_back(DefaultProfile());
    if (content.Profiles.size() > size_t(kMaxProfiles)) {
        NoteStore("more players than the store can hold; the last ones are not saved");
        content.Profiles.resize(kMaxProfiles);
    }
    content.CurrentProfile =
        CurrentProfile >= 0 && size_t(CurrentProfile) < content.Profiles.size() ? CurrentProfile : 0;
    // Written beside and renamed over the old store, so a crash leaves the old or the new one whole.
    if (!platform::WriteFileAtomic(StorePath(), SerializeProfileStore(content))) {
        Log::Write(AppLog, "Profile store %s could not be written.\n", StorePath().c_str());
        return false;
    }
    return true;
}
