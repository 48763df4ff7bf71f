// A small reading of one Unicode INI value, for the key names, until the engine's Unicode INI
// reader takes its place behind the same call.
#include "engine/input/shown_text.h"

#include "platform/os/file.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Counts units up to the first zero but stops at `capacity`, so a buffer with no terminator gives
// `capacity` and is not read past its end.
size_t Length(const char16_t* text, int capacity) {
    size_t n = 0;
    while (n < static_cast<size_t>(capacity) && text[n]) ++n;
    return n;
}

// Copies all of the text or nothing: the text plus its zero must fit, so 4 units need a capacity
// of 5. Otherwise `out` keeps what it held, and the length returned is that of the old content.
int CopyIfFits(const std::u16string& text, char16_t* out, int capacity) {
    if (text.size() < static_cast<size_t>(capacity)) {
        std::copy(text.begin(), text.end(), out);
        out[text.size()] = 0;
    }
    return static_cast<int>(Length(out, capacity));
}

// Compares the low byte of each unit and ignores the high one, so U+0141 matches 'A' (0x41). Case
// counts, and both texts must end together.
bool SameLowBytes(const std::u16string& units, const char* narrow) {
    size_t n = 0;
    for (; narrow[n]; ++n) {
        if (n >= units.size() || static_cast<char>(units[n] & 0xFF) != narrow[n]) return false;
    }
    return n == units.size();
}

}  // namespace

int ReadUnicodeProfileString(const char* section, const char* key, const char16_t* defaultText, char16_t* out,
                             int capacity, const char* file) {
    if (!out || capacity <= 0) return 0;
    std::u16string def = defaultText ? defaultText : u"";
    std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(file);
    std::u16string text;
    if (bytes) {
        // Pairs bytes low byte first, so FF FE becomes 0xFEFF; an odd last byte is dropped.
        for (size_t i = 0; i + 1 < bytes->size(); i += 2) {
            text.push_back(static_cast<char16_t>((*bytes)[i] | ((*bytes)[i + 1] << 8)));
        }
    }
    // A file that is absent, empty or does not start with the byte order mark yields the default.
    if (text.empty() || text[0] != 0xFEFF) return CopyIfFits(def, out, capacity);
    // Lines end after the LF that follows a CR, and keep their line end.
    std::vector<std::u16string> lines;
    // Unit 0 is the byte order mark, so the first line starts at 1.
    size_t start = 1;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == u'\n' && text[i - 1] == u'\r') {
            lines.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    bool inSection = false;
    for (const std::u16string& line : lines) {
        if (!line.empty() && line[0] == u'[') {
            // The next header ends the wanted section, so a second section of the same name is not
            // searched.
            if (inSection) return CopyIfFits(def, out, capacity);
            size_t close = line.find(u']');
            if (close != std::u16string::npos && SameLowBytes(line.substr(1, close - 1), section)) inSection = true;
            continue;
        }
        if (!inSection || line.empty()) continue;
        // Starting at 1 makes the key at least one unit long, even on a line that begins with a
        // space or '='.
        size_t end = 1;
        while (end < line.size() && line[end] != u' ' && line[end] != u'=' && line[end] != 0) ++end;
        if (!SameLowBytes(line.substr(0, end), key)) continue;
        size_t at = end;
        bool equalsSeen = false;
        // Skips spaces and a single '='; a second '=' already belongs to the value, so "K = =x"
        // gives "=x".
        while (at < line.size()) {
            char16_t c = line[at];
            if (c == u' ') ++at;
            else if (c == u'=' && !equalsSeen) equalsSeen = true, ++at;
            else break;
        }
        std::u16string value = line.substr(at);
        // A value that does not fit is replaced by the default, not cut. Its line end counts too:
        // "Up" with CR and LF is 4 units.
        if (value.size() < static_cast<size_t>(capacity)) return CopyIfFits(value, out, capacity);
        return CopyIfFits(def, out, capacity);
    }
    if (inSection) return CopyIfFits(def, out, capacity);
    // Without the section, not even the default is written: `out` stays as the caller passed it,
    // so it must hold readable text or zeros beforehand.
    return static_cast<int>(Length(out, capacity));
}
