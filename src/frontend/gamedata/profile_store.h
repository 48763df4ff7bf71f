// The profile store "data.kvs": players, their progress, both highscore tables and the volumes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr uint32_t kProfileStoreSignature = 0x0000574Au;  // "JW", 0, 0 read little-endian
inline constexpr size_t kProfileStoreHeaderBytes = 20;
inline constexpr size_t kNameUnits = 100;           // buffer, terminator included
inline constexpr size_t kMaxNameLength = kNameUnits - 1;
inline constexpr size_t kPlayerProfileBytes = 604;
inline constexpr size_t kProgressPacks = 100;       // packs per set whose progress can be kept
inline constexpr int kHighscoreEntries = 10;
inline constexpr int kMaxProfiles = 127;            // the stored index is a signed byte
inline constexpr uint16_t kAllLevelsOpen = 0xFFFF;

using NameBuffer = std::array<char16_t, kNameUnits>;

struct PlayerProfile {
    NameBuffer Name{};
    std::array<std::array<uint16_t, kProgressPacks>, 2> BestLevel{};  // by PackSet, then pack index
    std::array<uint16_t, 2> LastPack{};                               // by PackSet

    bool operator==(const PlayerProfile&) const = default;
};

struct HighscoreEntry {
    NameBuffer Name{};
    int32_t Score = 0;

    bool operator==(const HighscoreEntry&) const = default;
};

using HighscoreTable = std::array<HighscoreEntry, kHighscoreEntries>;

struct ProfileStoreHeader {
    uint32_t signature = kProfileStoreSignature;
    uint32_t word = 16;
    uint8_t bytes[4] = {10, 0, 1, 1};
    uint32_t musicVolume = 0;
    uint32_t soundVolume = 0;
};

// Everything the store holds, as the game keeps it in memory.
struct ProfileStoreContent {
    uint32_t MusicVolume = 50;
    uint32_t SoundVolume = 100;
    std::array<HighscoreTable, 2> Highscores{};
    std::vector<PlayerProfile> Profiles;
    int8_t CurrentProfile = 0;

    bool operator==(const ProfileStoreContent&) const = default;
};

// Reads a store. A damaged store (too short for its header, a wrong signature, a body that ends
// early, a name longer than its field, no profiles or more than fit the index) gives nullopt and
// the reason in `problem`, so the caller can keep the file instead of writing over it. What can be
// mended safely is mended and reported in `problem` with a result: volumes above 100, a current
// player outside the list, profile names without their terminator.
std::optional<ProfileStoreContent> ParseProfileStore(std::span<const uint8_t> bytes, std::string& problem);

// The store's bytes. Names are written up to their terminator (at most 99 units); at most 127
// profiles are written and a current player outside them is written as 0.
std::vector<uint8_t> SerializeProfileStore(const ProfileStoreContent& content);

// The units of a name before its terminator (never more than 99).
size_t NameLength(const NameBuffer& name);
NameBuffer MakeName(std::u16string_view text);
std::u16string NameText(const NameBuffer& name);
