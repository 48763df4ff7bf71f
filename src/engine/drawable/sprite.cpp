// The sine and cosine tables every game object turns with.
#include "engine/drawable/sprite.h"

#include <cmath>

float SinTable[360];
float CosTable[360];

Sprite::Sprite() {
    // pi as the game has always used it, so angles keep their exact values.
    for (int i = 0; i < 360; ++i) {
        const long double angle = (long double)i * 3.14159L * (1.0L / 180.0L);
        CosTable[i] = float(std::cos(angle));
        SinTable[i] = float(std::sin(angle));
    }
    CosTable[90] = 0.0f;
    CosTable[270] = 0.0f;
    SinTable[180] = 0.0f;
}
