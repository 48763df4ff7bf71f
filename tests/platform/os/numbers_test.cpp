// Number parsing as the C library does it in the "C" locale, whatever the user's locale.
#include "platform/os/numbers.h"
#include "support/test_support.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// A locale whose decimal point is a comma: the system's German one, or else one built from the
// locale sources (Debian's "locales" package) into a folder of the test's own, so the test runs
// on a machine that has generated no locales at all.
bool UseCommaLocale(std::optional<testsupport::TempDir>& folder, std::optional<testsupport::ScopedEnv>& locpath) {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return false;
    folder.emplace();
    const std::string built = folder->str() + "/de_DE.UTF-8";
    const std::string command = "localedef -i de_DE -f UTF-8 '" + built + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(built + "/LC_NUMERIC")) return false;
    locpath.emplace("LOCPATH", folder->str());
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

}  // namespace

TEST(ParseReal, ReadsTheLeadingNumber) {
    struct { const char* text; double expected; } cases[] = {
        {"0.1", 0.1}, {"  2.5abc", 2.5}, {"+3", 3.0}, {"-0.75", -0.75}, {"abc", 0.0}, {"", 0.0}, {".5", 0.5},
    };
    for (auto& c : cases) EXPECT_DOUBLE_EQ(platform::ParseReal(c.text), c.expected) << c.text;
}

TEST(ParseReal, IgnoresACommaLocale) {
    std::optional<testsupport::TempDir> folder;
    std::optional<testsupport::ScopedEnv> locpath;
    if (!UseCommaLocale(folder, locpath)) GTEST_SKIP() << "no German locale and no locale sources (package locales)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_DOUBLE_EQ(platform::ParseReal("0.1"), 0.1);
    EXPECT_DOUBLE_EQ(platform::ParseReal("2,5"), 2.0);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(ParseInt, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(platform::ParseInt("99999999999"), 2147483647);
    EXPECT_EQ(platform::ParseInt("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(platform::ParseInt(" 12x"), 12);
}
