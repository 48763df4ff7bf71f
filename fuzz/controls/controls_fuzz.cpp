// Any bytes as Controls.ini: the bindings read, and no stick threshold that lets a centred stick act.
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/gamedata/key_bindings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = "/tmp/df2_fuzz_controls_" + std::to_string(::getpid()) + ".ini";
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    ReadControlsFrom(file);
    for (int threshold : {JoyPlusX, JoyMinusX, JoyPlusY, JoyMinusY})
        if (threshold < 1 || threshold > 1000) std::abort();
    for (int button : {JoyDigLeft, JoyDigRight, JoyUseItem, JoyESC})
        if (button < -1 || button > 127) std::abort();
    return 0;
}
