// INI profile reading and writing.
#include "platform/os/ini.h"

#include "platform/os/file.h"
#include "platform/os/numbers.h"
#include "platform/os/path.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Reads and edits INI files by loading the whole text and walking its lines for each call; nothing
// is cached, so a change on disk is seen by the next read. LoadText and SplitLines produce the
// lines, SectionOf and EntryOf classify each one, and FindValue uses them for the three getters.
// WriteProfileString runs its own walk because it needs line positions, then replaces the file
// through WriteFileAtomic. Trim, SectionOf and EntryOf return views into their argument, so the
// line must outlive the result.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The file's text as bytes: a UTF-8 byte-order mark is dropped; UTF-16LE text (with its mark) is
// narrowed, units above 0xFF becoming '?'.
std::optional<std::string> LoadText(std::string_view file) {
    auto bytes = ReadWholeFile(file);
    if (!bytes) return std::nullopt;
    const auto& b = *bytes;
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        std::string text;
        // Takes two bytes at a time, low byte first, so 41 00 becomes 'A'; an odd byte at the end
        // is dropped.
        for (size_t i = 2; i + 1 < b.size(); i += 2) {
            unsigned unit = b[i] | (b[i + 1] << 8);
            text.push_back(unit < 0x100 ? static_cast<char>(unit) : '?');
        }
        return text;
    }
    size_t skip = (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) ? 3 : 0;
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(skip), b.end());
}

// Accepts both "\n" and "\r\n". A final newline adds no empty line, so "a\r\n\r\nb\n" gives "a",
// "" and "b", and a file can be rewritten without growing at its end.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Text after the bracket is ignored: "[ Video ] x" names the section "Video".
    return Trim(line.substr(1, close - 1));
}

// The key and value of a "key=value" line; comment lines and lines without '=' give nullopt.
std::optional<std::pair<std::string_view, std::string_view>> EntryOf(std::string_view line) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    // Only the first '=' separates, so "a=b=c" has the key "a" and the value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return std::make_pair(Trim(t.substr(0, eq)), Trim(t.substr(eq + 1)));
}

std::optional<std::string> FindValue(std::string_view section, std::string_view key, std::string_view file) {
    auto text = LoadText(file);
    if (!text) return std::nullopt;
    bool inSection = false, seenSection = false;
    for (const std::string& line : SplitLines(*text)) {
        if (auto s = SectionOf(line)) {
            if (inSection) return std::nullopt;  // only the first section of that name counts
            inSection = !seenSection && EqualsIgnoreCase(*s, section);
            seenSection = seenSection || inSection;
            continue;
        }
        if (!inSection) continue;
        if (auto e = EntryOf(line); e && EqualsIgnoreCase(e->first, key)) {
            std::string_view v = e->second;
            // The size test keeps a lone quote as it is. Both ends must carry the same kind of
            // quote, and just one pair goes.
            if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
                v = v.substr(1, v.size() - 2);
            return std::string(v);
        }
    }
    return std::nullopt;
}

}  // namespace

int GetProfileInt(std::string_view section, std::string_view key, int defaultValue, std::string_view file) {
    auto v = FindValue(section, key, file);
    // A key with nothing after '=' counts as missing here, whereas the string getter returns the
    // empty value.
    if (!v || v->empty()) return defaultValue;
    return ParseProfileInt(*v);
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::string_view file) {
    if (auto v = FindValue(section, key, file)) return *v;
    return std::string(Trim(defaultValue));
}

uint32_t GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                          char* out, uint32_t capacity, std::string_view file) {
    if (!out || capacity == 0) return 0;
    std::string v = GetProfileString(section, key, defaultValue, file);
    // The buffer is a C string: a NUL inside a damaged value ends it there.
    size_t n = std::min<size_t>(v.find('\0') == std::string::npos ? v.size() : v.find('\0'), capacity - 1);
    std::memcpy(out, v.data(), n);
    out[n] = '\0';
    return static_cast<uint32_t>(n);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file) {
    std::vector<std::string> lines;
    if (auto text = LoadText(file)) {
        lines = SplitLines(*text);
    } else if (FileExists(file)) {
        return false;  // an existing file that cannot be read must not be replaced by one key
    }

    std::string newEntry = std::string(key) + "=" + std::string(value);
    std::optional<size_t> sectionLine;
    // Where a new entry would go. In the section it moves past each line that is not blank, so for
    // "[A]", "x=1", "", "[B]" it ends at 2 and the entry lands before the blank line that
    // separates the sections.
    size_t insertAt = lines.size();
    bool done = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        if (auto s = SectionOf(lines[i])) {
            // The next header of any name ends the search, so the write touches the same first
            // section that FindValue reads.
            if (sectionLine) {
                break;
            }
            if (EqualsIgnoreCase(*s, section)) {
                sectionLine = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (!sectionLine) continue;
        if (auto e = EntryOf(lines[i]); e && EqualsIgnoreCase(e->first, key)) {
            lines[i] = std::string(e->first) + "=" + std::string(value);  // the key keeps its spelling
            done = true;
        } else if (!Trim(lines[i]).empty()) {
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (!sectionLine) {
            // Sets a new section off with a blank line unless the file is empty or already ends
            // with one.
            if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(newEntry);
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newEntry);
        }
    }
    std::string out;
    // Every line gets "\r\n", whatever ending it had before, including a last line that had none.
    for (const std::string& line : lines) out += line + "\r\n";
    return WriteFileAtomic(file, std::vector<uint8_t>(out.begin(), out.end()));
}

}  // namespace platform
