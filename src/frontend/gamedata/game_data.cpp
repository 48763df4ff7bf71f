// GameData: building the data folder, the pack sets and the playlist, navigation and progress.
#include "frontend/gamedata/game_data.h"

#include "engine/core/handover.h"
#include "engine/core/log.h"
#include "engine/uini/uini.h"
#include "frontend/gamedata/frontend_globals.h"
#include "platform/os/file.h"
#include "platform/os/ini.h"
#include "platform/os/known_folders.h"

#include <algorithm>

// The default names are texts of the game's string table, like every displayed text.
PlayerNameSource DefaultPlayerNames = [](std::string_view key) {
    char16_t name[100] = {};
    GetUnicodeProfileString("PlayerName", key, u"PLAY", name, 100, "data\\config\\unistring.uini");
    return std::u16string(name);
};

namespace {

constexpr const char* kEasyFolder = "packs\\kids\\";
constexpr const char* kNormalFolder = "packs\\standard\\";
constexpr size_t kRunStrCapacity = 1024;

std::string ConfigPath() { return DataFolder + "config.ini"; }

}  // namespace

GameData::GameData() {
    DataFolder = platform::GameDataFolder();
    SeedDataFolder();

    // Kept as read: the volume setter brings a value outside 0..100 (a negative one too) to 100.
    MusicVolume = platform::GetProfileInt("CONFIG", "DefaultVolume", 50, ConfigPath());
    CurrentProfile = 0;

    char runStr[kRunStrCapacity];
    platform::GetProfileString("CONFIG", "RunStr", "", runStr, sizeof runStr, ConfigPath());
    if (runStr[0] != '\0') {
        RunStrMode = true;
        PackNames[1].push_back(runStr);
        AppMode = 1;
    }
    PackNames[0] = ListLevelPacks(kEasyFolder);
    for (std::string& name : ListLevelPacks(kNormalFolder)) PackNames[1].push_back(std::move(name));

    BuildPlaylist();
    ReadPacks();

    if (RunStrMode && Packs[1][0].empty()) {
        // Starting play in a pack without levels would have nothing to play: open the menu instead.
        AppMode = 0;
        Log::Write(AppLog, "The start pack \"%s\" has no levels; opening the menu.\n", PackNames[1][0].c_str());
    }
    LoadProfiles();
}

GameData::~GameData() { SaveProfiles(); }

void GameData::SeedDataFolder() {
    platform::CreateFolders(DataFolder);
    // One lower-case name for the settings copy: every reader and writer asks for "config.ini".
    platform::CopyFile(".\\Data\\Config\\Config.ini", ConfigPath(), true);
    platform::CopyFile(".\\Data\\Config\\Controls.ini", DataFolder + "Controls.ini", true);
}

void GameData::BuildPlaylist() {
    MusicPlaylist = {"data\\music\\music1.ogg", "data\\music\\music2.ogg", "data\\music\\music3.ogg"};
    if (!platform::FolderExists("Data\\Music")) return;
    static constexpr std::array<std::string_view, 6> kWorldTracks{
        "music1.ogg", "music2.ogg", "music3.ogg", "Music1.ogg", "Music2.ogg", "Music3.ogg"};
    std::vector<std::string> names = platform::FindFiles("Data\\Music", "*.ogg");
    // The folder's listing order differs between file systems; a sorted list plays the same everywhere.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (std::find(kWorldTracks.begin(), kWorldTracks.end(), name) != kWorldTracks.end()) continue;
        MusicPlaylist.push_back("data\\music\\" + name);
    }
}

void GameData::ReadPacks() {
    for (int set = 0; set < 2; ++set) {
        Packs[set].clear();
        for (const std::string& name : PackNames[set]) Packs[set].push_back(ReadLevelPack(name));
    }
    ActiveSet = 1;
    CurrentPack = 0;
    CurrentLevel = 0;
    ActivePacks = Packs[1];
    ActivePackNames = PackNames[1];
}

void GameData::SelectPackSet(int set) {
    ActiveSet = set == 1 ? 1 : 0;
    ActivePacks = Packs[ActiveSet];
    ActivePackNames = PackNames[ActiveSet];
}

int GameData::LevelCount(int pack) const {
    if (pack < 0 || size_t(pack) >= ActivePacks.size()) return 0;
    return int(ActivePacks[pack].size());
}

const LevelRecord* GameData::CurrentRecord() const {
    if (CurrentLevel < 0 || CurrentLevel >= LevelCount(CurrentPack)) return nullptr;
    return &ActivePacks[CurrentPack][CurrentLevel];
}

int GameData::GetWorld() const {
    const LevelRecord* record = CurrentRecord();
    // The world indexes the art, sky, music and monster tables of three worlds.
    return record ? std::min<int>(record->World(), 2) : 0;
}

std::vector<uint16_t> GameData::GetTileLayer() const {
    const LevelRecord* record = CurrentRecord();
    return record ? TransposeLayer(*record, kTileLayerWord) : std::vector<uint16_t>(kLevelCells, 0);
}

std::vector<uint16_t> GameData::GetGemLayer() const {
    const LevelRecord* record = CurrentRecord();
    return record ? TransposeLayer(*record, kGemLayerWord) : std::vector<uint16_t>(kLevelCells, 0);
}

bool GameData::IsFirstPack() const { return !RunStrMode && CurrentPack == 0; }

bool GameData::SetCurrentLevel(int pack, int level) {
    // Compared without sign, so a negative request is as out of range as a large one.
    if (ActivePacks.empty() || unsigned(pack) >= ActivePacks.size()) return false;
    const size_t levels = ActivePacks[pack].size();
    if (levels == 0 || unsigned(level) >= levels) return false;
    CurrentPack = pack;
    CurrentLevel = level;
    return true;
}

bool GameData::StepLevel(bool backwards) {
    if (backwards) {
        if (CurrentLevel > 0) --CurrentLevel;
    } else if (CurrentLevel + 1 < LevelCount(CurrentPack)) {
        ++CurrentLevel;
    }
    return true;
}

bool GameData::IsLastLevel() const {
    const int levels = LevelCount(CurrentPack);
    return levels > 0 && CurrentLevel >= levels - 1;
}

bool GameData::IsLastPack() const {
    return !ActivePacks.empty() && CurrentPack >= int(ActivePacks.size()) - 1;
}

int GameData::NextPlayablePack(int pack) const {
    for (int next = std::max(pack + 1, 0); next < int(ActivePacks.size()); ++next)
        if (!ActivePacks[next].empty()) return next;
    return -1;
}

void GameData::UpdateProgress() {
    if (ActiveSet != 0 && ActiveSet != 1) return;
    if (CurrentProfile < 0 || size_t(CurrentProfile) >= Profiles.size()) return;
    if (CurrentPack < 0 || CurrentLevel < 0) return;
    PlayerProfile& profile = Profiles[CurrentProfile];
    // Progress has room for the first hundred packs of a set; later packs stay playable, unrecorded.
    if (size_t(CurrentPack) >= kProgressPacks) return;
    uint16_t& best = profile.BestLevel[ActiveSet][CurrentPack];
    if (best < CurrentLevel) best = uint16_t(std::min(CurrentLevel, 0xFFFE));
    profile.LastPack[ActiveSet] = uint16_t(CurrentPack);
}

bool FileExistsOnDisk(std::string_view path) {
    if (!platform::FileExists(path)) return false;
    platform::File file;
    return file.Open(path, platform::File::Mode::Read);
}
