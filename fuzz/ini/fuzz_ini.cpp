// Feeds arbitrary settings files to the profile functions, reading and writing.
#include "platform/os/ini.h"
#include "support/fuzz_file.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = (fuzzsupport::ScratchFolder() / "config.ini").string();
    fuzzsupport::WriteInput(file, data, size);
    for (const char* section : {"CONFIG", "config", "CONTROLS", ""}) {
        for (const char* key : {"FullScreen", "Depth", "k", ""}) {
            platform::GetProfileInt(section, key, 3, file);
            char out[8];
            uint32_t n = platform::GetProfileString(section, key, "default", out, sizeof out, file);
            if (n >= sizeof out || std::strlen(out) != n) __builtin_trap();
        }
    }
    // A write must keep the file readable and hold the value it wrote.
    if (platform::WriteProfileString("CONFIG", "Depth", "32", file) &&
        platform::GetProfileInt("CONFIG", "Depth", 3, file) != 32)
        __builtin_trap();
    return 0;
}
