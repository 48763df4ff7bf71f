// The volume slider: grabbing the knob and converting its place to a percent and back.
#include "frontend/widgets/regulator.h"

#include "frontend/widgets/menu_surface.h"

void Regulator::Init(int value_, int knobY_, int min_, int max_, MenuSurface* knob_, int left, int top, int right,
                     int bottom) {
    value = value_;
    knobY = knobY_;
    min = min_;
    max = max_;
    knob = knob_;
    grabLeft = left;
    grabTop = top;
    grabRight = right;
    grabBottom = bottom;
    dragging = false;
    grabOffset = 0;
}

void Regulator::Draw(int x, int y) {
    if (!knob) return;
    knob->posX = x + value;
    knob->posY = y + knobY;
    knob->Draw(0, 0);
}

bool Regulator::HitTest(int px, int py) {
    if (value + grabLeft < px && px < value + grabRight && knobY + grabTop < py && py < knobY + grabBottom) {
        grabOffset = px - value;
        dragging = true;
        return true;
    }
    return false;
}

int Regulator::GetPercent() const {
    // A damaged layout can give both ends the same place; such a slider reads as empty.
    if (max == min) return 0;
    return int(double(value - min) * 100.0 / double(max - min));
}

void Regulator::SetPercent(int percent) {
    if (percent < 0 || percent > 100) return;
    value = int(min + double(max - min) * percent * 0.01);
}
