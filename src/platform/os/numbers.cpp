// Locale-independent number parsing and time formatting.
#include "platform/os/numbers.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <ctime>
#include <locale.h>

namespace platform {

namespace {

// Parses numbers by hand or with from_chars and formats times with a fixed "C" locale, so the
// user's locale has no effect. ParseInt and ParseProfileInt share ParseDigits and differ only in
// whether a "0x" prefix is honoured.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int ParseDigits(std::string_view text, int base) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (base == 16 && i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        i += 2;
    } else {
        // Base 16 is only a permission: without the prefix "10" still reads as ten, while "0x10"
        // reads as 16.
        base = 10;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        value = value * base + d;
        // Holding the value just above UINT_MAX keeps the next multiplication within long long,
        // however many digits follow.
        if (value > static_cast<long long>(UINT_MAX)) value = static_cast<long long>(UINT_MAX) + 1;
    }
    if (negative) value = -value;
    // Hexadecimal above INT_MAX is taken as a 32-bit pattern, so "0xFFFFFFFF" gives -1; a decimal
    // that large gives INT_MAX.
    if (value > INT_MAX && base == 16) return static_cast<int>(static_cast<unsigned>(value));
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

int ParseInt(std::string_view text) { return ParseDigits(text, 10); }

int ParseProfileInt(std::string_view text) { return ParseDigits(text, 16); }

double ParseReal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && text[i] == '+') ++i;  // from_chars takes '-' but not '+'
    double value = 0.0;
    const char* first = text.data() + i;
    auto result = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc()) {
        // A lone "." or an exponent without digits still reads its leading part, as atof does.
        if (result.ec == std::errc::result_out_of_range) return value;
        return 0.0;
    }
    return value;
}

std::string FormatLocalTime(const char* format, int64_t secondsSinceEpoch) {
    std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm parts{};
    // localtime_r need not look at TZ again; tzset makes a changed zone count.
    ::tzset();
    ::localtime_r(&t, &parts);
    // Created on the first call and kept for the life of the process.
    static locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (!format || !cLocale) return std::string();
    char buffer[256];
    // strftime_l returns 0 when the text does not fit the buffer, which gives an empty string.
    size_t n = ::strftime_l(buffer, sizeof buffer, format, &parts, cLocale);
    return std::string(buffer, n);
}

}  // namespace platform
