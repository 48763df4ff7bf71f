// The log file holds exactly what was written, time-stamped, and never stops the game.
#include "engine/core/log.h"
#include "platform/os/clock.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// The virtual clock starts at zero and TZ is UTC, so time stamps are predictable and whole files
// can be compared exactly. The initializer of path reads dir, so dir must stay declared before it.
struct LogFixture : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::ScopedEnv tz{"TZ", std::string("UTC")};
    std::string path = dir.str() + "/Quillmoor2.log";
    void SetUp() override { platform::UseVirtualClock(0); }
};

TEST_F(LogFixture, AShortRunGivesTheExactFile) {
    Log* log = Log::Open(path.c_str());
    Log::Write(log, "%s\n", std::string(52, '=').c_str());
    Log::Write(log, "Renderer -> %s   OK\n", "CreateDevice");
    // This line has no newline of its own, yet the expected file puts "Finished:" on a fresh line,
    // so Close has to supply the break.
    Log::Write(log, "InitApp   FAILED");
    // Sleeping moves the virtual clock: 61000 ms is one minute and one second, hence the 00:01:01
    // stamp.
    platform::SleepMs(61000);
    log->Close();
    delete log;
    EXPECT_EQ(testsupport::ReadText(path),
              "Started: 00:00:00, 01/01/2001\n\n" + std::string(52, '=') +
                  "\nRenderer -> CreateDevice   OK\nInitApp   FAILED\nFinished: 00:01:01, 01/01/2001\n");
}

TEST_F(LogFixture, TheTimestampIsInTheCLocale) {
    platform::AdvanceVirtualClock((13 * 3600 + 5 * 60 + 9) * 1000u);
    EXPECT_EQ(Log::Timestamp(), "13:05:09, 01/01/2001");
}

TEST_F(LogFixture, ALongLineIsCutAt1023Characters) {
    Log* log = Log::Open(path.c_str());
    std::string longText(3000, 'x');
    Log::Write(log, "%s", longText.c_str());
    // Deleting without Close writes no "Finished:" line, so the file ends at the last kept
    // character.
    delete log;
    std::string text = testsupport::ReadText(path);
    EXPECT_EQ(text, "Started: 00:00:00, 01/01/2001\n\n" + std::string(1023, 'x'));
}

TEST_F(LogFixture, ALogThatCannotBeCreatedDropsItsWrites) {
    std::string bad = dir.str() + "/no/such/folder/Quillmoor2.log";
    // Open returns an object even when the file cannot be created. Callers can go on writing and
    // closing without a check, and IsOpen tells the two cases apart.
    Log* log = Log::Open(bad.c_str());
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->IsOpen());
    Log::Write(log, "Renderer -> %s\n", "ignored");
    log->Close();
    delete log;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "no"));
    Log::Write(nullptr, "nothing %d\n", 1);
}

TEST_F(LogFixture, OpeningTruncatesThePreviousRun) {
    // The old content is much longer than the new header, so leftovers would show if the file were
    // merely overwritten from the start.
    testsupport::WriteText(path, std::string(5000, 'o'));
    delete Log::Open(path.c_str());
    EXPECT_EQ(testsupport::ReadText(path), "Started: 00:00:00, 01/01/2001\n\n");
}

}  // namespace

namespace {

struct EarlyLog : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::ScopedEnv tz{"TZ", std::string("UTC")};
    std::string path = dir.str() + "/Quillmoor2.log";
    void SetUp() override { platform::UseVirtualClock(0); }
};

TEST_F(EarlyLog, LinesWrittenBeforeTheLogOpensComeOutOnceInOrder) {
    // With no log object yet, the formatted line is held in memory until WriteEarlyLines puts it
    // in a file.
    Log::Write(nullptr, "The start pack \"%s\" has no levels; opening the menu.\n", "a.qmp");
    Log::Write(nullptr, "Profile store %s: %s\n", "data.kvs", "kept as data.kvs.bad");
    Log* log = Log::Open(path.c_str());
    Log::Write(log, "banner\n");
    // Opening the log does not write the held lines; this call does, which is why they follow the
    // banner.
    log->WriteEarlyLines();
    Log::Write(log, "after\n");
    log->WriteEarlyLines();  // nothing is left to write
    delete log;
    EXPECT_EQ(testsupport::ReadText(path),
              "Started: 00:00:00, 01/01/2001\n\nbanner\n"
              "The start pack \"a.qmp\" has no levels; opening the menu.\n"
              "Profile store data.kvs: kept as data.kvs.bad\n"
              "after\n");
}

TEST_F(EarlyLog, AFloodBeforeTheLogOpensKeepsTheFirstLines) {
    // Only the first 256 lines, 0 to 255, are kept. Later ones are dropped rather than pushing out
    // the oldest.
    for (int i = 0; i < 1000; ++i) Log::Write(nullptr, "%d\n", i);
    Log* log = Log::Open(path.c_str());
    log->WriteEarlyLines();
    delete log;
    const std::string text = testsupport::ReadText(path);
    EXPECT_NE(text.find("\n0\n1\n"), std::string::npos);
    EXPECT_NE(text.find("\n255\n"), std::string::npos);
    EXPECT_EQ(text.find("\n256\n"), std::string::npos);
}

}  // namespace
