// Small helpers shared by the tests: temporary folders, environment overrides, known folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A fresh folder under the system temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Sets (or, with nullopt, unsets) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value);
    ~ScopedEnv();

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Changes the working directory for the life of the object.
class ScopedCwd {
public:
    explicit ScopedCwd(const std::filesystem::path& dir);
    ~ScopedCwd();

private:
    std::filesystem::path old_;
};

std::filesystem::path SourceDir();   // the repository
std::filesystem::path BuildDir();    // the build folder the tests run in
std::filesystem::path GameDir();     // the generated demo game directory
std::filesystem::path FixtureDir();  // tests/fixtures
// A file of the demo game directory named as the game names it ('\\' or '/', any letter case).
std::filesystem::path GameFile(std::string_view gamePath);

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
void WriteText(const std::filesystem::path& file, const std::string& text);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
std::string ReadText(const std::filesystem::path& file);

// True when golden files should be rewritten instead of compared (DF2_UPDATE_GOLDEN=1).
bool UpdateGoldens();

}  // namespace testsupport
