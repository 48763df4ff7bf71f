// Entry of the demo data generator: runs every registered subject into the given folder.
#include "gen.h"

#include "platform/os/path.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

namespace gen {

namespace fs = std::filesystem;

static std::map<std::string, StepFunction>& Registry() {
    static std::map<std::string, StepFunction> steps;
    return steps;
}

Step::Step(const char* name, StepFunction run) { Registry()[name] = run; }

struct UiniFile {
    std::string path;
    std::string text;
};

static std::vector<UiniFile>& UiniFiles() {
    static std::vector<UiniFile> files;
    return files;
}

void AddUiniSection(std::string_view relativeFile, std::string_view section, std::string_view body) {
    auto& files = UiniFiles();
    auto it = std::find_if(files.begin(), files.end(), [&](const UiniFile& f) { return f.path == relativeFile; });
    if (it == files.end()) it = files.insert(files.end(), UiniFile{std::string(relativeFile), ""});
    it->text += "[" + std::string(section) + "]\r\n" + std::string(body) + "\r\n";
}

static void WriteUiniFiles(const Output& out) {
    for (const UiniFile& f : UiniFiles()) out.WriteUtf16(f.path, f.text);
}

// The game spells one folder in several cases ("Data\\Game", "data\\game") and its lookup follows
// a single spelling, so each folder is written under the spelling already on disk, if any.
fs::path Output::PathOf(std::string_view relative) const {
    std::string rel(relative);
    std::replace(rel.begin(), rel.end(), '\\', '/');
    const size_t slash = rel.rfind('/');
    if (slash == std::string::npos) return root_ / rel;
    std::string root = fs::absolute(root_).lexically_normal().string();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    std::string folder = platform::ResolvePath(root + "/" + rel.substr(0, slash));
    return fs::path(folder) / rel.substr(slash + 1);
}

void Output::Write(std::string_view relative, const std::vector<uint8_t>& bytes) const {
    fs::path file = PathOf(relative);
    fs::create_directories(file.parent_path());
    {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return;
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "df2gen: cannot write %s\n", file.c_str());
        std::exit(1);
    }
}

void Output::WriteText(std::string_view relative, std::string_view text) const {
    Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

void Output::WriteUtf16(std::string_view relative, std::string_view utf8) const {
    Write(relative, Utf8ToUtf16le(utf8, true));
}

std::vector<uint8_t> Utf8ToUtf16le(std::string_view s, bool withBom) {
    std::vector<uint8_t> out;
    if (withBom) out = {0xFF, 0xFE};
    auto put = [&](uint32_t u) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    };
    for (size_t i = 0; i < s.size();) {
        uint8_t c = static_cast<uint8_t>(s[i]);
        uint32_t cp = c;
        size_t len = 1;
        if (c >= 0xF0) { cp = c & 0x07; len = 4; }
        else if (c >= 0xE0) { cp = c & 0x0F; len = 3; }
        else if (c >= 0xC0) { cp = c & 0x1F; len = 2; }
        for (size_t k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<uint8_t>(s[i + k]) & 0x3F);
        i += len;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

}  // namespace gen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: df2gen <game directory>\n");
        return 2;
    }
    gen::Output out{std::filesystem::path(argv[1])};
    for (auto& [name, run] : gen::Registry()) run(out);
    gen::WriteUiniFiles(out);
    return 0;
}
