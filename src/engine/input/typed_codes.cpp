// The typed-code buffer behind the cheat codes of the menu and of play.
#include "engine/input/input.h"

#include <cstring>

std::string TypedCodeBuffer(kTypedCodeLength, '0');

void Input::PushTypedKey(uint32_t key) {
    if (!TypedCodeBuffer.empty()) TypedCodeBuffer.erase(0, 1);
    const char byte = static_cast<char>(key & 0xFF);
    if (byte != 0) TypedCodeBuffer.push_back(byte);
}

bool Input::CheckTypedCode(const char* code) {
    if (!code) return false;
    const size_t n = std::strlen(code);
    if (n > kTypedCodeLength || n > TypedCodeBuffer.size()) return false;
    if (TypedCodeBuffer.compare(TypedCodeBuffer.size() - n, n, code) != 0) return false;
    TypedCodeBuffer.assign(kTypedCodeLength, '0');
    return true;
}
