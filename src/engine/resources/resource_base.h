// The loading base of every drawable and sound: reads files from the resource archives, and loads
// textures, frame strips and animation descriptions.
#pragma once

#include "engine/renderer/renderer.h"

#include <cstdint>
#include <memory>

class ResourceBase : public Renderer {
public:
    ResourceBase() = default;

    // A fresh copy of a stored file's bytes from the first archive that holds `name` (compared
    // without ASCII case), with its length in `size`; null (and `size` untouched) when no archive
    // holds it, and the caller then reads the loose file.
    std::unique_ptr<uint8_t[]> ReadArchiveFile(const char* name, uint32_t& size);
};
