// Release of a group of loaded art.
#include "game/resources/texture_group.h"

#include <algorithm>

// Lists records of loaded art by address and later releases their textures. Add drops null and
// duplicates, because a record listed twice would be visited twice.
void TextureGroup::Add(TextureRecord* record) {
    if (record && std::find(textures.begin(), textures.end(), record) == textures.end()) textures.push_back(record);
}

void TextureGroup::Add(FrameStrip* strip) {
    if (strip && std::find(strips.begin(), strips.end(), strip) == strips.end()) strips.push_back(strip);
}

void ReleaseRecord(TextureRecord* record) {
    if (!record || !record->texture) return;
    record->texture->Release();
    record->texture = nullptr;
}

void ReleaseStrip(FrameStrip* strip) {
    if (!strip) return;
    // The page is taken by reference so that the null is written into the list itself.
    for (platform::gfx::Texture*& page : strip->pages)
        if (page) {
            page->Release();
            page = nullptr;
        }
    strip->pages.clear();
}

// Clearing both lists makes a second call harmless; a later load must register its records again.
void TextureGroup::Release() {
    for (TextureRecord* record : textures) ReleaseRecord(record);
    textures.clear();
    for (FrameStrip* strip : strips) ReleaseStrip(strip);
    strips.clear();
}
