// Resource archives: lookups without case, unscrambling, the order of the two archives, and
// damaged archives that must give nothing rather than garbage.
#include "engine/resources/archive.h"
#include "engine/resources/archive_writer.h"
#include "engine/resources/resource_base.h"
#include "support/test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using testsupport::ArchiveWriter;

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

struct ArchiveFixture : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd{dir.path()};
    ResourceBase resources;

    void WriteData(const std::vector<uint8_t>& bytes) { testsupport::WriteBytes(dir.path() / "Data" / "data.kfa", bytes); }
    void WriteCustom(const std::vector<uint8_t>& bytes) {
        testsupport::WriteBytes(dir.path() / "Data" / "customdata.kfa", bytes);
    }
    // The bytes of a lookup, or nullopt on a miss (then `size` must be untouched).
    std::optional<std::vector<uint8_t>> Lookup(const char* name) {
        // An arbitrary marker: after a miss it must still be there, which shows that the reader
        // writes size only on success.
        uint32_t size = 0xCAFE;
        auto data = resources.ReadArchiveFile(name, size);
        if (!data) {
            EXPECT_EQ(size, 0xCAFEu) << name;
            return std::nullopt;
        }
        return std::vector<uint8_t>(data.get(), data.get() + size);
    }
};

TEST_F(ArchiveFixture, NamesMatchWithoutCaseButOtherwiseExactly) {
    WriteData(ArchiveWriter().Add("Data\\Game\\Hero\\Run.dds", "hero").Add("Data\\Sound\\Dig.ogg", "dig").Build());
    EXPECT_EQ(Lookup("data\\game\\HERO\\run.DDS"), Bytes("hero"));
    EXPECT_EQ(Lookup("Data\\Sound\\Dig.ogg"), Bytes("dig"));
    // In turn: one letter short, one letter too long, forward slashes for backslashes, a different
    // last character, and the empty name, which must not match the unused empty slots of the name
    // table.
    for (const char* miss : {"Data\\Game\\Hero\\Run.dd", "Data\\Game\\Hero\\Run.ddsx", "Data/Game/Hero/Run.dds",
                             "Data\\Game\\Hero\\Run.dd5", ""})
        EXPECT_FALSE(Lookup(miss)) << miss;
    // '[' is 0x5B and '{' is 0x7B, the same 0x20 apart as the two cases of a letter, so folding by
    // that bit alone would make them equal.
    EXPECT_TRUE(EqualsNoCase("ABC[", "abc["));
    EXPECT_FALSE(EqualsNoCase("abc{", "abc["));  // only letters fold
}

TEST_F(ArchiveFixture, OnlyWholeGroupsOfANameAreScrambled) {
    std::vector<uint8_t> archive = ArchiveWriter(0x01020304).Add("abcdefg", "seven").Add("xyz", "three").Build();
    // "abcd" as the word 0x64636261 XOR 0x01020304 is 0x65616165; "efg" and "xyz" stay plain.
    std::vector<uint8_t> names(archive.begin() + 16, archive.begin() + 16 + 12);
    EXPECT_EQ(names, (std::vector<uint8_t>{7, 0x65, 0x61, 0x61, 0x65, 'e', 'f', 'g', 3, 'x', 'y', 'z'}));
    WriteData(archive);
    EXPECT_EQ(Lookup("ABCDEFG"), Bytes("seven"));
    EXPECT_EQ(Lookup("xyz"), Bytes("three"));
    // The lookups above filled this table: it holds the names unscrambled, in archive order, and
    // the slots after the last name are empty.
    EXPECT_EQ(DataArchiveNames[0], "abcdefg");
    EXPECT_EQ(DataArchiveNames[1], "xyz");
    EXPECT_EQ(DataArchiveNames[2], "");
}

TEST_F(ArchiveFixture, OnlyTheFirstTwentyBytesOfAFileAreScrambled) {
    std::vector<uint8_t> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::vector<uint8_t> thirty(30);
    for (size_t i = 0; i < thirty.size(); ++i) thirty[i] = static_cast<uint8_t>(100 + i);
    std::vector<uint8_t> archive = ArchiveWriter().Add("twelve", twelve, 0x77).Add("thirty", thirty, 0x33).Build();
    // The twelve bytes lie right before the thirty: stored XOR 0x77, then XOR 0x33.
    size_t at = 16 + 7 + 7;
    EXPECT_EQ(archive[at], 1 ^ 0x77);
    EXPECT_EQ(archive[at + 12], 100 ^ 0x33);
    // Byte 20 of the second file is the first one past the scrambled head, so it is stored plainly
    // as 100 + 20 = 120.
    EXPECT_EQ(archive[at + 12 + 20], 120);
    WriteData(archive);
    EXPECT_EQ(Lookup("twelve"), twelve);
    EXPECT_EQ(Lookup("thirty"), thirty);
}

TEST_F(ArchiveFixture, TheDataArchiveIsAskedFirstThenTheCustomOne) {
    WriteData(ArchiveWriter().Add("Data\\Menu\\Help1.dds", "data").Build());
    // The custom archive has its own name key, so each archive must be unscrambled with the key
    // from its own header. Help1 is in both archives, and its bytes show which one answered.
    WriteCustom(ArchiveWriter(0x99).Add("data\\menu\\help1.dds", "custom").Add("Data\\Menu\\Help2.dds", "extra").Build());
    EXPECT_EQ(Lookup("DATA\\MENU\\HELP1.DDS"), Bytes("data"));
    EXPECT_EQ(Lookup("Data\\Menu\\Help2.dds"), Bytes("extra"));
    EXPECT_FALSE(Lookup("Data\\Menu\\Help3.dds"));
    EXPECT_EQ(CustomArchiveNames[1], "Data\\Menu\\Help2.dds");
}

TEST_F(ArchiveFixture, WithoutArchivesEveryLookupMisses) {
    EXPECT_FALSE(Lookup("Data\\Game\\Hero\\Run.dds"));
    WriteData(ArchiveWriter().Add("a", "1").Build());
    EXPECT_EQ(Lookup("a"), Bytes("1"));  // an archive that appears later is picked up
    EXPECT_FALSE(Lookup("b"));           // and no custom archive is fine
}

TEST_F(ArchiveFixture, AnEmptyStoredFileIsFound) {
    WriteData(ArchiveWriter().Add("empty", std::vector<uint8_t>{}).Build());
    // An empty vector, not nullopt: the reader must return a non-null pointer even when the size
    // is 0.
    EXPECT_EQ(Lookup("empty"), std::vector<uint8_t>{});
}

// Each case damages a good two-file archive; the damaged one must hold nothing.
TEST_F(ArchiveFixture, ADamagedArchiveHoldsNoFiles) {
    const std::vector<uint8_t> good = ArchiveWriter().Add("first", "1111").Add("second", "2222").Build();
    // Two bytes of the offset are enough for so small an archive: 16 for the header, 13 for the
    // names and 8 for the data put the table at 37, and two 16-byte entries end the archive at 69.
    const uint32_t table = good[12] | (good[13] << 8);
    // In the header, the name count is at 4 and the table offset at 12. In a table entry, the data
    // offset is at +4 and the size at +8, so table + 16 + 4 is the offset of the second file.
    // Moving the table by one byte makes its end 70 in an archive of 69.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    } cases[] = {
        {"wrong signature", [](auto& b) { b[2] = 1; }},
        {"cut inside the header", [](auto& b) { b.resize(10); }},
        {"huge name count", [](auto& b) { ArchiveWriter::Set32(b, 4, 0xFFFFFFFF); }},
        {"more names than the table holds", [](auto& b) { ArchiveWriter::Set32(b, 4, 1001); }},
        {"entry table past the end", [](auto& b) { ArchiveWriter::Set32(b, 12, 0xFFFFFFF0); }},
        {"entry table running over the end", [&](auto& b) { ArchiveWriter::Set32(b, 12, table + 1); }},
        {"name running over the end", [](auto& b) { ArchiveWriter::Set32(b, 4, 2); b.resize(16 + 6 + 3); }},
        {"data offset past the end", [&](auto& b) { ArchiveWriter::Set32(b, table + 16 + 4, 0xFFFFFFFF); }},
        {"data size past the end", [&](auto& b) { ArchiveWriter::Set32(b, table + 8, 0x7FFFFFFF); }},
        {"offset and size wrapping round", [&](auto& b) {
             // In 32 bits 0xFFFFFFF0 + 0x20 wraps to 0x10, which lies inside the archive, so a
             // bounds check on the plain sum would let this entry pass.
             ArchiveWriter::Set32(b, table + 4, 0xFFFFFFF0);
             ArchiveWriter::Set32(b, table + 8, 0x20);
         }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        WriteData(bytes);
        // Reset after the write, so that the lookups below work on this case's bytes and not on
        // what an earlier case left in memory.
        ResetArchives();
        EXPECT_FALSE(Lookup("first")) << c.what;
        // Damage to one entry must also hide the intact one: the archive is refused as a whole.
        EXPECT_FALSE(Lookup("second")) << c.what;
        EXPECT_EQ(DataArchiveNames[0], "") << c.what;
    }
}

TEST_F(ArchiveFixture, TheCustomTableHoldsAHundredNames) {
    ArchiveWriter full, over;
    // The two archives differ only in n100. With it the whole archive is refused, so even n0 is
    // missed; without it the last name, n99, is found.
    for (int i = 0; i < 101; ++i) {
        if (i < 100) full.Add("n" + std::to_string(i), "x");
        over.Add("n" + std::to_string(i), "x");
    }
    WriteCustom(over.Build());
    EXPECT_FALSE(Lookup("n0"));
    WriteCustom(full.Build());
    EXPECT_EQ(Lookup("n99"), Bytes("x"));
}

// Counts the entries of /proc/self/fd, so it needs Linux. The iterator's own descriptor may be
// counted too, but equally on each call, so only the difference between two results means
// anything.
size_t OpenDescriptors() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(ArchiveFixture, FailedLoadsLeaveNoStreamsOpen) {
    // Two ways to fail: the first archive has a full header with a different signature, while the
    // second starts correctly but ends after 8 of the 16 header bytes.
    WriteData({'X', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    WriteCustom({'K', 'F', 0, 0, 5, 0, 0, 0});
    // Descriptors that open once and then stay open must be counted before the baseline is taken.
    Lookup("warm-up");
    size_t before = OpenDescriptors();
    for (int i = 0; i < 200; ++i) Lookup("Data\\Game\\Hero\\Run.dds");
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(ArchiveFixture, AFileCutShortAfterLoadingIsAMiss) {
    // "b" is larger than any read-ahead buffer, so its loss cannot be hidden by one.
    std::vector<uint8_t> archive = ArchiveWriter().Add("a", "first").Add("b", std::string(100000, 'b')).Build();
    WriteData(archive);
    // This lookup also makes the reader open the archive, so the cut below happens behind an open
    // stream.
    EXPECT_EQ(Lookup("a"), Bytes("first"));
    // Truncate the open archive in place: the stream stays the same, the data of "b" is gone.
    std::filesystem::resize_file(dir.path() / "Data" / "data.kfa", 16 + 2 + 2 + 5 + 10);
    EXPECT_FALSE(Lookup("b"));
}

}  // namespace
