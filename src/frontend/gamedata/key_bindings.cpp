// Controls.ini into the bindings of play.
#include "frontend/gamedata/key_bindings.h"

#include "frontend/gamedata/control_slots.h"
#include "frontend/gamedata/frontend_globals.h"
#include "platform/os/ini.h"

#include <algorithm>

namespace {

// Turns the controls section of an ini file into the global bindings. ReadControls picks the file
// in DataFolder, so that must be set first, and passes it to ReadControlsFrom, which fills the key
// array and the stick thresholds and ends in ReadControllerButtons, which can also run alone.
// Every value is assigned on each read, so nothing from an earlier read survives.
constexpr int kControllerButtons = 128;

// A name's position is its index in KeyBindings, so reordering moves bindings between actions. An
// Alt entry sits seven places after its action: Left is 0, AltLeft is 7.
constexpr std::array<const char*, kKeyBindingCount> kBindingKeys{
    "Left", "Right", "Up", "Down", "DigLeft", "DigRight", "UseItem",
    "AltLeft", "AltRight", "AltUp", "AltDown", "AltDigLeft", "AltDigRight", "AltUseItem"};

int ReadThreshold(const char* key, const std::string& file) {
    const int value = platform::GetProfileInt(kControlsSection, key, kDefaultStickThreshold, file);
    // A threshold of 0 or below would make a centred stick count as pushed.
    if (value <= 0) return kDefaultStickThreshold;
    // Together with the check above this keeps thresholds within 1 to 1000; a stored 1500 becomes
    // 1000.
    return std::min(value, 1000);
}

int ReadButton(const char* key, const std::string& file, bool missingUnbound) {
    const int missing = missingUnbound ? -1 : ControlSlotDefault(key);
    const int value = platform::GetProfileInt(kControlsSection, key, missing, file);
    // The default passes this test too; 127 is kept, 128 becomes -1.
    return value >= 0 && value < kControllerButtons ? value : -1;
}

}  // namespace

void ReadControlsFrom(const std::string& file) {
    for (int i = 0; i < kKeyBindingCount; ++i) {
        const char* key = kBindingKeys[i];
        // Stored in 16 bits: an unbound -1 becomes 65535, which matches no key.
        KeyBindings[i] = uint16_t(platform::GetProfileInt(kControlsSection, key, ControlSlotDefault(key), file));
    }
    JoyPlusX = ReadThreshold("JoyPlusX", file);
    JoyMinusX = ReadThreshold("JoyMinusX", file);
    JoyPlusY = ReadThreshold("JoyPlusY", file);
    JoyMinusY = ReadThreshold("JoyMinusY", file);
    ReadControllerButtons(file, false);
}

void ReadControllerButtons(const std::string& file, bool missingUnbound) {
    JoyDigLeft = ReadButton("JoyDigLeft", file, missingUnbound);
    JoyDigRight = ReadButton("JoyDigRight", file, missingUnbound);
    JoyUseItem = ReadButton("JoyUseItem", file, missingUnbound);
    JoyESC = ReadButton("JoyESC", file, missingUnbound);
}

void ReadControls() { ReadControlsFrom(DataFolder + "Controls.ini"); }
