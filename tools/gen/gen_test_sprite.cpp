// A test-only sprite sheet with its animation keys (and a small spark strip for effect bursts),
// so tests and demos can draw an animated sprite from the demo game directory.
#include "gen.h"
#include "art/image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

uint32_t Argb(double a, double r, double g, double b) {
    auto c = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// Eight frames of a turning wheel, 32 by 32, two to a row: a 64 by 128 sheet, so two square pages.
std::vector<uint32_t> Wheel() {
    constexpr int kFrame = 32, kPerRow = 2, kFrames = 8;
    const int w = kFrame * kPerRow, h = kFrame * (kFrames / kPerRow);
    std::vector<uint32_t> px(size_t(w) * h, 0);
    for (int f = 0; f < kFrames; ++f) {
        const int ox = (f % kPerRow) * kFrame, oy = (f / kPerRow) * kFrame;
        const double turn = f * kPi / 4.0;
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x) {
                const double dx = x + 0.5 - kFrame / 2.0, dy = y + 0.5 - kFrame / 2.0;
                const double r = std::hypot(dx, dy);
                if (r > 14.5) continue;
                double angle = std::atan2(dy, dx) - turn;
                angle -= 2 * kPi * std::floor(angle / (2 * kPi));
                const bool spoke = std::fmod(angle, kPi / 2) < 0.35;
                const bool rim = r > 12.0;
                const double shade = 0.55 + 0.45 * (1.0 - r / 15.0);
                uint32_t c = Argb(1, 0.15 * shade, 0.55 * shade, 0.95 * shade);
                if (spoke) c = Argb(1, 1.0, 0.85, 0.2);
                // One spoke stands out, so every frame of the turn looks different.
                if (spoke && angle < 0.35) c = Argb(1, 1.0, 0.3, 0.1);
                if (rim) c = Argb(1, 0.95, 0.95, 1.0);
                if (r < 3.5) c = Argb(1, 0.9, 0.2, 0.2);
                px[size_t(oy + y) * w + ox + x] = c;
            }
    }
    return px;
}

// Four frames of a spark shrinking from a star to a dot, 16 by 16, two to a row.
std::vector<uint32_t> Spark() {
    constexpr int kFrame = 16, w = 32, h = 32;
    std::vector<uint32_t> px(size_t(w) * h, 0);
    for (int f = 0; f < 4; ++f) {
        const int ox = (f % 2) * kFrame, oy = (f / 2) * kFrame;
        const double size = 7.5 - f * 1.6;
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x) {
                const double dx = std::fabs(x + 0.5 - 8.0), dy = std::fabs(y + 0.5 - 8.0);
                // A four-pointed star: thin along the axes, round in the middle.
                const double star = std::min(dx, dy) * 2.5 + std::max(dx, dy) * 0.6;
                const double v = 1.0 - star / size;
                if (v <= 0.0) continue;
                px[size_t(oy + y) * w + ox + x] = Argb(std::min(1.0, v * 2.0), 1.0, 0.7 + 0.3 * v, 0.3 + 0.7 * v);
            }
    }
    return px;
}

void GenerateTestSprite(const Output& out) {
    out.Write("data\\test\\sprite.dds", art::EncodeDds({64, 128, Wheel()}));
    out.Write("data\\test\\spark.dds", art::EncodeDds({32, 32, Spark()}));
    out.WriteText("data\\test\\sprite.ini",
                  "[SPRITE]\r\n"
                  "Wheel_NumFrames=7\r\nWheel_FramesInLine=2\r\nWheel_Frame=0\r\n"
                  "Wheel_FrameWidth=32\r\nWheel_FrameHeight=32\r\nWheel_AnimSpeed=0.25\r\n"
                  "Spark_NumFrames=3\r\nSpark_FramesInLine=2\r\nSpark_Frame=0\r\n"
                  "Spark_FrameWidth=16\r\nSpark_FrameHeight=16\r\nSpark_AnimSpeed=0.1\r\n");
}

const Step step("test_sprite", GenerateTestSprite);

}  // namespace
}  // namespace gen
