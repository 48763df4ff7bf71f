// Code-page tables built once per code page through iconv, then used without locale or iconv.
#include "platform/os/codepage.h"

#include <array>
#include <cstdio>
#include <iconv.h>
#include <map>
#include <mutex>

namespace platform {

namespace {

using Table = std::array<char16_t, 256>;

Table BuildTable(int codePage) {
    Table table;
    // Every byte starts as its own value, which is what remains for the lower half and for bytes
    // iconv cannot convert.
    for (int b = 0; b < 256; ++b) table[b] = static_cast<char16_t>(b);
    char name[32];
    // 28591 is the Windows number for Latin-1 and needs its ISO name; others follow the pattern,
    // as 1252 gives "CP1252".
    if (codePage == 28591)
        std::snprintf(name, sizeof name, "ISO-8859-1");
    else
        std::snprintf(name, sizeof name, "CP%d", codePage);
    // Naming the byte order keeps iconv from writing a byte-order mark, which would take up the
    // first unit.
    iconv_t cd = ::iconv_open("UTF-16LE", name);
    // An unknown code page therefore reads as Latin-1.
    if (cd == reinterpret_cast<iconv_t>(-1)) return table;
    for (int b = 0x80; b < 256; ++b) {
        char in[1] = {static_cast<char>(b)};
        unsigned char out[4] = {};
        char* inp = in;
        char* outp = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Two of four bytes left means exactly one UTF-16 unit was written. In CP1252, byte 0x80
        // gives AC 20, joined to 0x20AC. A lead byte of a multibyte page fails alone and keeps its
        // own value.
        if (::iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1) && outLeft == 2)
            table[b] = static_cast<char16_t>(out[0] | (out[1] << 8));
    }
    ::iconv_close(cd);
    return table;
}

// The returned reference outlives the lock: map nodes do not move when others are added, and a
// table is not changed once stored.
const Table& TableFor(int codePage) {
    static std::mutex mutex;
    static std::map<int, Table> tables;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = tables.find(codePage);
    if (it == tables.end()) it = tables.emplace(codePage, BuildTable(codePage)).first;
    return it->second;
}

}  // namespace

char16_t CodePageToUtf16(int codePage, uint8_t byte) {
    // ASCII takes neither the lock nor a table.
    if (byte < 0x80) return byte;
    return TableFor(codePage)[byte];
}

uint8_t Utf16ToCodePage(int codePage, char16_t unit) {
    if (unit < 0x80) return static_cast<uint8_t>(unit);
    const Table& table = TableFor(codePage);
    // Searches upwards, so the lowest byte wins if two map to the same unit. A unit outside the
    // page becomes '?'.
    for (int b = 0x80; b < 256; ++b)
        if (table[b] == unit) return static_cast<uint8_t>(b);
    return '?';
}

std::u16string CodePageToUtf16(int codePage, std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char c : bytes) out.push_back(CodePageToUtf16(codePage, static_cast<uint8_t>(c)));
    return out;
}

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        uint8_t c = static_cast<uint8_t>(s[i]);
        uint32_t cp;
        size_t len;
        // The lead byte gives the length and the top bits of the code point. A stray continuation
        // byte, or one from 0xF8 up, becomes U+FFFD and costs one byte.
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
        else { out.push_back(u'\uFFFD'); ++i; continue; }
        // A sequence cut off by the end of the text gives one U+FFFD for the whole tail. This
        // check also keeps s[i + k] in range.
        if (i + len > s.size()) { out.push_back(u'\uFFFD'); break; }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            uint8_t cc = static_cast<uint8_t>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is skipped, so the bytes after it are decoded afresh: C3 41 gives
        // U+FFFD and then "A".
        if (!ok || cp > 0x10FFFF) { out.push_back(u'\uFFFD'); ++i; continue; }
        i += len;
        if (cp >= 0x10000) {
            // Splits the remaining 20 bits into two tens: U+1F600 leaves 0xF600, giving D83D and
            // DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t cp = s[i];
        // Both halves must be present and in order to be joined; D83D DE00 becomes U+1F600 again.
        // A lone half keeps its value and takes the three-byte branch.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Six bits go into each trailing byte and the rest into the lead: U+00E9 becomes C3
            // A9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace platform
