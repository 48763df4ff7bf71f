// Number parsing as the C library does it in the "C" locale, whatever the user's locale.
#include "platform/os/numbers.h"

#include <clocale>
#include <gtest/gtest.h>

TEST(ParseReal, ReadsTheLeadingNumber) {
    struct { const char* text; double expected; } cases[] = {
        {"0.1", 0.1}, {"  2.5abc", 2.5}, {"+3", 3.0}, {"-0.75", -0.75}, {"abc", 0.0}, {"", 0.0}, {".5", 0.5},
    };
    for (auto& c : cases) EXPECT_DOUBLE_EQ(platform::ParseReal(c.text), c.expected) << c.text;
}

TEST(ParseReal, IgnoresACommaLocale) {
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale installed";
    EXPECT_DOUBLE_EQ(platform::ParseReal("0.1"), 0.1);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(ParseInt, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(platform::ParseInt("99999999999"), 2147483647);
    EXPECT_EQ(platform::ParseInt("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(platform::ParseInt(" 12x"), 12);
}
