// Level pack files (".qmp"): the fixed-size level records, reading a pack and listing a set's packs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kLevelColumns = 40;
inline constexpr int kLevelRows = 30;
inline constexpr int kLevelCells = kLevelColumns * kLevelRows;

inline constexpr uint32_t kLevelPackSignature = 0x0000514Du;  // "MQ", 0, 0 read little-endian
inline constexpr size_t kLevelPackHeaderBytes = 12;
inline constexpr size_t kLevelRecordWords = 2410;
inline constexpr size_t kLevelRecordBytes = kLevelRecordWords * 2;
inline constexpr size_t kTileLayerWord = 10;
inline constexpr size_t kGemLayerWord = kTileLayerWord + kLevelCells;

struct LevelPackHeader {
    uint32_t signature = 0;
    uint32_t unused = 0;
    uint32_t levelCount = 0;
};

// One level as stored: world word, nine unused words, then the tile and the gem layer row by row.
struct LevelRecord {
    std::array<uint16_t, kLevelRecordWords> words{};

    uint16_t World() const { return words[0]; }
    uint16_t Tile(int column, int row) const { return words[kTileLayerWord + row * kLevelColumns + column]; }
    uint16_t Gem(int column, int row) const { return words[kGemLayerWord + row * kLevelColumns + column]; }

    bool operator==(const LevelRecord&) const = default;
};

using LevelPack = std::vector<LevelRecord>;

// The levels of a pack file's bytes. A wrong signature, a short header or a count of 0 give no
// levels. The count is only a promise: records the file does not hold whole are not kept, so a
// hostile count can neither overrun the data nor reserve memory the file does not back.
LevelPack ParseLevelPack(std::span<const uint8_t> bytes);

// Reads a pack file named by a game path; a file that cannot be read gives no levels.
LevelPack ReadLevelPack(std::string_view gamePath);

// The "*.qmp" files of a folder (given with its trailing backslash, e.g. "packs\kids\") as the folder
// followed by the file name, sorted byte-wise as unsigned bytes. A missing folder gives none.
std::vector<std::string> ListLevelPacks(std::string_view folder);

// Byte-wise ascending order of whole paths, bytes compared as unsigned values.
void SortPackNames(std::vector<std::string>::iterator first, std::vector<std::string>::iterator last);

// The picture shown for a pack: its path with the three-letter extension replaced by "dds"
// ("packs\standard\castle.qmp" gives "packs\standard\castle.dds"). A path without such an
// extension (a hand-typed start pack may be anything) gets ".dds" appended instead of losing
// characters of its name.
std::string PackPicturePath(std::string_view packPath);

// The row-by-row layer starting at `firstWord` of a record turned into the column-by-column grid
// that play uses: element column * 30 + row.
std::vector<uint16_t> TransposeLayer(const LevelRecord& record, size_t firstWord);
