// The rolling counter: characters that changed since the previous snapshot roll in from the bottom
// of their cell while the old ones shrink towards the top.
#include "engine/font/bitmap_font.h"

#include "engine/core/timer.h"

#include <algorithm>

// Draws a text whose changed characters roll from the older of two snapshots to the newer. With
// fewer than two snapshots it draws the given text plainly and stores it. With two, the glyphs
// come from the snapshots, and the given text sets only the number of characters and the centring.
// Progress then grows with each call until the older snapshot is dropped.
void BitmapFont::DrawCounterText(std::u16string_view text, double x, double y, CounterTextState* state,
                                 double scale, int bilinear, int centre, uint32_t colour) {
    if (!state) return;
    if (centre) x -= GetTextWidth(scale, text) / 2.0;
    double pen = 0.0;
    auto cellOf = [this](const std::u16string& snapshot, size_t i) {
        // A position past the end of a shorter snapshot has no glyph, so a newly added digit rolls
        // in with nothing going out.
        return i < snapshot.size() ? FindGlyph(snapshot[i]) : kNoGlyph;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        auto& shots = state->snapshots;
        if (shots.size() < 2) {
            const int cell = FindGlyph(text[i]);
            if (cell == kNoGlyph) continue;
            const int a = AdvanceAt(cell);
            DrawCell(cell, x + scale * (pen + a / 2.0), y, scale, bilinear, colour, nullptr);
            pen += a;
            shots.emplace_back(text);
            continue;
        }
        const int now = cellOf(shots[shots.size() - 1], i);
        const int before = cellOf(shots[shots.size() - 2], i);
        if (now == kNoGlyph) continue;
        const int a = AdvanceAt(now);
        const double centreX = x + scale * (pen + a / 2.0);
        if (now == before) {
            DrawCell(now, centreX, y, scale, bilinear, colour, nullptr);
        } else {
            // Corners in drawing order: top left, top right, bottom right, bottom left (y up).
            const float rise = float((1.0 - state->progress) * metrics_.cellHeight);
            // For a cell height of 32 and progress 0.25, the new glyph's top drops by 24 and the
            // old one's bottom rises by 8, so the two meet without overlapping.
            const float incoming[8] = {0, -rise, 0, -rise, 0, 0, 0, 0};
            DrawCell(now, centreX, y, scale, bilinear, colour, incoming);
            if (before != kNoGlyph) {
                const float fall = float(state->progress * metrics_.cellHeight);
                const float outgoing[8] = {0, 0, 0, 0, 0, fall, 0, fall};
                DrawCell(before, centreX, y, scale, bilinear, colour, outgoing);
            }
        }
        pen += a;
    }
    if (state->snapshots.size() >= 2) {
        if (state->progress < 1.0) {
            state->progress = std::min(state->progress + GameFrameTime * state->speed, 1.0);
        } else {
            // Reached one call after progress hits 1, so the finished roll is drawn once. The
            // snapshot kept is the start of the next roll.
            state->snapshots.erase(state->snapshots.begin());
            state->progress = 0.0;
        }
    }
}
