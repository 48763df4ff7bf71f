// The frame clock and the time units every motion is measured in (one unit = one 85 Hz frame).
#pragma once

#include <cstdint>

struct Timer {
    uint32_t now = 0;
    uint32_t last = 0;  // 0: never updated
    double elapsed = 0.0;
    uint32_t windowStart = 0;
    uint32_t frameCount = 0;
    double framesPerSecond = 0.0;

    // Publishes GameFrameTime and UiFrameTime for the time since the last update.
    void Update();
    // Counts one frame; returns the frames per second of the last full second (0 before it).
    double CountFrame();
};

// Shared frame times and the switches that pause or slow them.
extern Timer FrameTimer;
extern double GameFrameTime;
extern double UiFrameTime;
extern double StepTime;
extern int GamePaused;
extern int GameSlowMotion;
extern int UiSlowMotion;
