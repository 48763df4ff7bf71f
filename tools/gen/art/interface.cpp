// The in-game interface: status bars, pause, help, result panels and the tutorial cards.
#include "art/catalog.h"
#include "art/figure.h"
#include "art/objects.h"
#include "art/terrain.h"
#include "art/worlds.h"

#include <cmath>
#include <string>

namespace art {

namespace {

// AddInterface registers the pictures with the catalog as a path, a size and a callback, and the
// callback paints the picture through Cairo. Status bars build on Slot and Label, the panels on
// PanelFrame, and the tutorial cards on small scenes made of blocks, figures and objects.
// Backgrounds go down first, since later paint covers earlier paint. Where pictures share a
// drawing function, the world index, card number or texts that set them apart come from the
// callback.
const Color kPanelFace = Hex(0x2A2440, 0.94);
const Color kPanelRim = Hex(0xC8A84A);
const Color kTitle = Hex(0xFFE08A);
const Color kBody = Hex(0xF0ECF8);

// The outer edge is inset by 3 because its 4-wide rim straddles the path: 2 of it fall outside,
// which leaves 1 pixel to the border of the picture. Both gradient stops take their alpha from the
// face itself, so the panel is equally translucent from top to bottom.
void PanelFrame(cairo_t* cr, double w, double h, const Color& face, const Color& rim) {
    RoundRect(cr, 3, 3, w - 6, h - 6, 18);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    Color top = face.Lighter(0.12), bottom = face.Darker(0.2);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, face.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, face.a);
    cairo_set_source(cr, p);
    // The path is kept for the rim stroke below. Destroying the pattern only drops this function's
    // reference; Cairo holds its own while the pattern is the source.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokeWith(cr, rim, 4);
    RoundRect(cr, 10, 10, w - 20, h - 20, 12);
    StrokeWith(cr, rim.Alpha(0.4), 1.5);
}

void Slot(cairo_t* cr, double x, double y, double w, double h, const Color& rim) {
    RoundRect(cr, x, y, w, h, 8);
    FillOutlined(cr, Hex(0x0E0C18, 0.85), rim, 2);
}

void Label(cairo_t* cr, const char* text, double x, double y, const Color& c) { TextCentred(cr, text, x, y, 8, c); }

void DrawStatusPanel(cairo_t* cr, int wi) {
    // Numbers are written by the game at level (80, 34), gems (205, 32), score (400, 28),
    // lives (593, 34) and the held item at (718, 27) of the bar; the slots frame those places.
    const WorldStyle& w = World(wi);
    cairo_rectangle(cr, 0, 4, 832, 60);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 64);
    Color top = w.concrete.Lighter(0.1), bottom = w.concreteEdge;
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Line(cr, 0, 5, 832, 5, w.accent, 3);
    for (int x = 0; x < 832; x += 64) {  // rivets mark the pieces
        Circle(cr, x + 6, 58, 1.5);
        FillWith(cr, w.accent.Alpha(0.6));
    }
    Slot(cr, 30, 14, 110, 44, w.accent);
    Label(cr, "LEVEL", 54, 21, w.accent);  // tucked into the corner, clear of the number
    Slot(cr, 150, 14, 120, 44, w.accent);
    cairo_save(cr);
    cairo_translate(cr, 170, 36);
    // Each world shows another gem beside the count: indices 0, 1 and 2 pick gems 1, 3 and 5,
    // which are round, diamond and hexagon. With radius 9 around x 170 it ends near 179, left of
    // the number at 205.
    DrawGem(cr, Gem(1 + wi * 2), 9, 0.3);
    cairo_restore(cr);
    Slot(cr, 300, 12, 220, 46, w.accent);
    Label(cr, "SCORE", 330, 19, w.accent);
    Slot(cr, 540, 14, 110, 44, w.accent);
    cairo_move_to(cr, 562, 44);  // a heart for the lives
    cairo_curve_to(cr, 550, 36, 554, 26, 562, 32);
    cairo_curve_to(cr, 570, 26, 574, 36, 562, 44);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xF0304A), kInk, 1.2);
    Slot(cr, 692, 6, 54, 54, w.accent);
    Label(cr, "ITEM", 770, 33, w.accent.Alpha(0.8));
}

// Both texts are centred on half the width, so they follow the panel's size. A null line leaves
// the title alone, as the pause panel does to keep room for its buttons.
void DrawPanel(cairo_t* cr, int w, int h, const char* title, const char* line) {
    PanelFrame(cr, w, h, kPanelFace, kPanelRim);
    TextCentred(cr, title, w / 2.0, 46, 28, kTitle, true, &kInk);
    if (line) TextCentred(cr, line, w / 2.0, 84, 14, kBody.Alpha(0.85), false);
}

// The text ends at row 340 of 440. With the panel centred at y 268 its top is at 48, so the last
// line falls at 388 on screen, above the OK button at 450.
void DrawHelp(cairo_t* cr, int w, int h) {
    PanelFrame(cr, w, h, kPanelFace, kPanelRim);
    TextCentred(cr, "HOW TO PLAY", w / 2.0, 44, 28, kTitle, true, &kInk);
    const char* lines[] = {"Take every gem in the level.", "Then the exit appears: walk into it.",
                           "Run, climb ladders and hang on bars.", "Dig a hole in the bricks beside you:",
                           "monsters fall in and get stuck.", "Holes fill up again after a while.",
                           "Keys open locked exits; traps catch,", "bombs blast, and the golden decoy lures.",
                           "Esc pauses the game."};
    // The count must match the array: nine lines run from row 100 to row 100 + 8 * 30 = 340.
    for (int k = 0; k < 9; ++k) TextCentred(cr, lines[k], w / 2.0, 100 + k * 30, 17, kBody, false);
}

// Paints backdrop, scene and caption in that order; the switch draws the scene and also picks the
// caption text. Cards 1 to 5 have their own case, and 6 or any other number gets the exit scene.
void DrawTutorialCard(cairo_t* cr, int w, int h, int k) {
    // A small scene on a world-1 backdrop with one line of advice beneath.
    const WorldStyle& wd = World(0);
    RoundRect(cr, 0, 0, w, h, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, wd.skyTop.r, wd.skyTop.g, wd.skyTop.b);
    cairo_pattern_add_color_stop_rgb(p, 1, wd.skyBottom.r, wd.skyBottom.g, wd.skyBottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const double ground = 134;  // the floor clears the caption strip
    // Lays tiles 40 apart for the columns from `from` up to but not including `to`; columns 0 to 6
    // span 4 to 284 of the 288-wide card. The last two flags tell whether the run goes on to the
    // left and right, so its end tiles count as open on their outer side.
    auto floor = [&](int from, int to) {
        for (int c = from; c < to; ++c) {
            cairo_save(cr);
            cairo_translate(cr, 4 + c * 40, ground);
            Sides s{false, false, c > from, c < to - 1};
            DrawBlock(cr, wd, BlockKind::Brick, s, c);
            cairo_restore(cr);
        }
    };
    // Moves the figure's frame so that its centre line falls on x and its ground line on feet;
    // callers can then place it by the spot it stands on.
    auto hero = [&](double x, double feet, const Pose& pose) {
        cairo_save(cr);
        cairo_translate(cr, x - kFrameCentre, feet - kGroundY);
        DrawFigure(cr, HeroLook(), pose);
        cairo_restore(cr);
    };
    const char* text = "";
    switch (k) {
        case 1:
            floor(0, 7);
            hero(100, ground, RunPose(0.25));
            Line(cr, 150, 104, 200, 104, kInk, 6);
            Polygon(cr, 206, 104, 10, 3, 0);
            FillOutlined(cr, kTitle, kInk, 2);
            text = "Run with the arrow keys";
            break;
        case 2: {
            floor(0, 7);
            // Three pieces 40 apart start at 14, so the last one ends at 14 + 3 * 40 = 134, the
            // ground line.
            for (int r = 0; r < 3; ++r) {
                cairo_save(cr);
                cairo_translate(cr, 84, 14 + r * 40);
                DrawLadder(cr, wd);
                cairo_restore(cr);
            }
            for (int c = 0; c < 3; ++c) {
                cairo_save(cr);
                cairo_translate(cr, 164 + c * 40, 54);
                DrawBar(cr, wd);
                cairo_restore(cr);
            }
            hero(104, 100, LadderPose(0.25, true));
            hero(204, 94, HangPose(0.25, true));  // hands on the rod at y 60
            text = "Climb ladders, hang on bars";
            break;
        }
        case 3: {
            // Leaving out column 3 opens a hole from x 124 to 164, where the mummy is then drawn.
            floor(0, 3);
            floor(4, 7);
            Pose p = StandPose(0);
            p.pick = true;
            p.armNear = {1.0, 0.3};
            p.pickAngle = 0.6;
            hero(104, ground, p);
            cairo_save(cr);
            cairo_translate(cr, 122, ground - 14);
            cairo_scale(cr, 0.8, 0.8);
            DrawFigure(cr, MummyLook(), FallPose(0.3));
            cairo_restore(cr);
            text = "Dig holes to trap monsters";
            break;
        }
        case 4:
            floor(0, 7);
            for (int g = 1; g <= 6; ++g) {
                cairo_save(cr);
                cairo_translate(cr, 34 + (g - 1) * 45, 104);
                DrawGem(cr, Gem(g), 13, 0.3);
                cairo_restore(cr);
            }
            text = "Take every gem in the level";
            break;
        case 5: {
            floor(0, 7);
            cairo_save(cr);
            cairo_translate(cr, 50, 104);
            DrawKey(cr, Hex(0xF2C230), 1.6);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, 120, 120);
            DrawTrap(cr, 1.6, 1);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, 180, 106);
            DrawBomb(cr, 1.5, 1);
            cairo_restore(cr);
            cairo_save(cr);
            // Placed by hand with the same offsets as hero, because that helper draws only the
            // hero's look.
            cairo_translate(cr, 240 - kFrameCentre, ground - kGroundY);
            DrawFigure(cr, DecoyLook(), StandPose(0));
            cairo_restore(cr);
            text = "Key, trap, bomb, decoy: use them";
            break;
        }
        default: {
            floor(0, 7);
            cairo_save(cr);
            // The arch ends at 12 + 52 = 64 inside its frame, so lifting the frame by 64 stands it
            // on the ground.
            cairo_translate(cr, 200, ground - 64);
            RoundRect(cr, 14, 12, 36, 52, 18);
            FillOutlined(cr, Hex(0x140E1C), kPanelRim, 3);
            SoftDot(cr, 32, 44, 24, Hex(0xFFF0A0, 0.9));
            cairo_restore(cr);
            hero(120, ground, RunPose(0.5));
            text = "Then walk into the open exit";
            break;
        }
    }
    // On a 224-high card the strip covers rows 178 to 216, and the caption is centred in it at
    // 197.
    RoundRect(cr, 8, h - 46, w - 16, 38, 8);
    FillWith(cr, Hex(0x000000, 0.55));
    TextCentred(cr, text, w / 2.0, h - 27, 13, kBody);
}

}  // namespace

void AddInterface(Catalog& c) {
    const std::string dir = "Data\\Game\\Interface\\";
    const char* panels[3] = {"StatusPanel.dds", "StatusPanel2.dds", "StatusPanel3.dds"};
    for (int wi = 0; wi < 3; ++wi)
        c.Texture(dir + panels[wi], Subject::Interface, 832, 64, [wi](cairo_t* cr, int, int) { DrawStatusPanel(cr, wi); });
    c.Texture(dir + "NoItems.dds", Subject::Interface, 32, 32, [](cairo_t* cr, int, int) {
        Circle(cr, 16, 16, 10);
        StrokeWith(cr, Hex(0xFFFFFF, 0.35), 2.5);
        Line(cr, 9, 23, 23, 9, Hex(0xFFFFFF, 0.35), 2.5);
    });
    // Panels are drawn centred at (400, 268). The pause buttons sit at 220..340, the help OK button
    // at 450, the "press any key" line at 335 (completed) and 330 (game over): the panels reach past them.
    c.Texture(dir + "Panel_Esc.dds", Subject::Interface, 360, 300,
              [](cairo_t* cr, int w, int h) { DrawPanel(cr, w, h, "PAUSED", nullptr); });
    c.Texture(dir + "Panel_Help.dds", Subject::Interface, 600, 440, [](cairo_t* cr, int w, int h) { DrawHelp(cr, w, h); });
    // Centred at y 268, a height of 220 covers 158 to 378, so the prompt at 335 lands inside at
    // panel row 177, below the subtitle at 84.
    c.Texture(dir + "Panel_LC.dds", Subject::Interface, 440, 220,
              [](cairo_t* cr, int w, int h) { DrawPanel(cr, w, h, "LEVEL COMPLETE", "Well dug!"); });
    c.Texture(dir + "Panel_GO.dds", Subject::Interface, 440, 220,
              [](cairo_t* cr, int w, int h) { DrawPanel(cr, w, h, "GAME OVER", "The monsters won this time."); });
    // 32 larger than a card in both directions, which leaves a 16-pixel border when a card is
    // centred on it.
    c.Texture(dir + "Tutorials\\Panel_Tutorial.dds", Subject::Interface, 320, 256,
              [](cairo_t* cr, int w, int h) { PanelFrame(cr, w, h, kPanelFace, kPanelRim); });
    for (int k = 1; k <= 6; ++k)
        c.Texture(dir + "Tutorials\\Tutorial" + std::to_string(k) + ".dds", Subject::Interface, 288, 224,
                  [k](cairo_t* cr, int w, int h) { DrawTutorialCard(cr, w, h, k); });
}

}  // namespace art
