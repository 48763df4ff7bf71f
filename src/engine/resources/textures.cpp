// Image, frame-strip and animation-description loading: images from the archives or the disk into
// square textures, tall sheets into square pages, and the six keys of an animation.
#include "engine/resources/resource_base.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/window.h"
#include "engine/renderer/renderer.h"
#include "platform/image/image.h"
#include "platform/os/ini.h"
#include "platform/os/numbers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

using namespace platform::gfx;

namespace {

void ShowCantLoad(const char* path) { MainWindow.ShowErrorBox((std::string("Can't load - ") + path).c_str()); }

void LogLoaded(const char* path) {
    if (!LoadingLog) return;
    // The path comes from data files, so it must never reach the formatter as a format.
    const std::string line = std::string(path) + " Loaded   OK\n";
    Log::Write(AppLog, "%s", line.c_str());
}

// The depth decides the texel format: 4-4-4-4 keeps 16-bit modes' memory small.
Format TextureFormat() { return DisplayDepth == 16 ? Format::A4R4G4B4 : Format::A8R8G8B8; }

// A fresh square texture of one level, cleared to transparent black; null without a device or when
// the side is beyond what the device keeps.
Texture* CreateClearedTexture(uint32_t side) {
    if (!pd3dDevice) return nullptr;
    Texture* texture = nullptr;
    if (platform::Failed(pd3dDevice->CreateTexture(side, 1, TextureFormat(), &texture)) || !texture) return nullptr;
    Surface* level = texture->GetSurfaceLevel(0);
    std::fill(level->Pixels(), level->Pixels() + size_t(side) * side, 0u);
    return texture;
}

// Copies the part of `from` inside the image to the texture's top-left corner; whatever of the
// rectangle lies outside the image stays cleared.
void CopyToCorner(const platform::Image& image, const Rect& from, Texture* texture) {
    Surface* level = texture->GetSurfaceLevel(0);
    const int side = int(level->Width());
    const int x0 = std::max(from.left, 0), y0 = std::max(from.top, 0);
    const int x1 = std::min({from.right, image.width(), from.left + side});
    const int y1 = std::min({from.bottom, image.height(), from.top + side});
    for (int y = y0; y < y1; ++y) {
        const uint32_t* src = image.pixels.data() + size_t(y) * image.width();
        uint32_t* dst = level->Pixels() + size_t(y - from.top) * side;
        for (int x = x0; x < x1; ++x) dst[x - from.left] = src[x];
    }
    level->Quantise();
}

// The image's bytes come from the archives when they hold the path, else from the loose file.
std::optional<platform::Image> ReadImage(ResourceBase& resources, const char* path) {
    uint32_t size = 0;
    if (std::unique_ptr<uint8_t[]> bytes = resources.ReadArchiveFile(path, size))
        return platform::DecodeImage(std::span<const uint8_t>(bytes.get(), size));
    return platform::DecodeImageFile(path);
}

}  // namespace

platform::Status ResourceBase::LoadTexture(TextureRecord* out, const char* path, const Rect* source) {
    // Without a device (a failed re-initialisation) there is nothing to load into.
    if (!out || !path || !pd3dDevice) return platform::kFail;
    std::optional<platform::Image> image = ReadImage(*this, path);
    if (!image) {
        ShowCantLoad(path);
        return platform::kFail;
    }
    const Rect from = source ? *source : Rect{0, 0, image->width(), image->height()};
    const int64_t wide = int64_t(from.right) - from.left, high = int64_t(from.bottom) - from.top;
    // An empty or inverted rectangle has nothing to show and no size to divide by; one larger than
    // any texture the device keeps cannot be loaded either.
    const int64_t largest = pd3dDevice->GetCaps().maxTextureWidth;
    if (wide <= 0 || high <= 0 || wide > largest || high > largest) {
        ShowCantLoad(path);
        return platform::kFail;
    }
    const int width = int(wide), height = int(high);
    uint32_t side = 2;
    while (side < uint32_t(std::max(width, height))) side *= 2;
    Texture* texture = CreateClearedTexture(side);
    if (!texture) {
        ShowCantLoad(path);
        return platform::kFail;
    }
    CopyToCorner(*image, from, texture);

    out->texture = texture;
    out->width = width;
    out->height = height;
    out->uMax = float(width) / float(side);
    out->vMax = float(height) / float(side);
    out->rectangle = {0, 0, width, height};
    LogLoaded(path);
    return platform::kOk;
}

platform::Status ResourceBase::LoadFrameStrip(FrameStrip* out, const char* path) {
    if (!out || !path || !pd3dDevice) return platform::kFail;
    std::optional<platform::Image> image = ReadImage(*this, path);
    if (!image) {
        ShowCantLoad(path);
        return platform::kFail;
    }
    const int w = image->width(), h = image->height();
    const int pages = (h + w - 1) / w;
    // All pages or none, so a strip never ends up with a part of an image.
    std::vector<Texture*> made;
    for (int i = 0; i < pages; ++i) {
        Texture* page = CreateClearedTexture(uint32_t(w));
        if (!page) {
            for (Texture* t : made) t->Release();
            ShowCantLoad(path);
            return platform::kFail;
        }
        CopyToCorner(*image, Rect{0, i * w, w, std::min((i + 1) * w, h)}, page);
        made.push_back(page);
    }
    out->pages.insert(out->pages.end(), made.begin(), made.end());
    out->pageWidth = w;
    out->pageHeight = w;
    LogLoaded(path);
    return platform::kOk;
}

platform::Status ResourceBase::LoadAnimDesc(AnimDesc* out, const char* section, const char* prefix, const char* file) {
    if (!out || !section || !prefix || !file) return platform::kFail;
    enum class Kind { Integer, Real };
    struct Field {
        const char* suffix;
        Kind kind;
        int* integer;
        double* real;
    };
    // Only a missing key (read as -1) fails. A family with a zero size or row length still loads,
    // so a descriptor with an unused family of zeros loads its other families; the drawing shows
    // nothing for such a family.
    const Field fields[] = {
        {"_NumFrames", Kind::Integer, &out->NumFrames, nullptr},
        {"_FramesInLine", Kind::Integer, &out->FramesInLine, nullptr},
        {"_Frame", Kind::Real, nullptr, &out->Frame},
        {"_FrameWidth", Kind::Integer, &out->FrameWidth, nullptr},
        {"_FrameHeight", Kind::Integer, &out->FrameHeight, nullptr},
        {"_AnimSpeed", Kind::Real, nullptr, &out->AnimSpeed},
    };
    for (const Field& f : fields) {
        const std::string key = std::string(prefix) + f.suffix;
        bool bad = false;
        if (f.kind == Kind::Real) {
            char text[256];
            platform::GetProfileString(section, key, "-1", text, sizeof text, file);
            *f.real = platform::ParseReal(text);
            bad = *f.real == -1.0;
        } else {
            *f.integer = platform::GetProfileInt(section, key, -1, file);
            bad = *f.integer == -1;
        }
        if (bad) {
            MainWindow.ShowErrorBox((key + " can't load from - " + file).c_str());
            return platform::kFail;
        }
    }
    return platform::kOk;
}
