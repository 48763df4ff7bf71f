// Feeds arbitrary text to the script reader: it either installs the events or names a bad line.
#include "platform/window/script.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!platform::LoadScript(text, error) && error.empty()) std::abort();  // a refusal always says why
    platform::StopScript();
    return 0;
}
