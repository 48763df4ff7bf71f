// A group of loaded art released together: the records a loader filled, listed once each, so
// every texture is released by exactly one owner and exactly once.
#pragma once

#include "engine/resources/records.h"

#include <vector>

// The group lists records it does not own (they are globals or members of the owner); it owns
// only their textures. Copying is forbidden so that no second list can release them again.
class TextureGroup {
public:
    TextureGroup() = default;
    TextureGroup(const TextureGroup&) = delete;
    TextureGroup& operator=(const TextureGroup&) = delete;
    // The owner releases the group before its records go (the records may be its own members,
    // destroyed before a member group would be).
    ~TextureGroup() = default;

    // Registers a record that now holds textures; a record already listed is not listed twice.
    void Add(TextureRecord* record);
    void Add(FrameStrip* strip);

    // Releases every listed texture and page, clears the records' texture fields and page lists
    // and empties the lists; the records keep their sizes. Releasing an empty group does nothing.
    void Release();

    bool Empty() const { return textures.empty() && strips.empty(); }

    std::vector<TextureRecord*> textures;
    std::vector<FrameStrip*> strips;
};

// Releases the textures of one record (or the pages of one strip) and clears it.
void ReleaseRecord(TextureRecord* record);
void ReleaseStrip(FrameStrip* strip);
