// The logo screens shown once at start-up, read from "data\config\logo.ini".
#pragma once

#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"

#include <vector>

inline constexpr int kLogoSlotCount = 30;
inline constexpr int kEmptyLogoScreen = -10000;
// Screens are numbered from 0; every screen up to the last one used costs a pause, so a damaged
// file cannot keep the game in black pauses for long.
inline constexpr int kLastLogoScreen = kLogoSlotCount - 1;
// A hold longer than this is cut to it.
inline constexpr double kMaxLogoHoldSeconds = 60.0;
// A fade that has not finished after this long on the clock ends at its target.
inline constexpr uint32_t kMaxLogoFadeMs = 10000;
inline constexpr int kMaxLogoFadeFrames = 5000;

struct LogoSlot {
    TextureRecord texture;
    int x = 0;
    int y = 0;
    double holdSeconds = 0.0;
    int screen = kEmptyLogoScreen;
};

class LogoScreen : public Drawable {
public:
    LogoScreen() = default;
    ~LogoScreen();
    LogoScreen(const LogoScreen&) = delete;
    LogoScreen& operator=(const LogoScreen&) = delete;

    void ReadConfig();
    void Run();
    // True when at least one logo belongs to the screen.
    bool DrawScreen(int screen, double alpha);
    // The screen's hold time in whole milliseconds (that of its first slot), 0 without logos.
    int GetHoldTime(int screen) const;
    // True when a key or mouse button 0 or 1 is down; waiting messages are then thrown away,
    // except those that close the window or change its activation.
    bool AnyInput();

    const LogoSlot& Slot(int index) const { return slots_[index]; }
    bool Centred() const { return centred_; }
    double AppearSpeed() const { return appearSpeed_; }
    double DisappearSpeed() const { return disappearSpeed_; }

private:
    // Fades towards `target`; false when the screen has no logos. `skipped` is set by input.
    bool Fade(int screen, double& alpha, double speed, double target, bool& skipped);
    bool AnyLaterScreen(int screen) const;

    LogoSlot slots_[kLogoSlotCount];
    bool centred_ = false;
    double appearSpeed_ = 0.0;
    double disappearSpeed_ = 0.0;
    Timer fadeTimer_;
    std::vector<TextureRecord*> loaded_;
};
