// Reading level packs field by field and listing the packs of a set.
#include "frontend/gamedata/level_pack.h"

#include "platform/os/file.h"

#include <algorithm>

namespace {

// Reads level packs into records whose layers can then be transposed, and finds packs and their
// pictures by path. ReadLevelPack loads the bytes and leaves all checking to ParseLevelPack, which
// returns an empty pack for anything it refuses, so an unreadable file and a refused one look
// alike to the caller. Numbers are assembled byte by byte, which makes the result independent of
// the machine's byte order and alignment; callers check the length first.
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

}  // namespace

LevelPack ParseLevelPack(std::span<const uint8_t> bytes) {
    LevelPack pack;
    if (bytes.size() < kLevelPackHeaderBytes) return pack;
    LevelPackHeader header;
    header.signature = ReadU32(bytes, 0);
    header.unused = ReadU32(bytes, 4);
    header.levelCount = ReadU32(bytes, 8);
    if (header.signature != kLevelPackSignature || header.levelCount == 0) return pack;

    // Whole records after the header: 10000 bytes leave 9988, and 9988 / 4820 gives 2, so a header
    // promising 50 levels still yields 2.
    const size_t whole = (bytes.size() - kLevelPackHeaderBytes) / kLevelRecordBytes;
    const size_t count = std::min<size_t>(header.levelCount, whole);
    pack.resize(count);
    size_t at = kLevelPackHeaderBytes;
    for (LevelRecord& record : pack) {
        for (uint16_t& word : record.words) {
            word = uint16_t(bytes[at] | bytes[at + 1] << 8);
            at += 2;
        }
    }
    return pack;
}

LevelPack ReadLevelPack(std::string_view gamePath) {
    auto bytes = platform::ReadWholeFile(gamePath);
    if (!bytes) return {};
    return ParseLevelPack(*bytes);
}

void SortPackNames(std::vector<std::string>::iterator first, std::vector<std::string>::iterator last) {
    // std::string compares through char_traits<char>, which orders bytes as unsigned char.
    std::sort(first, last);
}

std::vector<std::string> ListLevelPacks(std::string_view folder) {
    std::vector<std::string> names;
    // No separator is inserted, hence the trailing backslash the folder must bring.
    for (const std::string& file : platform::FindFiles(folder, "*.qmp")) names.push_back(std::string(folder) + file);
    SortPackNames(names.begin(), names.end());
    return names;
}

std::string PackPicturePath(std::string_view packPath) {
    const size_t n = packPath.size();
    // A backslash among the last three characters means the dot belongs to a folder name:
    // "packs.\ab" has no extension and becomes "packs.\ab.dds".
    const bool hasExtension = n >= 4 && packPath[n - 4] == '.' && packPath[n - 3] != '\\' &&
                              packPath[n - 2] != '\\' && packPath[n - 1] != '\\';
    if (hasExtension) return std::string(packPath.substr(0, n - 3)) + "dds";
    return std::string(packPath) + ".dds";
}

std::vector<uint16_t> TransposeLayer(const LevelRecord& record, size_t firstWord) {
    // Column 2, row 5 lands in element 2 * 30 + 5 = 65 and comes from word firstWord + 5 * 40 + 2
    // = firstWord + 202.
    std::vector<uint16_t> grid(kLevelCells, 0);
    for (int column = 0; column < kLevelColumns; ++column)
        for (int row = 0; row < kLevelRows; ++row)
            grid[column * kLevelRows + row] = record.words[firstWord + row * kLevelColumns + column];
    return grid;
}
