// The loading base of every drawable and sound: reads files from the resource archives, and loads
// textures, frame strips and animation descriptions.
#pragma once

#include "engine/renderer/renderer.h"
#include "engine/resources/records.h"
#include "platform/os/status.h"

#include <cstdint>
#include <memory>

class ResourceBase : public Renderer {
public:
    ResourceBase() = default;

    // A fresh copy of a stored file's bytes from the first archive that holds `name` (compared
    // without ASCII case), with its length in `size`; null (and `size` untouched) when no archive
    // holds it, and the caller then reads the loose file.
    std::unique_ptr<uint8_t[]> ReadArchiveFile(const char* name, uint32_t& size);

    // An image (from the archives, else the disk) into the top-left corner of a fresh square
    // texture; with a source rectangle only that part. Shows "Can't load - " and the path and
    // fails when the image cannot be read; the record is then untouched.
    platform::Status LoadTexture(TextureRecord* out, const char* path, const platform::gfx::Rect* source);
    // A tall image cut into square pages of its width, appended to the strip's pages.
    platform::Status LoadFrameStrip(FrameStrip* out, const char* path);
    // The six keys prefix + "_NumFrames", "_FramesInLine", "_Frame", "_FrameWidth", "_FrameHeight",
    // "_AnimSpeed"; stops at the first one missing (or -1) with a box naming it.
    platform::Status LoadAnimDesc(AnimDesc* out, const char* section, const char* prefix, const char* file);
};
