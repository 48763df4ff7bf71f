// The real program, started headless on the demo game: the shortcut check, the log of a whole run
// in order, a start straight into a pack, screenshots, and an end by signal.
#include "program_run.h"

#include "platform/image/image.h"
#include "support/golden.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

using e2e::ProgramRun;

constexpr const char* kCorruptText = "Some files are corrupt. The game may not run. Please reinstall the game";

// Seconds into the run at which the log's "Finished:" line was written (the virtual clock's
// wall time starts at midnight).
int FinishedSecond(const std::string& log) {
    std::smatch m;
    if (!std::regex_search(log, m, std::regex("Finished: (\\d\\d):(\\d\\d):(\\d\\d)"))) return -1;
    return std::stoi(m[1]) * 3600 + std::stoi(m[2]) * 60 + std::stoi(m[3]);
}

// The shipped config.ini with one key's line replaced (an empty value drops the key).
void WriteConfig(ProgramRun& run, const std::string& key, const std::string& value) {
    std::filesystem::create_directories(run.DataDir());
    std::string config = testsupport::ReadText(testsupport::GameDir() / "Data" / "Config" / "Config.ini");
    const std::string line = value.empty() ? "" : key + "=" + value;
    config = std::regex_replace(config, std::regex(key + "=[^\r\n]*"), line);
    testsupport::WriteText(run.DataDir() / "config.ini", config);
}

TEST(Startup, WithoutTheShortcutTheErrorShowsAndNothingStarts) {
    testsupport::TempDir empty;
    ProgramRun run(empty.path());
    const e2e::ProgramResult r = run.Run("100 close\n");
    ASSERT_TRUE(r.started);
    ASSERT_TRUE(r.exited);
    // A run stopped by a failure says so in its status.
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find(kCorruptText), std::string::npos) << r.errors;
    EXPECT_FALSE(std::filesystem::exists(run.LogFile()));
}

TEST(Startup, NormalRunLogsEveryStepInOrderAndSavesTheStore) {
    ProgramRun run(testsupport::GameDir());
    const std::filesystem::path shot = run.Scratch() / "menu.png";
    const e2e::ProgramResult r = run.Run("20000 screenshot " + shot.string() + "\n20100 close\n");
    ASSERT_TRUE(r.exited) << r.errors;
    EXPECT_EQ(r.exitCode, 0);
    const std::string log = testsupport::ReadText(run.LogFile());
    const std::string banner = std::string(52, '=') + "\nDunforge 2\n" + std::string(52, '=') + "\n\n";
    size_t at = 0;
    for (const std::string& step : {std::string("Started:"), banner, std::string("Music & Sounds Loading   OK\n\n"),
                                    std::string("InitD3D\n"), std::string("Cleanup\n"), std::string("Finished:")}) {
        const size_t found = log.find(step, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << log;
        at = found + step.size();
    }
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(run.DataDir() / "data.kvs"));

    std::string error;
    std::optional<platform::Image> image = platform::DecodeImageFile(shot.string(), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 800);
    EXPECT_EQ(image->height(), 600);
}

// The demo's first logo at full strength during its hold, and the start-up loading screen with its
// full bar while the three seconds run out.
TEST(Startup, LogoAndLoadingScreensLookAsBefore) {
    ProgramRun run(testsupport::GameDir());
    const std::filesystem::path logo = run.Scratch() / "logo.png";
    const std::filesystem::path loading = run.Scratch() / "loading.png";
    const e2e::ProgramResult r =
        run.Run("2800 screenshot " + logo.string() + "\n10500 screenshot " + loading.string() + "\n12000 close\n");
    ASSERT_TRUE(r.exited) << r.errors;
    for (const auto& [file, golden] : {std::pair{logo, "e2e/logo_screen.png"}, std::pair{loading, "e2e/loading_screen.png"}}) {
        testsupport::Image image;
        ASSERT_TRUE(testsupport::ReadPng(file, &image)) << file;
        EXPECT_TRUE(testsupport::MatchesGolden(golden, image.pixels.data(), image.width, image.height));
    }
}

TEST(Startup, LoadingScreenHoldsThreeSecondsAndAPackStartSkipsTheLogos) {
    // Closed at once: the run is the start-up alone. Logos take at least their two black pauses.
    ProgramRun menuRun(testsupport::GameDir());
    ASSERT_TRUE(menuRun.Run("0 close\n").exited);
    const int menuSeconds = FinishedSecond(testsupport::ReadText(menuRun.LogFile()));

    ProgramRun packRun(testsupport::GameDir());
    StartInPack(packRun, "packs\\standard\\1_old_mine.qmp");
    const e2e::ProgramResult r = packRun.Run("0 close\n");
    ASSERT_TRUE(r.exited) << r.errors;
    EXPECT_EQ(r.exitCode, 0);
    const int packSeconds = FinishedSecond(testsupport::ReadText(packRun.LogFile()));

    EXPECT_EQ(packSeconds, 3) << "the loading screen alone: 3000 ms and a few frames";
    EXPECT_GE(menuSeconds, packSeconds + 1) << "the logo screens come first";
}

TEST(Startup, WhatWasWrongWithTheStoreIsLogged) {
    ProgramRun run(testsupport::GameDir());
    std::filesystem::create_directories(run.DataDir());
    testsupport::WriteText(run.DataDir() / "data.kvs", "not a profile store");
    const e2e::ProgramResult r = run.Run("0 close\n");
    ASSERT_TRUE(r.exited) << r.errors;
    const std::string log = testsupport::ReadText(run.LogFile());
    const size_t note = log.find("kept as ");
    ASSERT_NE(note, std::string::npos) << log;
    EXPECT_GT(note, log.find("Dunforge 2")) << "written once the log is open, after its banner";
    EXPECT_TRUE(std::filesystem::exists(run.DataDir() / "data.kvs.bad"));
}

TEST(Startup, FailedStartLogsItWithoutTheShutdown) {
    ProgramRun run(testsupport::GameDir());
    // Full screen without a colour depth cannot create the device.
    WriteConfig(run, "FullScreen", "1");
    std::string config = testsupport::ReadText(run.DataDir() / "config.ini");
    config = std::regex_replace(config, std::regex("Depth=[^\r\n]*"), "");
    testsupport::WriteText(run.DataDir() / "config.ini", config);
    const e2e::ProgramResult r = run.Run("5000 close\n");
    ASSERT_TRUE(r.exited) << r.errors;
    EXPECT_NE(r.exitCode, 0);
    const std::string log = testsupport::ReadText(run.LogFile());
    const std::string failed = "InitApp   FAILED";
    ASSERT_GE(log.size(), failed.size()) << log;
    EXPECT_EQ(log.substr(log.size() - failed.size()), failed) << log;
    EXPECT_EQ(log.find("Cleanup"), std::string::npos) << log;
}

TEST(Startup, TerminationSignalEndsLikeAClose) {
    ProgramRun run(testsupport::GameDir());
    // On the virtual clock the start-up is instant; the screenshot shows the menu is up, and the
    // signal comes then. Nothing in the script closes the window.
    const std::filesystem::path ready = run.Scratch() / "ready.png";
    run.signalWhenExists = ready;
    const e2e::ProgramResult r = run.Run("20000 screenshot " + ready.string() + "\n", 30000);
    ASSERT_TRUE(r.exited) << r.errors;
    EXPECT_EQ(r.exitCode, 0);
    const std::string log = testsupport::ReadText(run.LogFile());
    EXPECT_NE(log.find("Cleanup"), std::string::npos) << log;
    EXPECT_NE(log.find("Finished:"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(run.DataDir() / "data.kvs"));
}

TEST(Startup, BadScriptLineStopsTheRunWithItsLine) {
    ProgramRun run(testsupport::GameDir());
    const e2e::ProgramResult r = run.Run("100 jump\n");
    ASSERT_TRUE(r.exited);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("script line 1"), std::string::npos) << r.errors;
    EXPECT_FALSE(std::filesystem::exists(run.LogFile())) << "nothing started";
}

TEST(Startup, UnreadableScriptStopsTheRunWithAFailure) {
    ProgramRun run(testsupport::GameDir());
    run.extraEnv["DUNFORGE2_SCRIPT"] = (run.Scratch() / "no such script").string();
    const e2e::ProgramResult r = run.Run("");
    ASSERT_TRUE(r.exited);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("cannot read the script"), std::string::npos) << r.errors;
}

}  // namespace
