// The 21 bindable actions of Controls.ini in the order of the controls page, with their defaults.
#pragma once

#include <array>
#include <string>

struct ControlSlot {
    const char* Key;
    bool Controller;  // a controller button number rather than a keyboard key code
    int Default;
};

inline constexpr const char* kControlsSection = "CONTROLS";

inline constexpr std::array<ControlSlot, 21> kControlSlots{{
    {"Up", false, 200},         {"Down", false, 208},        {"Left", false, 203},
    {"Right", false, 205},      {"DigLeft", false, 44},      {"DigRight", false, 45},
    {"UseItem", false, 57},     {"Map", false, 50},          {"AltUp", false, 72},
    {"AltDown", false, 80},     {"AltLeft", false, 75},      {"AltRight", false, 77},
    {"AltDigLeft", false, 44},  {"AltDigRight", false, 45},  {"AltUseItem", false, 57},
    {"AltMap", false, 37},      {"JoyDigLeft", true, 0},     {"JoyDigRight", true, 1},
    {"JoyUseItem", true, 2},    {"JoyMap", true, 3},         {"JoyESC", true, 4},
}};

// The axis thresholds: read by play, never written by the controls page, shipped with this value.
inline constexpr std::array<const char*, 4> kStickThresholdKeys{"JoyPlusX", "JoyMinusX", "JoyPlusY", "JoyMinusY"};
inline constexpr int kDefaultStickThreshold = 500;

// The default of a slot by key name, -1 when the name is no slot.
constexpr int ControlSlotDefault(const char* key) {
    for (const ControlSlot& slot : kControlSlots) {
        const char* a = slot.Key;
        const char* b = key;
        while (*a && *a == *b) ++a, ++b;
        if (*a == 0 && *b == 0) return slot.Default;
    }
    return -1;
}

// The Controls.ini text with every default, as shipped with the game.
inline std::string DefaultControlsIniText() {
    std::string text = std::string("[") + kControlsSection + "]\r\n";
    for (const ControlSlot& slot : kControlSlots) text += std::string(slot.Key) + "=" + std::to_string(slot.Default) + "\r\n";
    for (const char* key : kStickThresholdKeys)
        text += std::string(key) + "=" + std::to_string(kDefaultStickThreshold) + "\r\n";
    return text;
}
