// The three terrain layers: sky, ladders and bars, blocks with glints and holes.
#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "game/terrain/level.h"
#include "game/holes/hole.h"
#include "game/world/game_globals.h"

#include <algorithm>
#include <cmath>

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
                const int code = GetTile(col, row);
                if (code == tile::Ladder) {
                    DrawAt(sprite, ladder, x, y);
                    if (GetTile(col, row - 1) != tile::Ladder) DrawAt(sprite, ladderKnob, x, y - 20);
                    if (GetTile(col, row + 1) != tile::Ladder) DrawAt(sprite, ladderKnob, x, y + 18);
                } else if (code == tile::Bar) {
                    DrawAt(sprite, bar, x, y);
                    if (GetTile(col - 1, row) != tile::Bar) DrawAt(sprite, barKnob, x - 6, y + 1);
                    if (GetTile(col + 1, row) != tile::Bar) DrawAt(sprite, barKnob, x + 30, y + 1);
                }
            }
    } else if (layer == 2) {
        for (int row = 0; row < kGridRows; ++row)
            for (int col = 0; col < kGridColumns; ++col) {
                const int x = col * 40 - cameraX, y = row * 40 - cameraY;
                if (!CellVisible(x, y)) continue;
                const size_t variant = size_t(VariantAt(col, row));
                switch (GetTile(col, row)) {
                    // ice and the look-alike block pass for brick; the glints tell ice apart
                    case tile::Brick:
                    case tile::Ice:
                    case tile::FakeBlock: DrawAt(sprite, brick[variant], x, y); break;
                    case tile::Brick2: DrawAt(sprite, brick2[variant], x, y); break;
                    case tile::Concrete: DrawAt(sprite, concrete[variant], x, y); break;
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
                glint.wait = RandomStep(180, 600, 1);
            }
        }

        // A hole eats its brick away from the top as it deepens and grows it back as it refills.
        for (const Hole& hole : HoleList) {
            const TextureRecord* image = hole.savedTile == tile::Brick    ? &brick[size_t(VariantAt(hole.column, hole.row))]
                                         : hole.savedTile == tile::Brick2 ? &brick2[size_t(VariantAt(hole.column, hole.row))]
                                                                          : nullptr;
            if (!image) continue;
            // a depth outside the cell would ask for a rectangle outside the image
            const int d = int(std::clamp(hole.depth, 0.0, 40.0));
            if (d == 40) continue;  // dug through: nothing of the brick is left
            const platform::gfx::Rect source{0, d, 40, 40};
            DrawAt(sprite, *image, hole.column * 40 - cameraX, hole.row * 40 + d - cameraY, &source);
        }
    }
    sprite.StopShake();
}

void Level::DrawCloudLayer(EffectList& list, const FrameStrip& strip, double timeFactor, int draw, int bilinear,
                           double offsetX, double offsetY) {
    for (EffectRecord& cloud : list) {
        // an alpha beyond the byte (a "CloudsAlpha" over 255) is held at opaque, not wrapped
        const uint32_t alpha = uint32_t(std::clamp(cloud.alpha, 0.0, 255.0));
        cloud.colour = alpha << 24 | (cloud.colour & 0x00FFFFFFu);
        const double divisor = cloud.kindData[0] != 0.0 ? cloud.kindData[0] : 1.0;
        const float scale[2] = {float(cloud.scale), float(cloud.scale)};
        sprite.DrawAnimFrame(strip, &cloud.anim, cloud.x - offsetX, cloud.y - offsetY / divisor, timeFactor, draw,
                             cloud.loop, -1.0, cloud.mirror, 1, 1, cloud.colour, nullptr, scale, nullptr,
                             float(cloud.angle), bilinear, nullptr);
    }
}
