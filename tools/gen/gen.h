// The generator's shared interface: where files go and how each subject registers its step.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gen {

// Everything a step needs: the game directory being written.
class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }

    // Writes a file given by a relative path with '/' or '\' separators, creating its folders.
    // Files are written only when their content changes, so the build stays incremental.
    void Write(std::string_view relative, const std::vector<uint8_t>& bytes) const;
    void WriteText(std::string_view relative, std::string_view text) const;
    // UTF-16LE with a byte-order mark, from UTF-8 source text.
    void WriteUtf16(std::string_view relative, std::string_view utf8) const;
    std::filesystem::path PathOf(std::string_view relative) const;

private:
    std::filesystem::path root_;
};

using StepFunction = void (*)(const Output&);

// A subject's step; define one as a static object in its gen_*.cpp file. Steps run in name order.
struct Step {
    Step(const char* name, StepFunction run);
};

std::vector<uint8_t> Utf8ToUtf16le(std::string_view utf8, bool withBom);

// Unicode INI files (UTF-16LE with a mark) are assembled from sections that several subjects
// contribute: each step adds its sections, and the files are written after every step has run,
// sections in the order they were added; lines added to a section again join it. `body` holds
// the section's lines without the header, in UTF-8, each ending in "\r\n".
void AddUiniSection(std::string_view relativeFile, std::string_view section, std::string_view body);
// The same for plain INI files that several subjects share (MenuSurfaces.ini, MenuButtons.ini):
// the body's lines are narrow text, each ending in "\r\n".
void AddIniSection(std::string_view relativeFile, std::string_view section, std::string_view body);

}  // namespace gen
