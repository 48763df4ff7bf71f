// The level preview's miniature art: 10-pixel cells of every world and the animated hero and exit.
#include "art/catalog.h"
#include "art/figure.h"
#include "art/objects.h"
#include "art/terrain.h"
#include "art/worlds.h"

#include <cmath>
#include <string>

namespace art {

namespace {

// Registers the level preview's pictures with the catalog, each as a path, a size and a lambda
// that draws in a cell of kMini pixels. AddPreview first adds the pictures shared by the worlds,
// then runs over the three worlds and takes colours from their palettes. The block pictures hold
// sixteen cells side by side, one for each result of VariantSides, and MiniBlock draws one cell
// from its origin. The world lambdas keep a pointer into World's static table, which stays valid
// however late they run.
constexpr int kMini = 10;

// Small pictures are read from their colour, so each is one clear shape.
void MiniGem(cairo_t* cr, int k) {
    cairo_translate(cr, 5, 5);
    DrawGem(cr, Gem(k), 4.6, 0.3);
}

// At ten pixels a brick pattern is noise: a flat block with one joint line, lit on its open sides.
void MiniBlock(cairo_t* cr, const WorldStyle& w, BlockKind kind, Sides s) {
    // Brick2 would fall to the plain brick colour here; AddPreview asks only for Brick and
    // Concrete.
    const Color base = kind == BlockKind::Concrete ? w.concrete : w.brick;
    cairo_rectangle(cr, 0, 0, kMini, kMini);
    FillWith(cr, base);
    if (kind == BlockKind::Concrete) {
        Circle(cr, 5, 5, 1.2);
        FillWith(cr, w.concreteEdge);
    } else {
        Line(cr, 0, 5, kMini, 5, w.brickMortar.Alpha(0.8), 1);
        Line(cr, 5, 0, 5, 5, w.brickMortar.Alpha(0.8), 1);
    }
    // A true side touches another block and gets no edge, so joined blocks read as one mass. The
    // half-pixel offset makes a line of width 1 fill exactly the outermost row or column instead
    // of blurring over two.
    if (!s.up) Line(cr, 0, 0.5, kMini, 0.5, kWhite.Alpha(0.6), 1);
    if (!s.left) Line(cr, 0.5, 0, 0.5, kMini, kWhite.Alpha(0.45), 1);
    if (!s.down) Line(cr, 0, kMini - 0.5, kMini, kMini - 0.5, kBlack.Alpha(0.5), 1);
    if (!s.right) Line(cr, kMini - 0.5, 0, kMini - 0.5, kMini, kBlack.Alpha(0.5), 1);
}

}  // namespace

void AddPreview(Catalog& c) {
    const std::string common = "data\\menu\\previewworlds\\common\\";
    c.Texture(common + "bomb.dds", Subject::Preview, kMini, kMini, [](cairo_t* cr, int, int) {
        cairo_translate(cr, 5, 5.5);
        DrawBomb(cr, 0.38, 0.8);
    });
    c.Texture(common + "fakehero.dds", Subject::Preview, kMini, kMini, [](cairo_t* cr, int, int) {
        Circle(cr, 5, 3, 2.2);
        FillWith(cr, DecoyLook().accent);
        RoundRect(cr, 2.8, 4.5, 4.4, 5.5, 1.2);
        FillWith(cr, DecoyLook().body);
    });
    c.Texture(common + "trap.dds", Subject::Preview, kMini, kMini, [](cairo_t* cr, int, int) {
        cairo_translate(cr, 5, 6);
        DrawTrap(cr, 0.38, 1);
    });
    // The start marker: the hero's colours, bobbing.
    c.Strip(common + "hero.dds", Subject::Preview, kMini, kMini, 4, [](cairo_t* cr, int i, int n) {
        // With four frames the offset runs 0, 0.8, 0, -0.8, and a fifth would be 0 again, so the
        // loop closes without a jump.
        double bob = std::sin(2 * kPi * i / n) * 0.8;
        RoundRect(cr, 2.5, 4.5 + bob, 5, 5.5, 1.2);
        FillOutlined(cr, HeroLook().body, kInk, 0.6);
        // The head comes after the body because they overlap: it reaches down to 5.3 while the
        // body starts at 4.5, both moved by the same bob.
        Circle(cr, 5, 3 + bob, 2.3);
        FillOutlined(cr, HeroLook().accent, kInk, 0.6);
    });
    c.Strip(common + "exit.dds", Subject::Preview, kMini, kMini, 4, [](cairo_t* cr, int i, int n) {
        // Over four frames this is 0.5, 1, 0.5, 0, which makes the light's alpha 0.75, 1, 0.75,
        // 0.5, so it dims but does not go out.
        double a = 0.5 + 0.5 * std::sin(2 * kPi * i / n);
        RoundRect(cr, 1.5, 0.5, 7, 9.5, 3);
        FillOutlined(cr, Hex(0x140E1C), Hex(0xF2C230), 1);
        SoftDot(cr, 5, 6, 3.5, Hex(0xFFF0A0).Alpha(0.5 + 0.5 * a));
    });
    for (int wi = 0; wi < 3; ++wi) {
        const WorldStyle* w = &World(wi);
        const std::string dir = std::string("data\\menu\\previewworlds\\") + w->folder + "\\";
        for (BlockKind kind : {BlockKind::Brick, BlockKind::Concrete}) {
            c.Texture(dir + (kind == BlockKind::Brick ? "block1.tga" : "concrete.tga"), Subject::Preview, 16 * kMini, kMini,
                      [w, kind](cairo_t* cr, int, int) {
                          for (int v = 0; v < 16; ++v) {
                              cairo_save(cr);
                              // Save and restore around each cell keep the shifts from adding up:
                              // cell 3 starts at x = 30.
                              cairo_translate(cr, v * kMini, 0);
                              MiniBlock(cr, *w, kind, VariantSides(v));
                              cairo_restore(cr);
                          }
                      });
        }
        c.Texture(dir + "ice.tga", Subject::Preview, kMini, kMini, [](cairo_t* cr, int, int) {
            cairo_rectangle(cr, 0, 0, kMini, kMini);
            FillWith(cr, Hex(0xBFEFFF, 0.45));
            Line(cr, 2, 8, 8, 2, kWhite.Alpha(0.9), 1.2);
        });
        c.Texture(dir + "ladder.tga", Subject::Preview, kMini, kMini, [w](cairo_t* cr, int, int) {
            // The rails run the full height and the rungs sit 5 apart, with the next cell's first
            // at 12.5, so stacked cells form one even ladder.
            for (double x : {2.5, 7.5}) Line(cr, x, 0, x, kMini, w->ladder.Lighter(0.2), 1.4);
            for (double y : {2.5, 7.5}) Line(cr, 2.5, y, 7.5, y, w->ladder.Lighter(0.2), 1.1);
        });
        c.Texture(dir + "hbar.tga", Subject::Preview, kMini, kMini,
                  [w](cairo_t* cr, int, int) { Line(cr, 0, 2, kMini, 2, w->bar.Lighter(0.2), 1.6); });
        c.Texture(dir + "teleport.tga", Subject::Preview, kMini, kMini, [](cairo_t* cr, int, int) {
            Ellipse(cr, 5, 7.5, 4.5, 2);
            FillOutlined(cr, Hex(0x4FC0FF), kInk, 0.6);
            SoftDot(cr, 5, 4, 4, Hex(0xBFF0FF, 0.7));
        });
        const Color keyMetal = wi == 0 ? Hex(0xF2C230) : wi == 1 ? Hex(0x4FD08A) : Hex(0xBFE6FF);
        c.Texture(dir + "key.dds", Subject::Preview, kMini, kMini, [keyMetal](cairo_t* cr, int, int) {
            cairo_translate(cr, 5, 5);
            DrawKey(cr, keyMetal, 0.36);
        });
        // The same k, from 1 to 6, names the file and picks the gem, and is captured by value
        // because the loop moves on.
        for (int k = 1; k <= 6; ++k)
            c.Texture(dir + "gem" + std::to_string(k) + ".tga", Subject::Preview, kMini, kMini,
                      [k](cairo_t* cr, int, int) { MiniGem(cr, k); });
    }
}

}  // namespace art
