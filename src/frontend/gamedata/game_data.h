// The front end's lasting data: both pack sets, the current level, the players and highscores, the
// music playlist, and the data folder they are kept in.
#pragma once

#include "frontend/gamedata/level_pack.h"
#include "frontend/gamedata/profile_store.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The text of a [PlayerName] key of the game's string table ("Noname", "Anonymous"), or an empty
// text when it has none. The string table's reader supplies it; without one the names are "PLAY".
using PlayerNameSource = std::function<std::u16string(std::string_view key)>;
extern PlayerNameSource DefaultPlayerNames;

class GameData {
public:
    // Creates and seeds the data folder, reads the start settings, lists and reads every pack, builds
    // the playlist and loads the profile store. Only the file system is used.
    GameData();
    // Saves the profile store.
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The current level. With no such level (an empty set or pack) the world is 0 and the layers
    // are empty cells, so nothing reads past the packs.
    void SelectPackSet(int set);
    int GetWorld() const;  // 0 to 2: a larger stored world plays as world 2
    int GetLevel() const { return CurrentLevel; }
    std::vector<uint16_t> GetTileLayer() const;  // 1200 cells, element column * 30 + row
    std::vector<uint16_t> GetGemLayer() const;
    bool IsFirstPack() const;

    // Navigation and progress on the active set.
    bool SetCurrentLevel(int pack, int level);
    bool StepLevel(bool backwards);  // always true
    bool IsFirstLevel() const { return CurrentLevel == 0; }
    bool IsLastLevel() const;
    bool IsLastPack() const;
    void UpdateProgress();

    // The first pack after `pack` in the active set that has levels, or -1: a pack file that could
    // not be read must not end the game before the packs behind it.
    int NextPlayablePack(int pack) const;
    int LevelCount(int pack) const;  // 0 for a pack that does not exist

    // The profile store. LoadProfiles never writes over a store it could not read: such a store is
    // kept beside as "data.kvs.bad" (or is left alone when even that fails, and then not saved).
    void LoadProfiles();
    bool SaveProfiles();
    std::string StorePath() const;  // DataFolder + "data.kvs"
    bool CanAddProfile() const { return Profiles.size() < size_t(kMaxProfiles); }
    PlayerProfile DefaultProfile() const;
    // What was wrong with the stored data at the last load (also written to the log).
    const std::vector<std::string>& StoreNotes() const { return storeNotes_; }

    int ActiveSet = 1;
    bool RunStrMode = false;
    int CurrentLevel = 0;
    int CurrentPack = 0;
    std::array<HighscoreTable, 2> Highscores{};
    std::vector<PlayerProfile> Profiles;
    int8_t CurrentProfile = 0;
    std::vector<std::string> MusicPlaylist;
    std::array<std::vector<LevelPack>, 2> Packs;
    std::vector<LevelPack> ActivePacks;
    std::array<std::vector<std::string>, 2> PackNames;
    std::vector<std::string> ActivePackNames;

private:
    const LevelRecord* CurrentRecord() const;
    NameBuffer PlayerName(std::string_view key) const;
    void SeedDataFolder();
    void BuildPlaylist();
    void ReadPacks();
    void UseDefaultStore();
    bool KeepDamagedStore(const std::string& reason);
    void NoteStore(const std::string& text);

    bool saveAllowed_ = true;
    std::vector<std::string> storeNotes_;
};

// True when a readable file exists at the game path (a read-only file counts).
bool FileExistsOnDisk(std::string_view path);
