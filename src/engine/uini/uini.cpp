// The ".uini" reader.
#include "engine/uini/uini.h"

#include "platform/os/file.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Text files far beyond any real string table are refused rather than read into memory.
constexpr int64_t kMaxFileBytes = 16 * 1024 * 1024;
constexpr char16_t kByteOrderMark = 0xFEFF;

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The file's UTF-16 units after the byte-order mark, or nullopt when there is no marked file.
std::optional<std::u16string> LoadUnits(std::string_view file) {
    auto size = platform::FileSize(file);
    if (!size || *size > kMaxFileBytes) return std::nullopt;
    auto bytes = platform::ReadWholeFile(file);
    if (!bytes || bytes->size() < 2) return std::nullopt;
    const std::vector<uint8_t>& b = *bytes;
    if (static_cast<char16_t>(b[0] | (b[1] << 8)) != kByteOrderMark) return std::nullopt;
    std::u16string units;
    units.reserve(b.size() / 2);
    for (size_t i = 2; i + 1 < b.size(); i += 2) units.push_back(static_cast<char16_t>(b[i] | (b[i + 1] << 8)));
    return units;
}

// Splits at each LF that directly follows a CR; every line keeps its CR LF, the last may lack it.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == u'\n' && text[i - 1] == u'\r') {
            lines.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The names are narrow ASCII; the files' units are compared by their low byte.
bool SameName(std::u16string_view units, std::string_view name) {
    if (units.size() != name.size()) return false;
    for (size_t i = 0; i < units.size(); ++i)
        if (static_cast<uint8_t>(units[i] & 0xFF) != static_cast<uint8_t>(name[i])) return false;
    return true;
}

std::u16string_view SectionName(std::u16string_view header) {
    std::u16string_view rest = header.substr(1);
    size_t close = rest.find(u']');
    return close == std::u16string_view::npos ? rest : rest.substr(0, close);
}

// The first unit always belongs to the key, so an indented key keeps its blank and matches nothing.
size_t KeyEnd(std::u16string_view line) {
    size_t i = 1;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != u'=' && line[i] != u'\0') ++i;
    return i;
}

std::u16string_view ValueAfterKey(std::u16string_view line, size_t keyEnd) {
    size_t i = keyEnd;
    bool equalsSeen = false;
    while (i < line.size()) {
        char16_t c = line[i];
        if (c == u'\0' || c == u'\r' || c == u'\n') break;
        if (c == u'=') {
            if (equalsSeen) break;
            equalsSeen = true;
        } else if (!IsBlank(c)) {
            break;
        }
        ++i;
    }
    std::u16string_view value = line.substr(i);
    // The value is text: a NUL unit ends it.
    size_t nul = value.find(u'\0');
    return nul == std::u16string_view::npos ? value : value.substr(0, nul);
}

uint32_t TerminatedLength(const char16_t* out, uint32_t capacity) {
    uint32_t n = 0;
    while (n < capacity && out[n] != u'\0') ++n;
    return n;
}

// Copies `text` with its terminator when it fits; true when it did.
bool CopyIfFits(std::u16string_view text, char16_t* out, uint32_t capacity) {
    if (text.size() >= capacity) return false;
    std::copy(text.begin(), text.end(), out);
    out[text.size()] = u'\0';
    return true;
}

// The text up to its first NUL, as a C string would be.
std::u16string_view AsCString(std::u16string_view text) {
    size_t nul = text.find(u'\0');
    return nul == std::u16string_view::npos ? text : text.substr(0, nul);
}

}  // namespace

uint32_t GetUnicodeProfileString(std::string_view section, std::string_view key, std::u16string_view defaultText,
                                 char16_t* out, uint32_t capacity, std::string_view file) {
    if (!out || capacity == 0) return 0;
    // A caller's buffer that holds no terminator would otherwise be read past its end.
    if (TerminatedLength(out, capacity) == capacity) out[capacity - 1] = u'\0';
    defaultText = AsCString(defaultText);
    auto finish = [&] { return TerminatedLength(out, capacity); };
    auto useDefault = [&] {
        CopyIfFits(defaultText, out, capacity);
        return finish();
    };

    std::optional<std::u16string> units = LoadUnits(file);
    if (!units) return useDefault();

    std::vector<std::u16string_view> lines = SplitLines(*units);
    size_t i = 0;
    for (; i < lines.size(); ++i) {
        if (lines[i][0] == u'[' && SameName(SectionName(lines[i]), section)) break;
    }
    if (i == lines.size()) return finish();  // no such section: the caller's text stays

    for (++i; i < lines.size(); ++i) {
        std::u16string_view line = lines[i];
        if (line[0] == u'[') break;
        size_t keyEnd = KeyEnd(line);
        if (!SameName(line.substr(0, keyEnd), key)) continue;
        if (!CopyIfFits(ValueAfterKey(line, keyEnd), out, capacity)) CopyIfFits(defaultText, out, capacity);
        return finish();
    }
    return useDefault();
}
