// The pointer, the button glow and the two panels behind the level map, in the interface's style.
#include "art/catalog.h"
#include "art/paint.h"

#include <string>

namespace art {

namespace {

const Color kFace = Hex(0x2A2440, 0.94);
const Color kRim = Hex(0xC8A84A);
const Color kWell = Hex(0x0E0C18, 0.9);

void Rimmed(cairo_t* cr, double x, double y, double w, double h, double r, const Color& face, const Color& rim,
            double width) {
    RoundRect(cr, x, y, w, h, r);
    FillOutlined(cr, face, rim, width);
}

}  // namespace

void AddWidgets(Catalog& c) {
    // An arrow whose tip is the frame's top-left pixel: the game places the frame's corner at the pointer.
    c.Strip("Data\\Menu\\Cursor.dds", Subject::Interface, 32, 32, 1, [](cairo_t* cr, int, int) {
        cairo_move_to(cr, 1.5, 1.5);
        cairo_line_to(cr, 1.5, 24);
        cairo_line_to(cr, 7.5, 18.5);
        cairo_line_to(cr, 12, 28);
        cairo_line_to(cr, 16, 26);
        cairo_line_to(cr, 11.5, 17);
        cairo_line_to(cr, 19.5, 17);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xFFE08A), kInk, 1.6);
    });
    // Drawn brightening the letters under it, one every 15 pixels along a button: a soft band.
    c.Texture("data\\menu\\fonts\\button_font_glow.dds", Subject::Interface, 32, 40,
              [](cairo_t* cr, int w, int h) {
                  cairo_save(cr);
                  cairo_translate(cr, w / 2.0, h / 2.0);
                  cairo_scale(cr, 1.0, double(h) / w);
                  SoftDot(cr, 0, 0, w / 2.0, Hex(0xFFF4C0, 0.8));
                  cairo_restore(cr);
              },
              Blend::Glow);
    // The level map's outer frame: the 400 by 300 map sits in its middle, the caption above it and
    // the "press any key" line below (panel centred at (400, 268), map from (200, 118)).
    c.Texture("Data\\Menu\\Surfaces\\Panel_level_preview.dds", Subject::Interface, 520, 440,
              [](cairo_t* cr, int w, int h) {
                  Rimmed(cr, 3, 3, w - 6, h - 6, 22, Hex(0x1C1830, 0.96), kRim, 4);
                  for (double x : {18.0, w - 18.0})
                      for (double y : {18.0, h - 18.0}) {
                          Circle(cr, x, y, 4);
                          FillOutlined(cr, kRim, kInk, 1);
                      }
              });
    // The middle-sized panel of the menu's screens, also the face of the level map; its well holds
    // the map (drawn 7 pixels left of the frame's centre).
    c.Texture("Data\\Menu\\Surfaces\\Panel_medium.dds", Subject::Interface, 480, 400, [](cairo_t* cr, int w, int h) {
        Rimmed(cr, 3, 3, w - 6, h - 6, 18, kFace, kRim, 4);
        RoundRect(cr, 10, 10, w - 20, h - 20, 12);
        StrokeWith(cr, kRim.Alpha(0.4), 1.5);
        Rimmed(cr, w / 2.0 - 200 + 7 - 6, h / 2.0 - 150 - 6, 412, 312, 6, kWell, kRim.Alpha(0.7), 2);
    });
}

}  // namespace art
