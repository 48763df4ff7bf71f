// The glow drawn over a text button under the pointer, in the interface's style.
#include "art/catalog.h"
#include "art/paint.h"

namespace art {

void AddWidgets(Catalog& c) {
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
}

}  // namespace art
