// The in-game panels (pause, help, level completed, game over, tutorial, the level map's frame)
// and the wobbling appear and shrinking close they share.
#pragma once

#include "engine/drawable/drawable.h"
#include "engine/resources/records.h"

class PanelAnimation : public Drawable {
public:
    // Scale 0, alpha 0, not closing, selection 0, then the three values; shown is kept.
    void StartAppear(double speed, double amplitude, double phase);
    void BeginOpen() { StartAppear(15.0, 1.0, 5.0); }
    // Shrinks and fades from wherever the panel stands.
    void BeginClose();
    // One step of UiFrameTime.
    void UpdateAnimation();
    // Every field back to 0, as at a level start.
    void ResetAnimation();

    double scale = 0.0;  // exactly 1.0 at rest
    double alpha = 0.0;  // 0..255
    double speed = 0.0;  // alpha per time unit
    double amplitude = 0.0;
    double phase = 0.0;
    int closing = 0;
    int shown = 0;      // the opening has come to rest
    int selection = 0;  // the pause panel's keyboard selection, 0..4

protected:
    // Centred at (x, y) at the panel's scale and alpha; filtered only while not at rest.
    void DrawScaled(const TextureRecord& record, double x, double y);
};

// The wobble of the animation: the constants as the game has always used them, not pi.
double PanelWobble(double phase);

class Panel : public PanelAnimation {
public:
    explicit Panel(const char* path);
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    void Draw(double x, double y);
    TextureRecord picture;
};

class TutorialPanel : public PanelAnimation {
public:
    explicit TutorialPanel(const char* framePath);
    ~TutorialPanel();
    TutorialPanel(const TutorialPanel&) = delete;
    TutorialPanel& operator=(const TutorialPanel&) = delete;
    // The frame, then the picture over it, both centred at (x, y).
    void Draw(TextureRecord picture, double x, double y);
    TextureRecord frame;
};

class LevelPreviewPanel : public PanelAnimation {
public:
    LevelPreviewPanel(const char* backPath, const char* frontPath);
    ~LevelPreviewPanel();
    LevelPreviewPanel(const LevelPreviewPanel&) = delete;
    LevelPreviewPanel& operator=(const LevelPreviewPanel&) = delete;
    // The first picture centred at (x, y), the second at (x - 7, y).
    void Draw(double x, double y);
    TextureRecord back;
    TextureRecord front;
};
