// A bonus on a bonus spot: kind 0 an extra life, kinds 1 to 9 score.
#pragma once

#include "game/object/game_object.h"

#include <array>

// The appearing field means "takeable" here.
class Bonus : public GameObject {
public:
    Bonus(double x, double groundY, double verticalSpeed, int height, int appearDelay, int kind);
    ~Bonus() override = default;

    int Init() override;
    void Update() override;
    void Draw() override;

    double x = 0.0;
    double drawY = 0.0;
    double size = 0.5;
    AnimDesc lifeAnim;
    std::array<AnimDesc, 9> scoreAnims{};
    double lifetime = 0.0;
    double appearDelay = 0.0;
    int appearEffectShown = 0;
    AnimDesc glowAnim;
    double glowAngle = 0.0;
};
