// The 100 keyboard codes a key can be bound to, with their constant names.
#pragma once

#include <cstdint>

// -1: no key bound.
inline constexpr int16_t kNoKey = -1;
inline constexpr int kSupportedKeyCount = 100;

struct SupportedKey {
    int16_t code;
    const char* name;  // the key of its shown name in [KeyName]
};

// In ascending code order.
extern const SupportedKey kSupportedKeys[kSupportedKeyCount];

// The entry of a supported code, or null.
const SupportedKey* FindSupportedKey(int16_t code);
