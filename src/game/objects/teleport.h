// The teleport pads: entrances (codes 12 to 26) and exits (27 to 41), drawn raised by their
// height.
#pragma once

#include "game/object/game_object.h"
#include "game/resources/descriptors.h"

// Declares pads that stand until working is set, play their work animation once and stand again.
// The base class does all of this; the two derived classes only choose the descriptor and the name
// for the height report.
class TeleportPad : public GameObject {
public:
    TeleportPad(double x, double y, int code, const TeleportDescriptor& config, const char* heightName);
    ~TeleportPad() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    AnimDesc standAnim;
    AnimDesc workAnim;
    uint8_t working = 0;

private:
    // Kept by reference because Draw reads the strips from it, so the descriptor must outlive the
    // pad.
    const TeleportDescriptor& config_;
};

class TeleportIn : public TeleportPad {
public:
    TeleportIn(double x, double y, int code) : TeleportPad(x, y, code, TeleportInConfig, "TPortIn Height") {}
};

class TeleportOut : public TeleportPad {
public:
    TeleportOut(double x, double y, int code) : TeleportPad(x, y, code, TeleportOutConfig, "TPortOut Height") {}
};
