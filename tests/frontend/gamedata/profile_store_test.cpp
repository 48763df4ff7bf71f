// The profile store: its exact bytes, damaged stores kept aside, and saves that cannot tear it.
#include "frontend/gamedata/profile_store.h"

#include "frontend/gamedata/frontend_globals.h"
#include "frontend/gamedata/game_data.h"
#include "game_dir_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A store written by hand, independently of the game's writer.
struct StoreWriter {
    // Grows in call order and nothing checks that order: a valid store is Header, twenty entries,
    // a byte with the number of players, that many profiles, then Tail.
    std::vector<uint8_t> bytes;
    void Byte(int v) { bytes.push_back(uint8_t(v)); }
    void Word(uint16_t v) { Byte(v & 0xFF), Byte(v >> 8); }
    void Long(uint32_t v) { Word(uint16_t(v)), Word(uint16_t(v >> 16)); }
    // Always 20 bytes: four of signature, eight fixed ones and two 32-bit volumes.
    void Header(uint32_t music, uint32_t sound, std::array<uint8_t, 8> fixed = {16, 0, 0, 0, 10, 0, 1, 1}) {
        for (int c : {int('J'), int('W'), 0, 0}) Byte(c);
        for (uint8_t b : fixed) Byte(b);
        Long(music);
        Long(sound);
    }
    // Entries vary in size. The length byte counts UTF-16 units, not bytes, and no terminator
    // follows, so "PLAY" takes 1 + 4 * 2 + 4 = 13 bytes.
    void Entry(std::u16string_view name, int32_t score) {
        Byte(int(name.size()));
        for (char16_t u : name) Word(uint16_t(u));
        Long(uint32_t(score));
    }
    // Unlike an entry, a profile has a fixed size: 100 zero-padded name units, 200 best levels and
    // two last packs, 302 words or 604 bytes. The offsets in the damage test rely on it.
    void Profile(std::u16string_view name, uint16_t best, uint16_t last0, uint16_t last1) {
        for (size_t i = 0; i < 100; ++i) Word(i < name.size() ? uint16_t(name[i]) : 0);
        for (int i = 0; i < 200; ++i) Word(best);
        Word(last0);
        Word(last1);
    }
    // The player index takes four bytes although the reader uses only the lowest. The closing 1 is
    // the reserved byte, without which a store counts as cut short.
    void Tail(int current) {
        Long(uint32_t(current));
        Byte(1);
    }
};

std::vector<uint8_t> DefaultStore(uint32_t music) {
    StoreWriter w;
    w.Header(music, 100);
    for (int i = 0; i < 20; ++i) w.Entry(u"PLAY", 0);
    w.Byte(1);
    w.Profile(u"PLAY", 0, 0, 0);
    w.Tail(0);
    return w.bytes;
}

// A store of three players with every kind of field filled.
std::vector<uint8_t> FullStore(std::array<uint8_t, 8> fixed = {16, 0, 0, 0, 10, 0, 1, 1}) {
    StoreWriter w;
    w.Header(12, 99, fixed);
    // The fourth name is empty, so that entry is a zero length byte followed directly by its
    // score.
    for (int i = 0; i < 10; ++i) w.Entry(i == 3 ? u"" : u"Ann", 1000 - i);
    // 99 units is the longest name that leaves room for the terminator in a field of 100. The
    // scores here run from 0 down to -9, which covers the sign.
    for (int i = 0; i < 10; ++i) w.Entry(std::u16string(99, u'\u00E9'), -i);
    w.Byte(3);
    w.Profile(u"Ann", 0xFFFF, 1, 2);
    w.Profile(u"Bob", 3, 0, 0);
    w.Profile(std::u16string(99, u'x'), 0, 99, 7);
    w.Tail(2);
    return w.bytes;
}

// The in-memory twin of FullStore(): a value changed in one must be changed in the other, or the
// layout test fails.
ProfileStoreContent FullContent() {
    ProfileStoreContent c;
    c.MusicVolume = 12;
    c.SoundVolume = 99;
    for (int i = 0; i < 10; ++i) c.Highscores[0][i] = {MakeName(i == 3 ? u"" : u"Ann"), 1000 - i};
    for (int i = 0; i < 10; ++i) c.Highscores[1][i] = {MakeName(std::u16string(99, u'\u00E9')), -i};
    PlayerProfile ann, bob, x;
    ann.Name = MakeName(u"Ann");
    for (auto& set : ann.BestLevel) set.fill(0xFFFF);
    ann.LastPack = {1, 2};
    bob.Name = MakeName(u"Bob");
    for (auto& set : bob.BestLevel) set.fill(3);
    x.Name = MakeName(std::u16string(99, u'x'));
    x.LastPack = {99, 7};
    c.Profiles = {ann, bob, x};
    c.CurrentProfile = 2;
    return c;
}

TEST(ProfileStore, WritesAndReadsTheExactLayout) {
    // Writer and reader are each held against the handwritten bytes. A round trip alone would miss
    // a mistake that both of them share.
    EXPECT_EQ(SerializeProfileStore(FullContent()), FullStore());
    std::string problem;
    auto read = ParseProfileStore(FullStore(), problem);
    ASSERT_TRUE(read);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(*read, FullContent());
    // The header words after the signature are not checked.
    read = ParseProfileStore(FullStore({1, 2, 3, 4, 5, 6, 7, 8}), problem);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, FullContent());
}

TEST(ProfileStore, ValuesOutOfRangeAreMendedAndReported) {
    // Only the low byte of the index counts, taken as signed: 0x80 is -128 and becomes 0, while
    // 0x7F000001 is simply 1 and needs no mending. Index 50 with two players also becomes 0.
    struct Case {
        const char* name;
        int current;
        uint32_t music;
        bool unterminated;
        int8_t expectedCurrent;
        bool mended;
    } cases[] = {
        {"negative current player", 0x80, 12, false, 0, true},
        {"current player beyond the list", 50, 12, false, 0, true},
        {"upper bytes of the index ignored", 0x7F000001, 12, false, 1, false},
        {"loud music", 1, 1000, false, 1, true},
        {"name without terminator", 1, 12, true, 1, true},
    };
    for (auto& c : cases) {
        StoreWriter w;
        w.Header(c.music, 100);
        for (int i = 0; i < 20; ++i) w.Entry(u"a", 0);
        w.Byte(2);
        // A hundred units fill the whole field and leave no zero in it, so the reader itself has
        // to end the name at unit 99.
        w.Profile(c.unterminated ? std::u16string(100, u'n') : u"one", 0, 0, 0);
        w.Profile(u"two", 0, 0, 0);
        w.Tail(c.current);
        std::string problem;
        auto read = ParseProfileStore(w.bytes, problem);
        ASSERT_TRUE(read) << c.name;
        // Mending does not make the read fail. The text in `problem` is the sign that something
        // was changed, and it stays empty for a store taken as it is.
        EXPECT_EQ(!problem.empty(), c.mended) << c.name;
        EXPECT_EQ(read->CurrentProfile, c.expectedCurrent) << c.name;
        EXPECT_LE(read->MusicVolume, 100u) << c.name;
        EXPECT_EQ(read->Profiles[0].Name[99], 0) << c.name;
    }
}

TEST(ProfileStore, AUnitZeroInsideAHighscoreNameEndsIt) {
    StoreWriter w;
    w.Header(50, 100);
    // The length 5 is given because the string would otherwise end at the embedded zero. All five
    // units are stored, so the reader must step over "cd" as well to find the score 7.
    w.Entry(std::u16string(u"Ab\0cd", 5), 7);
    for (int i = 1; i < 20; ++i) w.Entry(u"a", 0);
    w.Byte(1);
    w.Profile(u"p", 0, 0, 0);
    w.Tail(0);
    std::string problem;
    auto read = ParseProfileStore(w.bytes, problem);
    ASSERT_TRUE(read);
    EXPECT_EQ(NameText(read->Highscores[0][0].Name), u"Ab");
    EXPECT_EQ(read->Highscores[0][0].Score, 7);
    // Writing the mended name and reading it again must change nothing, so one pass through the
    // reader settles the content.
    auto again = ParseProfileStore(SerializeProfileStore(*read), problem);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *read);
}

TEST(ProfileStore, AtMostTheStorableNumberOfPlayersIsWritten) {
    ProfileStoreContent c = FullContent();
    // The number of players is stored in one byte, where 300 would wrap to 44 and no longer match
    // the profiles that follow. The writer stops at 127 instead.
    c.Profiles.resize(300);
    c.CurrentProfile = -3;
    std::string problem;
    auto read = ParseProfileStore(SerializeProfileStore(c), problem);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Profiles.size(), 127u);
    EXPECT_EQ(read->CurrentProfile, 0);
}

struct StoreTest : fixture::GameDirTest {
    fs::path Store() const { return DataDir() / "data.kvs"; }
    void WriteStore(const std::vector<uint8_t>& bytes) {
        fs::create_directories(DataDir());
        testsupport::WriteBytes(Store(), bytes);
    }
};

TEST_F(StoreTest, AFirstStartWritesTheDefaultStore) {
    WriteConfig("DefaultVolume=64\r\n");
    GameData data;
    // Read while `data` is still alive, so the store must already be written during construction.
    // The configured 64 sets the music only; the sound stays at 100.
    EXPECT_EQ(testsupport::ReadBytes(Store()), DefaultStore(64));
    // 20 + 20 * 13 + 1 + 604 + 5 = 890 bytes, counted apart from StoreWriter.
    EXPECT_EQ(testsupport::ReadBytes(Store()).size(), 20u + 2 * 10 * (1 + 2 * 4 + 4) + 1 + 604 + 4 + 1);
    ASSERT_EQ(data.Profiles.size(), 1u);
    EXPECT_EQ(data.CurrentProfile, 0);
    EXPECT_EQ(SoundVolume, 100);
}

TEST_F(StoreTest, DefaultNamesComeFromTheStringTableWithoutTheirLineEnd) {
    // Must be set before GameData is built, since the default names are made there. "Noname" names
    // the highscore entries and "Anonymous" the first player; the leading space of " Guest" goes
    // along with the line end.
    DefaultPlayerNames = [](std::string_view key) -> std::u16string {
        return key == "Noname" ? u"Nobody\r\n" : key == "Anonymous" ? u" Guest\r\n" : u"";
    };
    GameData data;
    EXPECT_EQ(NameText(data.Highscores[0][0].Name), u"Nobody");
    EXPECT_EQ(NameText(data.Profiles[0].Name), u"Guest");
    // The hook is global, so leaving it set would change the default names in later tests.
    DefaultPlayerNames = nullptr;
}

TEST_F(StoreTest, AStoreIsSavedAsItWasRead) {
    WriteStore(FullStore());
    { GameData data; }
    EXPECT_EQ(testsupport::ReadBytes(Store()), FullStore());
    EXPECT_FALSE(fs::exists(DataDir() / "data.kvs.tmp"));
}

TEST_F(StoreTest, ADamagedStoreIsKeptBesideAndTheGameStartsFresh) {
    const std::vector<uint8_t> good = FullStore();
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + long(n)); };
    auto patched = [&](size_t at, uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // Counted back from the end: three profiles of 604 bytes, five bytes of tail and the count
    // itself. For this store of 3972 bytes that is offset 2154.
    const size_t profileCountAt = good.size() - 3 * 604 - 5 - 1;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"shorter than the header", cut(19)},
        {"wrong signature", patched(1, 'X')},
        {"header only", cut(20)},
        {"ends in a highscore name", cut(30)},
        {"ends before the players", cut(profileCountAt)},
        {"ends inside a player", cut(profileCountAt + 1 + 700)},
        {"ends before the reserved byte", cut(good.size() - 1)},
        {"name longer than its field", patched(20, 200)},
        {"no players", patched(profileCountAt, 0)},
        {"more players than the store holds", patched(profileCountAt, 200)},
    };
    for (auto& c : cases) {
        WriteStore(c.bytes);
        // The case before left its own copy here. An existing one is not replaced, so the next
        // damaged store would go to another name and the check below would read the old bytes.
        fs::remove(DataDir() / "data.kvs.bad");
        {
            GameData data;
            // One note exactly, asserted because the next line indexes it.
            ASSERT_EQ(data.StoreNotes().size(), 1u) << c.name;
            EXPECT_NE(data.StoreNotes()[0].find("data.kvs.bad"), std::string::npos) << c.name;
            ASSERT_EQ(data.Profiles.size(), 1u) << c.name;
            EXPECT_EQ(data.CurrentProfile, 0) << c.name;
        }
        EXPECT_EQ(testsupport::ReadBytes(DataDir() / "data.kvs.bad"), c.bytes) << c.name;
        // No Config.ini is written in this test, so the music volume is the built-in 50.
        EXPECT_EQ(testsupport::ReadBytes(Store()), DefaultStore(50)) << c.name;
    }
}

TEST_F(StoreTest, AnEarlierKeptStoreIsNotReplaced) {
    WriteStore({'J'});
    testsupport::WriteBytes(DataDir() / "data.kvs.bad", {'o', 'l', 'd'});
    { GameData data; }
    EXPECT_EQ(testsupport::ReadBytes(DataDir() / "data.kvs.bad"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    // The new damaged store takes the next free name, so both copies remain.
    EXPECT_EQ(testsupport::ReadBytes(DataDir() / "data.kvs.bad2"), (std::vector<uint8_t>{'J'}));
}

TEST_F(StoreTest, AStoreThatCannotBeReadIsNeverWrittenOver) {
    // A folder in the store's place cannot be read, moved aside by a rename onto a file, or replaced.
    fs::create_directories(Store() / "inside");
    {
        GameData data;
        EXPECT_FALSE(data.StoreNotes().empty());
        // The game still gets a default player to run with, though it cannot be saved.
        EXPECT_EQ(data.Profiles.size(), 1u);
        EXPECT_FALSE(data.SaveProfiles());
    }
    EXPECT_TRUE(fs::is_directory(Store() / "inside"));
}

// A save interrupted at any byte leaves only a partial temporary file beside the store: the next
// start reads the old store whole.
TEST_F(StoreTest, AnInterruptedSaveLeavesTheOldStore) {
    WriteStore(FullStore());
    ProfileStoreContent changed = FullContent();
    changed.Profiles[1].BestLevel[1][4] = 9;
    changed.MusicVolume = 1;
    const std::vector<uint8_t> next = SerializeProfileStore(changed);
    // Steps of 97 bytes sample the save from an empty temporary file onwards, 41 starts for 3972
    // bytes.
    for (size_t n = 0; n <= next.size(); n += 97) {
        testsupport::WriteBytes(DataDir() / "data.kvs.tmp", std::vector<uint8_t>(next.begin(), next.begin() + long(n)));
        GameData data;
        EXPECT_TRUE(data.StoreNotes().empty()) << n;
        ASSERT_EQ(data.Profiles.size(), 3u) << n;
        // The interrupted save held 9 here and a music volume of 1, so 3 and 12 show that the old
        // store was read.
        EXPECT_EQ(data.Profiles[1].BestLevel[1][4], 3) << n;
        EXPECT_EQ(MusicVolume, 12) << n;
    }
    EXPECT_EQ(testsupport::ReadBytes(Store()), FullStore());
}

TEST_F(StoreTest, ASaveThatFailsKeepsTheOldStore) {
    WriteStore(FullStore());
    GameData data;
    data.Profiles[0].LastPack[0] = 42;
    // A folder with something in it takes the temporary file's name, so the save fails before it
    // can touch the store.
    fs::create_directories(DataDir() / "data.kvs.tmp" / "blocked");
    EXPECT_FALSE(data.SaveProfiles());
    EXPECT_EQ(testsupport::ReadBytes(Store()), FullStore());
    fs::remove_all(DataDir() / "data.kvs.tmp");
    // The failed save left the change in memory, so with the way clear the same object can save
    // it.
    EXPECT_TRUE(data.SaveProfiles());
    GameData again;
    EXPECT_EQ(again.Profiles[0].LastPack[0], 42);
}

}  // namespace
