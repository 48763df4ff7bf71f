// The three terrain layers: sky, ladders and bars, blocks with glints and holes.
#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "game/terrain/level.h"
#include "game/terrain/terrain_rules.h"
#include "game/world/game_globals.h"

#include <algorithm>
#include <cmath>

using terrain::Tile;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

void DrawAt(Sprite& sprite, const TextureRecord& record, double x, double y, const platform::gfx::Rect* source = nullptr) {
    sprite.DrawSprite(record, x, y, 0, 0, kWhite, nullptr, source, nullptr, nullptr, 0.0f, 0, nullptr);
}

// Blocks, ladders and bars are drawn only within one cell of the view.
bool CellVisible(int x, int y) { return -40 < x && x < ScreenWidth + 40 && -40 < y && y < ScreenHeight + 40; }

}  // namespace

void Level::Draw(int layer) {
    sprite.StartShake(0);
    // The camera is cut to whole pixels so the cells never shimmer against each other.
    const int cameraX = int(CameraX), cameraY = int(CameraY);

    if (layer == 0) {
        DrawAt(sprite, background1, -CameraX / 8.0, -CameraY / 6.0);
        for (int i = 0; i < kCloudLayers; ++i)
            DrawCloudLayer(clouds[size_t(i)], cloudStrips[size_t(i)], GameFrameTime, 1, 1, CameraX * 0.25, CameraY);
        DrawAt(sprite, background2, -CameraX / 4.0, -CameraY / 3.0);
    } else if (layer == 1) {
        for (int row = 0; row < kGridRows; ++row)
            for (int col = 0; col < kGridColumns; ++col) {
                const int x = col * 40 - cameraX, y = row * 40 - cameraY;
                if (!CellVisible(x, y)) continue;
                const uint16_t code = Tile(col, row);
                if (code == terrain::kLadder) {
                    DrawAt(sprite, ladder, x, y);
                    if (Tile(col, row - 1) != terrain::kLadder) DrawAt(sprite, ladderKnob, x, y - 20);
                    if (Tile(col, row + 1) != terrain::kLadder) DrawAt(sprite, ladderKnob, x, y + 18);
                } else if (code == terrain::kBar) {
                    DrawAt(sprite, bar, x, y);
                    if (Tile(col - 1, row) != terrain::kBar) DrawAt(sprite, barKnob, x - 6, y + 1);
                    if (Tile(col + 1, row) != terrain::kBar) DrawAt(sprite, barKnob, x + 30, y + 1);
                }
            }
    } else if (layer == 2) {
        for (int row = 0; row < kGridRows; ++row)
            for (int col = 0; col < kGridColumns; ++col) {
                const int x = col * 40 - cameraX, y = row * 40 - cameraY;
                if (!CellVisible(x, y)) continue;
                const size_t variant = size_t(VariantAt(col, row));
                switch (Tile(col, row)) {
                    // ice and the look-alike block pass for brick; the glints tell ice apart
                    case 1:
                    case 4:
                    case 5: DrawAt(sprite, brick[variant], x, y); break;
                    case 2: DrawAt(sprite, brick2[variant], x, y); break;
                    case 3: DrawAt(sprite, concrete[variant], x, y); break;
                    default: break;
                }
            }

        for (IceGlint& glint : iceGlints) {
            const FrameStrip& strip = glint.strip == 0 ? iceStrip1 : iceStrip2;
            const double x = glint.x - cameraX, y = glint.y - cameraY;
            glint.wait -= GameFrameTime;
            if (glint.wait > 0.0) {
                sprite.DrawAnimFrame(strip, &glint.animation, x, y, 0.0, 1, 0, -1.0, 0, 1, 0, kWhite, nullptr, nullptr,
                                     nullptr, 0.0f, 0, nullptr);
                continue;
            }
            glint.wait = 0.0;
            sprite.DrawAnimFrame(strip, &glint.animation, x, y, GameFrameTime, 1, 0, -1.0, 0, 1, 0, kWhite, nullptr,
                                 nullptr, nullptr, 0.0f, 0, nullptr);
            if (glint.animation.Frame >= glint.animation.NumFrames) {
                glint.animation.Frame = 0.0;
                glint.wait = terrain::RandomStep(180, 600, 1);
            }
        }

        // MERGE-GROUND holes
    }
    sprite.StopShake();
}

void Level::DrawCloudLayer(EffectList& list, const FrameStrip& strip, double timeFactor, int draw, int bilinear,
                           double offsetX, double offsetY) {
    for (EffectRecord& cloud : list) {
        const uint32_t alpha = uint32_t(std::clamp(int(cloud.alpha), 0, 255));
        cloud.colour = alpha << 24 | (cloud.colour & 0x00FFFFFFu);
        const double divisor = cloud.kindData[0] != 0.0 ? cloud.kindData[0] : 1.0;
        const float scale[2] = {float(cloud.scale), float(cloud.scale)};
        sprite.DrawAnimFrame(strip, &cloud.anim, cloud.x - offsetX, cloud.y - offsetY / divisor, timeFactor, draw,
                             cloud.loop, -1.0, cloud.mirror, 1, 1, cloud.colour, nullptr, scale, nullptr,
                             float(cloud.angle), bilinear, nullptr);
    }
}
