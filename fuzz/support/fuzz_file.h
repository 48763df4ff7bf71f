// A scratch file per fuzzing process that each input is written to before the real reader runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

// A private folder under the temporary folder, made once per process and removed at its exit.
inline const std::filesystem::path& ScratchFolder() {
    // Never destroyed, so the exit handler still finds it.
    static const std::filesystem::path* folder = [] {
        auto* dir = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                              ("df2fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*dir);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return dir;
    }();
    return *folder;
}

inline void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

}  // namespace fuzzsupport
