// A level exit: code 9 shows once no gem is left, code 10 opens when the key sets its trigger.
#pragma once

#include "game/object/game_object.h"

// The appearing field means "opened" here.
class Exit : public GameObject {
public:
    Exit(double x, double y, int code);
    ~Exit() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    AnimDesc appearAnim;
    AnimDesc standAnim;
    AnimDesc closedAnim;
    AnimDesc openAnim;
    AnimDesc glowAnim;
    uint8_t trigger = 0;
    int revealState = 0;
    double glowSize = 0.0;
};
