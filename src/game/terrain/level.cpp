// The terrain level: construction, loading of the world's terrain art, release.
#include "game/terrain/level.h"

#include "engine/core/handover.h"
#include "engine/core/log.h"
#include "game/resources/descriptor_loader.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/os/random.h"

#include <string>

Level TerrainLevel;

namespace {

const char* const kLevelIni = "Data\\Config\\Level.ini";

// Every block image is its own small texture cut from its 640 by 40 strip, one per variant.
void LoadBlockImages(DescriptorLoader& load, std::array<TextureRecord, kTileVariants>& images, const std::string& path) {
    for (int k = 0; k < kTileVariants; ++k) {
        const platform::gfx::Rect source{40 * k, 0, 40 * k + 40, 40};
        load.Texture(images[size_t(k)], path, &source);
    }
}

}  // namespace

Level::Level() {
    NextLevelRequested = 0;
    AtLastLevel = 0;
    DebugOverlay = 0;
}

Level::~Level() { ReleaseTextures(); }

int Level::Init() {
    platform::SRand(uint32_t(platform::WallClockSeconds()));
    DescriptorLoader load(sprite, group, "Terrain");
    load.Use(kLevelIni, "LEVEL");
    load.Strip(iceStrip1, "Data\\Game\\Worlds\\Common\\Ice1.dds");
    load.Anim(iceAnimation, "Ice");
    load.Strip(iceStrip2, "Data\\Game\\Worlds\\Common\\Ice2.dds");

    if (WorldIndex >= 0 && WorldIndex < 3) {
        const std::string w = "Data\\Game\\Worlds\\" + std::to_string(WorldIndex + 1) + "\\";
        load.Texture(background1, w + "BackGround\\BackGround1.dds");
        load.Texture(background2, w + "BackGround\\BackGround2.dds");
        LoadBlockImages(load, brick, w + "Blocks\\Block.tga");
        LoadBlockImages(load, brick2, w + "Blocks\\Block2.tga");
        LoadBlockImages(load, concrete, w + "Blocks\\Concrete.tga");
        const platform::gfx::Rect cell{0, 0, 40, 40};
        load.Texture(ladder, w + "Blocks\\Ladder.tga", &cell);
        load.Texture(ladderKnob, w + "Blocks\\Ladder_Knob.tga");
        load.Texture(bar, w + "Blocks\\HBar.tga", &cell);
        load.Texture(barKnob, w + "Blocks\\HBar_Knob.dds");
        // The third world is a night without clouds.
        if (WorldIndex < 2) {
            for (int i = 0; i < kCloudLayers; ++i) {
                load.Strip(cloudStrips[size_t(i)], w + "BackGround\\Cloud" + std::to_string(i + 1) + ".dds");
                load.Anim(cloudAnimation, "Cloud");
            }
            for (int i = 0; i < kCloudLayers; ++i) {
                int32_t alpha = cloudAlphas[size_t(i)];
                load.Int(alpha, "CloudsAlpha" + std::to_string(i + 1));
                cloudAlphas[size_t(i)] = alpha;
            }
        }
    } else {
        Log::Write(AppLog, "Terrain: no art for world %d\n", WorldIndex);
    }

    // Missing art leaves a gap in the picture, but the level is always prepared: stale bounds,
    // spots and counters from the last level would break play.
    Start();
    return load.Result();
}

void Level::ReleaseTextures() { group.Release(); }

int Level::VariantAt(int col, int row) const {
    if (col < 0 || col >= kGridColumns || row < 0 || row >= kGridRows) return 0;
    return TileVariant[size_t(GridIndex(col, row))];
}
