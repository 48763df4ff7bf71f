// The controls page on screen: hit boxes, the slots rising under the pointer and sinking when
// pressed, the blinking prompt of a waiting slot, and the page growing in as it fades in.
#include "engine/core/timer.h"
#include "frontend/controls/controls_page.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFadeInSpeed = 10.0;  // alpha per time unit
constexpr double kRiseSpeed = 0.5;     // pixels per time unit
constexpr double kSinkSpeed = 2.0;
constexpr double kRelaxSpeed = 0.5;
// Negative offsets raise a slot and positive ones sink it, so this bounds the travel to 2 pixels
// either way.
constexpr double kMostOffset = 2.0;
constexpr double kBlinkStep = 0.01;
constexpr double kBlinkPeriod = 0.3;

// The slot's hit box; the edges are outside.
bool InSlot(int slotX, int slotY, int x, int y) {
    // With the slot at x 600, the columns 621 to 834 hit. The box ignores the slot's rise or sink,
    // so that movement can't carry it out from under a still pointer.
    return slotX + 20 < x && x < slotX + 235 && slotY + 105 < y && y < slotY + 135;
}

}  // namespace

void ControlsPage::HitTest(int x, int y, bool press) {
    for (int i = 0; i < kControlsPageSlots; ++i) {
        const bool inside = InSlot(positions_[size_t(i)].x, positions_[size_t(i)].y, x, y);
        hovered_[size_t(i)] = inside;
        // Written on a press only, so hover updates leave the pressed slot remembered until
        // release; a press elsewhere clears it.
        if (press) pressed_[size_t(i)] = enabled_[size_t(i)] && inside;
    }
}

void ControlsPage::OnMouseUp(int x, int y) {
    if (Capturing) return;
    HitTest(x, y, false);
    // The SlotCount() bound keeps a slot without a loaded code from starting to wait.
    for (int i = 0; i < kControlsPageSlots && i < SlotCount(); ++i)
        if (hovered_[size_t(i)] && pressed_[size_t(i)]) {
            waiting_[size_t(i)] = true;
            Capturing = true;
        }
    // Clearing every flag cancels a press that was dragged off its slot before release.
    pressed_.fill(false);
}

void ControlsPage::Draw(int pointerX, int pointerY, int offsetX, int offsetY) {
    pageAlpha_ = std::min(255.0, pageAlpha_ + kFadeInSpeed * UiFrameTime);
    // The cap at 255 keeps the alpha within the top byte: 127.5 gives 0x7FFFFFFF and a scale of
    // 0.5.
    const uint32_t colour = uint32_t(std::trunc(pageAlpha_)) << 24 | 0x00FFFFFFu;
    const double scale = pageAlpha_ / 255.0;
    HitTest(pointerX, pointerY, false);
    const double t = UiFrameTime;
    const float pictureScale[2] = {float(scale), float(scale)};
    for (int i = 0; i < kControlsPageSlots; ++i) {
        double& offset = offsets_[size_t(i)];
        const bool enabled = enabled_[size_t(i)], hovered = hovered_[size_t(i)], pressed = pressed_[size_t(i)];
        // Offsets freeze during a capture.
        if (!Capturing) {
            if (enabled && hovered && !pressed) {
                PointerHover = 1;
                offset = std::max(-kMostOffset, offset - kRiseSpeed * t);
            } else if (!hovered && !pressed) {
                // Clamping at zero stops overshoot: -0.1 with t = 1 would reach 0.4, but rests at
                // 0.
                if (offset < 0.0) offset = std::min(0.0, offset + kRelaxSpeed * t);
                else if (offset > 0.0) offset = std::max(0.0, offset - kRelaxSpeed * t);
            } else if (enabled && pressed) {
                // This also runs once the pointer has left a slot that is still pressed.
                offset = std::min(kMostOffset, offset + kSinkSpeed * t);
            }
        }
        const int x = positions_[size_t(i)].x, y = positions_[size_t(i)].y;
        if (keyPicture_.texture)
            DrawSprite(keyPicture_, x + offsetX, y + offset + offsetY, 0, 0, colour, nullptr, nullptr, pictureScale,
                       nullptr, 0.0f, 0, nullptr);
        const char16_t* label = names_[size_t(i)].data();
        if (waiting_[size_t(i)]) {
            // The prompt toggles after just over 30 time units (0.3 / 0.01).
            blinkTimer_ += kBlinkStep * t;
            if (blinkTimer_ > kBlinkPeriod) {
                blinkTimer_ = 0.0;
                blinkOn_ = !blinkOn_;
            }
            label = !blinkOn_ ? u"" : (i >= kFirstControllerSlot ? pressButtonText_.data() : pressKeyText_.data());
        }
        if (font_) font_->DrawText(label, x + 128 + offsetX, y + 130 + offset + offsetY, scale, 0, 1, colour);
    }
}
