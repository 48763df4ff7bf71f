// The typed-code buffer: what matches, what resets it, and keys without a byte.
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {

// Casting to uint8_t first keeps a char above 127 from being sign-extended. A zero byte ends the
// string, so tests that need one call PushTypedKey themselves.
void Type(const char* keys) {
    for (const char* k = keys; *k; ++k) AppInput.PushTypedKey(uint32_t(uint8_t(*k)));
}

TEST(TypedCodes, StartsAsThirtyZeros) { EXPECT_EQ(TypedCodeBuffer, std::string(30, '0')); }

// A failed check leaves the buffer alone, so the full code still matches after TRIUMP fails.
TEST(TypedCodes, MatchesTheEndOfTheBufferAndResetsIt) {
    Type("XXTRIUMPH");
    EXPECT_FALSE(AppInput.CheckTypedCode("TRIUMP"));
    EXPECT_TRUE(AppInput.CheckTypedCode("TRIUMPH"));
    EXPECT_EQ(TypedCodeBuffer, std::string(30, '0'));
    EXPECT_FALSE(AppInput.CheckTypedCode("TRIUMPH"));
}

TEST(TypedCodes, CaseAndInterruptionsMatter) {
    Type("QZ");
    EXPECT_FALSE(AppInput.CheckTypedCode("qz"));
    Type("Q");
    AppInput.PushTypedKey(0x10);  // Shift between the letters breaks the code
    Type("Z");
    EXPECT_FALSE(AppInput.CheckTypedCode("QZ"));
    EXPECT_EQ(TypedCodeBuffer.size(), 30u);
}

TEST(TypedCodes, OnlyTheLowByteIsKept) {
    AppInput.PushTypedKey(0x100 | 'N');
    EXPECT_TRUE(AppInput.CheckTypedCode("N"));
}

// Each 0x100 has a low byte of 0, which drops one character and adds none: 30 pushes empty the
// buffer and the other 10 change nothing.
TEST(TypedCodes, ZeroByteShortensTheBufferWithoutBreakingIt) {
    for (int i = 0; i < 40; ++i) AppInput.PushTypedKey(0x100);
    EXPECT_TRUE(TypedCodeBuffer.empty());
    AppInput.PushTypedKey(0x200);  // nothing left to drop
    EXPECT_FALSE(AppInput.CheckTypedCode("R"));
    Type("R");
    EXPECT_TRUE(AppInput.CheckTypedCode("R"));
    EXPECT_EQ(TypedCodeBuffer, std::string(30, '0'));
}

TEST(TypedCodes, CodeLongerThanTheBufferNeverMatches) {
    // The reset buffer is thirty zeros, so only the length rules this code out.
    const std::string code(31, '0');
    EXPECT_FALSE(AppInput.CheckTypedCode(code.c_str()));
    EXPECT_FALSE(AppInput.CheckTypedCode(nullptr));
}

}  // namespace
