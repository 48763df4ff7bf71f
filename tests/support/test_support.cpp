// Implementation of the shared test helpers.
#include "support/test_support.h"

#include "platform/os/path.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

// These helpers borrow process-wide state and give it back. Each guard object saves or creates
// something in its constructor (a temporary folder, an environment variable, the working
// directory) and undoes it in its destructor, so nested guards unwind in reverse order. Folder
// lookups read the environment on every call and fall back to a built-in default, and the fixture
// and game file paths are built on them. Text goes through the byte functions, so line endings
// stay as they are.
TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "df2test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. A
    // variable that was unset leaves old_ empty, and the destructor then unsets it.
    if (const char* v = std::getenv(name)) old_ = v;
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (old_)
        setenv(name_.c_str(), old_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

ScopedCwd::ScopedCwd(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
ScopedCwd::~ScopedCwd() {
    std::error_code ec;
    fs::current_path(old_, ec);
}

static fs::path EnvPath(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v ? fs::path(v) : fs::path(fallback);
}

fs::path SourceDir() { return EnvPath("DF2_SOURCE_DIR", DF2_SOURCE_DIR_DEFAULT); }
fs::path BuildDir() { return EnvPath("DF2_BUILD_DIR", DF2_BUILD_DIR_DEFAULT); }
fs::path GameDir() { return EnvPath("DF2_GAME_DIR", DF2_GAME_DIR_DEFAULT); }

namespace {
// Every test runs headless unless the caller chose drivers: no window, no sound card.
const bool gHeadlessDrivers = [] {
    // The last argument 0 keeps a value that is already set.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
fs::path GameFile(std::string_view gamePath) {
    return platform::ResolvePath(GameDir().string() + "/" + std::string(gamePath));
}

fs::path FixtureDir() { return SourceDir() / "tests" / "fixtures"; }

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    // A bare file name has no parent folder to create.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const fs::path& file, const std::string& text) {
    WriteBytes(file, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& file) {
    auto b = ReadBytes(file);
    return std::string(b.begin(), b.end());
}

bool UpdateGoldens() {
    const char* v = std::getenv("DF2_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

}  // namespace testsupport
