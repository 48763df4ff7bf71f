// Feeds arbitrary text tables to the Unicode INI reader with small and large buffers.
#include "engine/uini/uini.h"
#include "support/fuzz_file.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = (fuzzsupport::ScratchFolder() / "unistring.uini").string();
    fuzzsupport::WriteInput(file, data, size);
    for (const char* section : {"Buttons", "KeyName", "A", ""}) {
        for (const char* key : {"Start", "DIK_NONE", "k", ""}) {
            for (uint32_t capacity : {1u, 5u, 255u}) {
                // Garbage in the buffer must not lead the reader past its end.
                std::vector<char16_t> out(capacity, u'x');
                uint32_t n = GetUnicodeProfileString(section, key, u"PLAY", out.data(), capacity, file);
                if (n >= capacity || out[n] != u'\0') __builtin_trap();
            }
        }
    }
    return 0;
}
