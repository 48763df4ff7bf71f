// The panels' appear and close animation and their drawing.
#include "game/interface/panels.h"

#include "engine/core/timer.h"

#include <cmath>

// Computes the size and opacity the panels share and draws their pictures with them. An opening
// swings around full size with a shrinking amplitude until it rests at exactly 1.0, while a close
// shrinks the panel and fades it to alpha 0. StartAppear or BeginClose sets the starting values,
// UpdateAnimation must then run each frame, and DrawScaled uses the result. Each panel class owns
// the textures it loads and releases them when destroyed.
double PanelWobble(double phase) { return std::sin((phase * 3.14 - 1.57) * 0.33); }

void PanelAnimation::StartAppear(double speed_, double amplitude_, double phase_) {
    scale = 0.0;
    alpha = 0.0;
    closing = 0;
    selection = 0;
    speed = speed_;
    amplitude = amplitude_;
    phase = phase_;
}

void PanelAnimation::BeginClose() {
    closing = 1;
    speed = 15.0;
    shown = 0;
    amplitude = 1.0;
    // This phase gives a wobble near -0.03, so closing starts at a scale of about 0.97. Alpha
    // carries on from its current value.
    phase = -2.5;
}

void PanelAnimation::UpdateAnimation() {
    const double t = UiFrameTime;
    if (!closing) {
        phase += 0.07 * t;
        if (amplitude > 0.0) {
            amplitude -= 0.02 * t;
            // Stopping at exactly 0 ends the wobble; from amplitude 1.0 that takes 50 time units.
            if (amplitude < 0.0) amplitude = 0.0;
        }
        if (amplitude == 0.0) shown = 1;
        scale = 1.0 + amplitude * PanelWobble(phase);
        if (scale < 0.0) scale = 0.0;
        alpha += speed * t;
        if (alpha > 255.0) alpha = 255.0;
    } else {
        phase += 0.05 * t;
        scale = 1.0 + amplitude * PanelWobble(phase);
        if (scale < 0.0) scale = 0.0;
        alpha -= speed * t;
        if (alpha < 0.0) alpha = 0.0;
    }
}

void PanelAnimation::ResetAnimation() {
    scale = alpha = speed = amplitude = phase = 0.0;
    closing = shown = selection = 0;
}

void PanelAnimation::DrawScaled(const TextureRecord& record, double x, double y) {
    // A picture that failed to load has no texture, and DrawSprite then draws nothing.
    const float factors[2] = {float(scale), float(scale)};
    // Alpha goes into the top byte over white, so 127.5 gives 0x7FFFFFFF.
    const uint32_t colour = uint32_t(int(alpha)) << 24 | 0xFFFFFFu;
    DrawSprite(record, x, y, 0, 1, colour, nullptr, nullptr, factors, nullptr, 0.0f, scale != 1.0 ? 1 : 0, nullptr);
}

namespace {
void ReleaseRecord(TextureRecord& record) {
    if (record.texture) record.texture->Release();
    // Emptied so that no pointer to the released texture remains.
    record = TextureRecord{};
}
}  // namespace

Panel::Panel(const char* path) { LoadTexture(&picture, path, nullptr); }
Panel::~Panel() { ReleaseRecord(picture); }
void Panel::Draw(double x, double y) { DrawScaled(picture, x, y); }

TutorialPanel::TutorialPanel(const char* framePath) { LoadTexture(&frame, framePath, nullptr); }
TutorialPanel::~TutorialPanel() { ReleaseRecord(frame); }
void TutorialPanel::Draw(TextureRecord picture, double x, double y) {
    DrawScaled(frame, x, y);
    DrawScaled(picture, x, y);
}

LevelPreviewPanel::LevelPreviewPanel(const char* backPath, const char* frontPath) {
    LoadTexture(&back, backPath, nullptr);
    LoadTexture(&front, frontPath, nullptr);
}
LevelPreviewPanel::~LevelPreviewPanel() {
    ReleaseRecord(back);
    ReleaseRecord(front);
}
void LevelPreviewPanel::Draw(double x, double y) {
    DrawScaled(back, x, y);
    DrawScaled(front, x - 7, y);
}
