// The descriptor INI writer; the frame layout of each family comes from its picture.
#include "gen_play_ini.h"

#include "art/catalog.h"

#include <cstdio>
#include <cstdlib>

namespace genplay {

void IniFile::Write(const gen::Output& out) const { out.WriteText(path_, text_); }

// Later keys belong to the section opened last, so call this before the first key. The blank line
// goes only between sections: an empty buffer gets none.
IniFile& IniFile::Section(std::string_view name) {
    if (!text_.empty()) text_ += "\r\n";
    text_ += "[" + std::string(name) + "]\r\n";
    return *this;
}

IniFile& IniFile::Int(std::string_view key, int value) {
    text_ += std::string(key) + "=" + std::to_string(value) + "\r\n";
    return *this;
}

IniFile& IniFile::Real(std::string_view key, std::string_view value) {
    text_ += std::string(key) + "=" + std::string(value) + "\r\n";
    return *this;
}

// Reads the frame layout from the strip's picture. An unknown or non-strip picture ends the whole
// program, so no descriptor is written with a made-up layout.
IniFile& IniFile::Family(std::string_view prefix, std::string_view strip, std::string_view speed,
                         std::string_view startFrame) {
    const art::Picture* p = art::FindPicture(strip);
    if (!p || !p->isStrip) {
        // A string_view need not end in a null, so its length is passed along.
        std::fprintf(stderr, "df2gen: %s names %.*s, which is not a drawn strip\n", path_.c_str(),
                     static_cast<int>(strip.size()), strip.data());
        std::exit(1);
    }
    const std::string pre(prefix);
    // The key holds the last frame's index: an 8-frame strip writes 7.
    Int(pre + "_NumFrames", p->layout.frames - 1);
    Int(pre + "_FramesInLine", p->layout.FramesInLine());
    Real(pre + "_Frame", startFrame);
    Int(pre + "_FrameWidth", p->layout.frameWidth);
    Int(pre + "_FrameHeight", p->layout.frameHeight);
    Real(pre + "_AnimSpeed", speed);
    return *this;
}

}  // namespace genplay
