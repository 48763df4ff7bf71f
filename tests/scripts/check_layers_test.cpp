// The layer check on small trees: which includes it lets through and which it stops, and that the
// repository itself passes.
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

using testsupport::SourceDir;
using testsupport::TempDir;
using testsupport::WriteText;

// Runs the check on ROOT; its exit status, and its output in *output.
int RunCheck(const std::string& root, std::string* output) {
    const std::string log = root + "/check.log";
    const std::string command =
        "bash '" + (SourceDir() / "scripts/check-layers.sh").string() + "' '" + root + "' >'" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    *output = testsupport::ReadText(log);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Case {
    const char* file;     // below src/
    const char* include;  // as spelled in the file
    bool allowed;
};

class LayerCheck : public ::testing::TestWithParam<Case> {};

TEST_P(LayerCheck, AllowsDownwardAndSideIncludesOnly) {
    const Case& c = GetParam();
    TempDir tree;
    WriteText(tree.path() / "src" / c.file, std::string("// x\n#include \"") + c.include + "\"\n");
    std::string output;
    const int status = RunCheck(tree.str(), &output);
    if (c.allowed) {
        EXPECT_EQ(status, 0) << output;
    } else {
        EXPECT_EQ(status, 1) << output;
        // The line names the file and line of the include, so it can be found at once.
        EXPECT_NE(output.find(std::string("src/") + c.file + ":2:"), std::string::npos) << output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerCheck,
    ::testing::Values(
        // Downward and within one layer.
        Case{"engine/core/log.cpp", "platform/os/file.h", true},
        Case{"engine/drawable/drawable.h", "engine/core/timer.h", true},
        Case{"game/interface/panel.cpp", "frontend/widgets/menu_button.h", true},
        Case{"game/interface/panel.cpp", "frontend/preview/level_preview.h", true},
        Case{"game/interface/keys.cpp", "frontend/gamedata/key_bindings.h", true},
        Case{"game/scene/game_scene.cpp", "engine/loading/loading_screen.h", true},
        Case{"frontend/menu/menu.cpp", "game/world/game_globals.h", true},
        Case{"frontend/widgets/regulator.cpp", "frontend/gamedata/game_data.h", true},
        Case{"app/spine/render_frame.cpp", "frontend/menu/menu.h", true},
        Case{"app/main.cpp", "app/spine/spine.h", true},
        Case{"game/scene/game_scene.cpp", "support/anything.h", true},  // not a layer
        // Upward.
        Case{"platform/os/file.cpp", "platform/window/events.h", false},
        Case{"platform/gfx/device.cpp", "engine/core/log.h", false},
        Case{"engine/core/window.cpp", "engine/renderer/renderer.h", false},
        Case{"engine/renderer/renderer.cpp", "app/screens/logo_screen.h", false},
        Case{"engine/resources/textures.cpp", "frontend/gamedata/game_data.h", false},
        Case{"frontend/gamedata/game_data.cpp", "game/world/game_globals.h", false},
        Case{"frontend/widgets/menu_button.cpp", "frontend/menu/menu.h", false},
        Case{"game/scene/game_scene.cpp", "frontend/menu/menu.h", false},
        Case{"game/terrain/level.cpp", "app/spine/spine.h", false},
        Case{"frontend/menu/menu.cpp", "app/screens/logo_screen.h", false}),
    [](const ::testing::TestParamInfo<Case>& info) {
        return std::to_string(info.index) + (info.param.allowed ? "_Allowed" : "_Refused");
    });

TEST(LayerCheckTree, SpacedIncludesAreCheckedToo) {
    TempDir tree;
    WriteText(tree.path() / "src/engine/font/font.cpp", "// x\n  #  include   \"app/spine/spine.h\"\n");
    std::string output;
    EXPECT_EQ(RunCheck(tree.str(), &output), 1) << output;
}

TEST(LayerCheckTree, TheRepositoryPasses) {
    std::string output;
    TempDir scratch;
    // The log goes to a scratch folder; the check reads the repository.
    const std::string command = "bash '" + (SourceDir() / "scripts/check-layers.sh").string() + "' '" +
                                SourceDir().string() + "' >'" + scratch.str() + "/log' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testsupport::ReadText(scratch.path() / "log");
}

}  // namespace
