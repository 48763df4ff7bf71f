// The automation settings as the environment gives them.
#include "platform/os/automation.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using platform::AutomationOptions;
using platform::ReadAutomationOptions;

// Feeds ReadAutomationOptions from a map instead of the process environment, so the parsing tests
// neither read nor change real variables. A name not in the map gives null, while one set to an
// empty string gives an empty string, and the tests rely on that difference. The last test covers
// the process-wide options instead.
AutomationOptions Read(const std::map<std::string, std::string>& environment) {
    return ReadAutomationOptions([&](const char* name) -> const char* {
        auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
    });
}

TEST(AutomationOptions, NothingSetMeansAnOrdinaryRun) {
    const AutomationOptions o = Read({});
    EXPECT_TRUE(o.scriptFile.empty());
    EXPECT_FALSE(o.frameMsGiven);
    // 12 is also what an unusable value falls back to, as the next test shows.
    EXPECT_EQ(o.frameMs, 12u);
    EXPECT_FALSE(o.boxesToStderr);
    EXPECT_FALSE(o.debugOutputToStderr);
}

TEST(AutomationOptions, FrameTimeIsAPositiveWholeNumberOrTwelve) {
    struct Case {
        const char* value;
        uint32_t ms;
    };
    // The whole text must be a number: a leading plus is accepted, but a leading space or trailing
    // letters are not. 99999999999 does not fit in 32 bits and falls back instead of wrapping.
    for (const Case& c : {Case{"20", 20}, Case{"+7", 7}, Case{"1", 1}, Case{"", 12}, Case{"junk", 12},
                          Case{"-5", 12}, Case{"0", 12}, Case{"20ms", 12}, Case{" 20", 12},
                          Case{"99999999999", 12}}) {
        const AutomationOptions o = Read({{"DUNFORGE2_FRAME_MS", c.value}});
        // Tells whether the variable was present, not whether its value was usable, so it holds
        // for the fallback cases too.
        EXPECT_TRUE(o.frameMsGiven) << c.value;
        EXPECT_EQ(o.frameMs, c.ms) << '"' << c.value << '"';
    }
}

TEST(AutomationOptions, EachVariableLandsInItsField) {
    const AutomationOptions o = Read({{"DUNFORGE2_SCRIPT", "/tmp/run.script"},
                                      {"DUNFORGE2_BOXES_TO_STDERR", ""},
                                      {"DUNFORGE2_DEBUG_OUTPUT", "1"}});
    EXPECT_EQ(o.scriptFile, "/tmp/run.script");
    EXPECT_FALSE(o.frameMsGiven);
    EXPECT_TRUE(o.boxesToStderr) << "set to anything, even empty";
    EXPECT_TRUE(o.debugOutputToStderr);
}

TEST(AutomationOptions, TheRunsOptionsCanBeReplaced) {
    AutomationOptions mine;
    mine.scriptFile = "x";
    mine.frameMs = 40;
    platform::SetAutomation(mine);
    EXPECT_EQ(platform::Automation().scriptFile, "x");
    EXPECT_EQ(platform::Automation().frameMs, 40u);
}

}  // namespace
