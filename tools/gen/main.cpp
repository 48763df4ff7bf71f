// Entry of the demo data generator: runs every registered subject into the given folder.
#include "gen.h"

#include "platform/os/codepage.h"
#include "platform/os/path.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace gen {

namespace fs = std::filesystem;

static std::map<std::string, StepFunction>& Registry() {
    static std::map<std::string, StepFunction> steps;
    return steps;
}

Step::Step(const char* name, StepFunction run) { Registry()[name] = run; }

// A file assembled from sections that several subjects contribute. Lines given for a section
// already added join that section, since readers take only the first section of a name.
struct SectionedFile {
    std::string path;
    std::vector<std::pair<std::string, std::string>> sections;  // name, body

    void Add(std::string_view section, std::string_view body) {
        auto it = std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return s.first == section; });
        if (it == sections.end()) it = sections.insert(sections.end(), {std::string(section), ""});
        it->second += body;
    }
    std::string Text() const {
        std::string text;
        for (const auto& [name, body] : sections) text += "[" + name + "]\r\n" + body + "\r\n";
        return text;
    }
};

// One file however a subject spells its path ("Data\\Config" or "data/config").
static bool SamePath(std::string_view a, std::string_view b) {
    auto fold = [](char c) { return c == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(c))); };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

static void AddSection(std::vector<SectionedFile>& files, std::string_view relativeFile, std::string_view section,
                       std::string_view body) {
    auto it = std::find_if(files.begin(), files.end(), [&](const SectionedFile& f) { return SamePath(f.path, relativeFile); });
    if (it == files.end()) it = files.insert(files.end(), SectionedFile{std::string(relativeFile), {}});
    it->Add(section, body);
}

static std::vector<SectionedFile>& UiniFiles() {
    static std::vector<SectionedFile> files;
    return files;
}

static std::vector<SectionedFile>& IniFiles() {
    static std::vector<SectionedFile> files;
    return files;
}

void AddUiniSection(std::string_view relativeFile, std::string_view section, std::string_view body) {
    AddSection(UiniFiles(), relativeFile, section, body);
}

void AddIniSection(std::string_view relativeFile, std::string_view section, std::string_view body) {
    AddSection(IniFiles(), relativeFile, section, body);
}

static void WriteSectionedFiles(const Output& out) {
    for (const SectionedFile& f : UiniFiles()) out.WriteUtf16(f.path, f.Text());
    for (const SectionedFile& f : IniFiles()) out.WriteText(f.path, f.Text());
}

// Every file this run wrote, so that files an earlier run wrote and this one no longer does can be
// removed: a game directory never keeps art or folders the generator has stopped making.
static std::set<fs::path>& WrittenFiles() {
    static std::set<fs::path> files;
    return files;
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
            if (old == bytes) {
                WrittenFiles().insert(fs::absolute(file).lexically_normal());
                return;
            }
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    WrittenFiles().insert(fs::absolute(file).lexically_normal());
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

std::vector<uint8_t> Utf8ToUtf16le(std::string_view utf8, bool withBom) {
    std::vector<uint8_t> out;
    if (withBom) out = {0xFF, 0xFE};
    for (char16_t unit : platform::Utf8ToUtf16(utf8)) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return out;
}

static void RemoveStaleFiles(const fs::path& root) {
    const fs::path manifest = root / ".df2gen-files";
    std::set<fs::path> written;
    for (const fs::path& file : WrittenFiles()) written.insert(fs::relative(file, fs::absolute(root)));
    std::ifstream old(manifest);
    for (std::string line; std::getline(old, line);) {
        if (line.empty() || written.count(line)) continue;
        std::error_code ec;
        fs::path stale = root / line;
        fs::remove(stale, ec);
        // Folders the removal emptied go too.
        for (fs::path dir = stale.parent_path(); dir != root && fs::is_empty(dir, ec) && !ec; dir = dir.parent_path())
            fs::remove(dir, ec);
    }
    std::ofstream out(manifest, std::ios::trunc);
    for (const fs::path& file : written) out << file.string() << '\n';
}

}  // namespace gen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: df2gen <game directory>\n");
        return 2;
    }
    gen::Output out{std::filesystem::path(argv[1])};
    for (auto& [name, run] : gen::Registry()) run(out);
    gen::WriteSectionedFiles(out);
    gen::RemoveStaleFiles(out.root());
    return 0;
}
