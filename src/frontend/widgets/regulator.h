// A horizontal slider whose knob is a menu surface; the value is the knob's x in pixels.
#pragma once

class MenuSurface;

class Regulator {
public:
    Regulator() = default;

    // Sets every member; not dragging, grab offset 0. The knob stays owned by the caller.
    void Init(int value, int knobY, int min, int max, MenuSurface* knob, int left, int top, int right, int bottom);
    // Moves the knob to (x + value, y + knobY) and draws it there.
    void Draw(int x, int y);
    // A point strictly inside the grab rectangle around (value, knobY) starts a drag.
    bool HitTest(int px, int py);
    // 0..100 over min..max; a range of zero width reads as 0.
    int GetPercent() const;
    // Values outside 0..100 are ignored.
    void SetPercent(int percent);

    bool dragging = false;
    MenuSurface* knob = nullptr;
    int grabOffset = 0;  // pointer x minus value at the grab
    int grabLeft = 0;    // the knob's sensitive area relative to (value, knobY)
    int grabTop = 0;
    int grabRight = 0;
    int grabBottom = 0;
    int value = 0;
    int knobY = 0;
    int min = 0;
    int max = 0;
};
