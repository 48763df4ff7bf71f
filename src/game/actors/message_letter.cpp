// The message letter's construction; its flight and drawing come later.
#include "game/actors/message_letter.h"

MessageLetter::MessageLetter(const GlyphQuad& g, double startX, int hold, int) : holdTime(hold), glyph(g) {
    homeX = g.x;
    homeY = g.y;
    x = startX;
}

void MessageLetter::Draw(const TextureRecord&) {}
