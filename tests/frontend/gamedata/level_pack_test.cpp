// Reading level packs: their order, hostile counts and signatures, and the column-major layers.
#include "frontend/gamedata/level_pack.h"
#include "game_dir_fixture.h"

#include <gtest/gtest.h>

namespace {

using fixture::Level;
using fixture::PackBytes;

TEST(LevelPack, ReadsEveryRecordFieldLittleEndian) {
    LevelRecord a = Level(2, 0x1234);
    // Row 29, column 39 is the last cell of a layer of 30 rows by 40 columns. Gem() takes the
    // column first, hence Gem(39, 29) below.
    a.words[kGemLayerWord + 29 * 40 + 39] = 378;
    LevelRecord b = Level(1, 7);
    const LevelPack pack = ParseLevelPack(PackBytes({a, b}));
    ASSERT_EQ(pack.size(), 2u);
    EXPECT_EQ(pack[0], a);
    EXPECT_EQ(pack[1], b);
    EXPECT_EQ(pack[0].World(), 2);
    // The marker is stored as the bytes 34 12, so a reader with the wrong byte order would return
    // 0x3412.
    EXPECT_EQ(pack[0].Tile(1, 1), 0x1234);
    EXPECT_EQ(pack[0].Gem(39, 29), 378);
}

TEST(LevelPack, ACountIsOnlyKeptAsFarAsTheFileHoldsWholeRecords) {
    const std::vector<LevelRecord> two{Level(0, 1), Level(1, 2)};
    // The result is the smaller of the stored count and the whole records present: 5 over two
    // records gives 2, and so does 0xFFFFFFFF. A signature that differs in any of its four bytes
    // gives no levels, as 0x0100514D shows with its top byte.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t levels;
    } cases[] = {
        {"count as stored", PackBytes(two, 2), 2},
        {"count below the records", PackBytes(two, 1), 1},
        {"count above the records", PackBytes(two, 5), 2},
        {"hostile count", PackBytes(two, 0xFFFFFFFFu), 2},
        {"count 0", PackBytes(two, 0), 0},
        {"wrong signature", PackBytes(two, 2, 0x0000514E), 0},
        {"signature with a byte more", PackBytes(two, 2, 0x0100514D), 0},
        {"empty file", {}, 0},
    };
    for (auto& c : cases) EXPECT_EQ(ParseLevelPack(c.bytes).size(), c.levels) << c.name;

    std::vector<uint8_t> damaged = PackBytes(two);
    damaged.resize(damaged.size() - 1);  // the last record loses its last byte
    // The stored count is still 2, but only one whole record remains. The intact first level must
    // survive the damage to the second.
    const LevelPack pack = ParseLevelPack(damaged);
    ASSERT_EQ(pack.size(), 1u);
    EXPECT_EQ(pack[0], two[0]);

    std::vector<uint8_t> shortHeader = PackBytes(two);
    // The header is three 32-bit words, 12 bytes, so this one ends a byte before its count is
    // complete.
    shortHeader.resize(11);
    EXPECT_TRUE(ParseLevelPack(shortHeader).empty());
}

TEST(LevelPack, LayersAreTurnedIntoColumnOrder) {
    LevelRecord record;
    // Records hold layers row by row, 40 words to a row, with the tiles starting at word 10. Row
    // 2, column 5 is word 95 here and moves to 5 * 30 + 2 = 152 once columns of 30 come first.
    record.words[10 + 2 * 40 + 5] = 1;
    record.words[1210 + 2 * 40 + 5] = 375;
    record.words[10 + 29 * 40 + 39] = 6;
    const std::vector<uint16_t> tiles = TransposeLayer(record, kTileLayerWord);
    const std::vector<uint16_t> gems = TransposeLayer(record, kGemLayerWord);
    ASSERT_EQ(tiles.size(), 1200u);
    EXPECT_EQ(tiles[5 * 30 + 2], 1);
    EXPECT_EQ(tiles[39 * 30 + 29], 6);
    EXPECT_EQ(gems[5 * 30 + 2], 375);
    // Of 1200 cells two were set, so 1198 zeros show that nothing leaked in from the gem layer.
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), 0), 1198);
}

TEST(LevelPack, PicturePathsReplaceTheExtension) {
    // Only a dot in the last path component starts an extension, so the folder `.x` stays whole.
    // Names shorter than an extension, even the empty one, just gain `.dds`.
    struct { const char* pack; const char* picture; } cases[] = {
        {"packs\\standard\\castle.qmp", "packs\\standard\\castle.dds"},
        {"packs\\kids\\A.QMP", "packs\\kids\\A.dds"},
        {"q", "q.dds"},
        {"", ".dds"},
        {"ab", "ab.dds"},
        {"packs\\mine", "packs\\mine.dds"},
        {"packs\\.x\\mine", "packs\\.x\\mine.dds"},
    };
    for (auto& c : cases) EXPECT_EQ(PackPicturePath(c.pack), c.picture) << c.pack;
}

struct PackListing : fixture::GameDirTest {};

TEST_F(PackListing, PacksAreSortedByUnsignedBytes) {
    // The name starting with byte 0xC3 comes last only if bytes compare as unsigned; as signed
    // chars it would be negative and come first. `a.QMP` precedes `a.qmp` because 'Q' is 0x51 and
    // 'q' is 0x71.
    for (const char* name : {"b.qmp", "A.qmp", "a.qmp", "ab.qmp", "\xC3\xA9.qmp", "a.QMP", "notes.txt"})
        WritePack(std::string("packs/kids/") + name, {Level(0)});
    // A folder whose name ends like a pack must not be listed.
    std::filesystem::create_directories(game.path() / "packs/kids/dir.qmp");
    EXPECT_EQ(ListLevelPacks("packs\\kids\\"),
              (std::vector<std::string>{"packs\\kids\\A.qmp", "packs\\kids\\a.QMP", "packs\\kids\\a.qmp",
                                        "packs\\kids\\ab.qmp", "packs\\kids\\b.qmp", "packs\\kids\\\xC3\xA9.qmp"}));
    EXPECT_TRUE(ListLevelPacks("packs\\none\\").empty());
}

TEST_F(PackListing, APackIsReadThroughThePathResolver) {
    // Stored with capitals and forward slashes but asked for in lower case with backslashes, so
    // the resolver has to bridge both.
    WritePack("Packs/Standard/Castle.qmp", {Level(1), Level(2)});
    EXPECT_EQ(ReadLevelPack("packs\\standard\\castle.qmp").size(), 2u);
    EXPECT_TRUE(ReadLevelPack("packs\\standard\\missing.qmp").empty());
}

}  // namespace
