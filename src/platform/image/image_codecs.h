// One entry point per file type, for callers (and fuzzers) that know the type already.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace platform {

// Each reads the header into `info`; with `pixels` it also decodes the image into it (width × height
// ARGB values, rows from the top). False, with a reason in `error`, when the data is not a usable
// image of that type. Nothing is left in `pixels` on failure.
bool ReadDds(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
             std::string& error);
bool ReadTga(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
             std::string& error);
bool ReadBmp(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
             std::string& error);
bool ReadPng(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
             std::string& error);
bool ReadJpeg(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
              std::string& error);

// The type told by the leading bytes; Tga for anything unrecognised (TGA has no signature).
ImageFileType SniffImageFileType(std::span<const uint8_t> bytes);

}  // namespace platform
