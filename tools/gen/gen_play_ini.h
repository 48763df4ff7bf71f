// A small writer for the descriptor INI files of play; animation families take their frame
// layout from the art catalogue, so a descriptor can never disagree with its picture.
#pragma once

#include "gen.h"

#include <string>
#include <string_view>

namespace genplay {

class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}
    IniFile& Section(std::string_view name);
    IniFile& Int(std::string_view key, int value);
    IniFile& Real(std::string_view key, std::string_view value);  // written as given: "2.0"
    // The six keys of an animation drawn from `strip`: last frame index, frames per line, start
    // frame, frame size, and the speed in frames per time unit (1/85 s).
    IniFile& Family(std::string_view prefix, std::string_view strip, std::string_view speed,
                    std::string_view startFrame = "0");
    void Write(const gen::Output& out) const;

private:
    std::string path_;
    std::string text_;
};

}  // namespace genplay
