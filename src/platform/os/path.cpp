// Case-insensitive resolution of game paths against the file system.
#include "platform/os/path.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace platform {

char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

static bool Exists(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

// The spelling on disk of `name` inside `dir`: exact first, else the first case-insensitive match
// in byte order, so the choice never depends on the directory's listing order.
static std::string MatchComponent(const std::string& dir, const std::string& name) {
    std::string joined = dir;
    if (!joined.empty() && joined != "/") joined += '/';
    joined += name;
    if (name == ".." || Exists(joined)) return name;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::vector<std::string> matches;
    while (dirent* e = ::readdir(d)) {
        if (EqualsIgnoreCase(e->d_name, name)) matches.emplace_back(e->d_name);
    }
    ::closedir(d);
    if (matches.empty()) return name;
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::string ResolvePath(std::string_view gamePath) {
    std::string p(gamePath);
    std::replace(p.begin(), p.end(), '\\', '/');
    bool absolute = false;
    if (p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))) {
        p.erase(0, 2);
        absolute = true;
    }
    if (!p.empty() && p[0] == '/') absolute = true;

    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        std::string part = p.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }

    std::string result;
    if (absolute) result.push_back('/');
    bool missing = false;  // once a component is missing, the rest cannot exist either
    for (const std::string& part : parts) {
        std::string actual = missing ? part : MatchComponent(result, part);
        if (!result.empty() && result != "/") result += '/';
        result += actual;
        if (!missing && !Exists(result)) missing = true;
    }
    if (result.empty()) result.push_back('.');
    return result;
}

}  // namespace platform
