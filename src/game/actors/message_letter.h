// A letter of a flying hint message, and a message waiting for its turn.
#pragma once

#include "engine/effects/trail.h"
#include "engine/font/bitmap_font.h"
#include "game/object/game_object.h"

#include <string>

// Drops into its place with a fading trail, bounces to rest, drifts up while the message is held,
// then bursts away spinning and growing. Positions are screen pixels: letters ignore the camera.
class MessageLetter : public GameObject {
public:
    // `angleBase` in degrees sets the direction of the flight off the screen.
    MessageLetter(const GlyphQuad& glyph, double startX, int holdTime, int angleBase);
    ~MessageLetter() override = default;

    int Init() override { return 0; }
    void Update() override;
    // The scene draws letters with the message font's page instead.
    void Draw() override {}
    void Draw(const TextureRecord& page);
    // The flight's horizontal speed toward 0.
    void DampSpeedX();

    double holdTimer = 0.0;
    int holdTime = 0;
    double homeX = 0.0;
    double homeY = 0.0;
    double x = 0.0;
    double letterY = 0.0;
    double stepX = 0.0;
    double angle = 0.0;  // radians
    double spin = 0.0;   // radians per time unit while flying off
    double alpha = 255.0;
    double scale = 1.0;
    double scaleSpeed = 0.0;
    GlyphQuad glyph;
    double flyVx = 0.0;
    double flyVy = 0.0;
    double flyAcceleration = 0.25;
    uint8_t approaching = 0;
    uint8_t dropping = 0;
    uint8_t flying = 0;
    uint8_t soundPlayed = 0;  // set when the letter is not the one that plays the burst sound
    uint8_t holding = 0;      // set by the scene once the whole message has settled
    Trail trail;
};

// A message asked for while another is flying.
struct PendingMessage {
    PendingMessage(std::u16string text, double x, double y) : text(std::move(text)), x(x), y(y) {}
    std::u16string text;
    double x = 0.0;
    double y = 0.0;
};
