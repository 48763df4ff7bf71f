// A renderer for loading art, the recorded error boxes, and a copy of the demo game directory whose
// files can be taken away or edited one at a time.
#pragma once

#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/renderer/renderer.h"
#include "platform/gfx/font.h"
#include "platform/os/message_box.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace resources_test {

inline std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (const auto& b : platform::RecordedMessageBoxes()) out.push_back(b.text);
    return out;
}

// Mirrors `from` into `to`: text files (INI, UINI) are copied so a test may edit them, every other
// file is linked, so the large art costs nothing.
inline void MirrorTree(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(e.path(), from);
        if (e.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        const std::string ext = e.path().extension().string();
        if (ext == ".ini" || ext == ".uini")
            fs::copy_file(e.path(), target);
        else
            fs::create_symlink(e.path(), target);
    }
}

class RendererFixture : public ::testing::Test {
protected:
    void SetUp() override {
        FullScreen = 0;
        LoadingLog = 0;
        WorldIndex = 0;
        platform::gfx::testing::SetSystemFontsEnabled(false);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        platform::ClearRecordedMessageBoxes();
    }
    void TearDown() override { MainRenderer.Cleanup(); }
};

// The whole demo data, in a folder of its own.
class MirroredGameFixture : public RendererFixture {
protected:
    void SetUp() override {
        MirrorTree(testsupport::GameDir(), dir.path());
        RendererFixture::SetUp();
    }
    // A game file as the game names it ('\\', any case), inside the copy.
    std::filesystem::path File(std::string_view gamePath) const {
        const std::filesystem::path inDemo = testsupport::GameFile(gamePath);
        return dir.path() / std::filesystem::relative(inDemo, testsupport::GameDir());
    }
    void Remove(std::string_view gamePath) { ASSERT_TRUE(std::filesystem::remove(File(gamePath))) << gamePath; }
    // Drops every line of an INI file that starts with `key` followed by '='.
    void RemoveKey(std::string_view gamePath, const std::string& key) {
        const std::string text = testsupport::ReadText(File(gamePath));
        std::string out;
        size_t start = 0;
        bool removed = false;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end + 1;
            const std::string line = text.substr(start, end - start);
            if (line.rfind(key + "=", 0) == 0 || line.rfind(key + " =", 0) == 0)
                removed = true;
            else
                out += line;
            start = end;
        }
        ASSERT_TRUE(removed) << key << " not in " << gamePath;
        testsupport::WriteText(File(gamePath), out);
    }

    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd{dir.path()};
};

}  // namespace resources_test
