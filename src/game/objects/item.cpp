// A pickup: the key shows once no gem is left; every item glows, grows in and shrinks away when
// taken.
#include "game/objects/item.h"

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "game/objects/object_drawing.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <set>
#include <string>

// Holds the pickups and two helpers: the height report, which the teleport pads use as well, and
// the cell placement shared with bomb, trap and decoy. Update sets visible and fade, and Draw
// shows the item by them. An untaken key also rewrites its tiles on each step according to
// GemsLeft.
void ReportOddHeight(const char* subject, int height, int low, int high) {
    if (height >= low && height <= high) return;
    static std::set<std::string> reported;
    // The insert fails for a subject already reported, so a later, different height under the same
    // subject is not logged either.
    if (!reported.insert(subject).second) return;
    Log::Write(AppLog, "%s height %d is outside %d..%d; the object keeps the cell of its tile\n", subject, height,
               low, high);
}

void PlaceInCell(GameObject& object, int column, int row) {
    object.posx = column * 40 + 20;
    // The object's y is the lower edge of the cell less the height: row 2 with height 30 gives 2 *
    // 40 + 40 - 30 = 90.
    object.y = row * 40 + 40 - object.height;
    object.column = column;
    object.row = row;
}

namespace {

// Null means an unknown code: the constructor then skips animation and height, and Draw shows only
// the glow.
const StripAnimHeight* ItemKind(int code) {
    switch (code) {
    case 268: return &ItemConfig.Key;
    case 269: return &ItemConfig.Trap;
    case 271: return &ItemConfig.Bomb;
    case 272: return &ItemConfig.FakeHero;
    default: return nullptr;
    }
}

const char* ItemHeightName(int code) {
    switch (code) {
    case 268: return "Key_Height";
    case 269: return "Trap_Height";
    case 271: return "Bomb_Height";
    // The caller asks only for codes that ItemKind knows, so the default stands for 272.
    default: return "FakeHero_Height";
    }
}

}  // namespace

Item::Item(int column, int row, int code) {
    kindCode = code;
    if (const StripAnimHeight* kind = ItemKind(code)) {
        itemAnim = kind->anim;
        itemAnim.Frame = RandomStartFrame(itemAnim);
        height = kind->Height;
        ReportOddHeight(ItemHeightName(code), height, 1, 40);
    }
    glowAnim = EffectConfig.ItemLightfield;
    glowAngle = platform::Rand() % 10;
    fade = 1.0;
    PlaceInCell(*this, column, row);
}

void Item::Update() {
    if (StepTime == 0.0) return;
    if (!finished) {
        if (kindCode == 268) {
            if (GemsLeft > 0) {
                visible = 0;
                WriteTile(StaticTileGrid, column, row, tile::Empty);
                WriteTile(MapTileGrid, column, row, tile::Empty);
                // Repeating the reset on each step stops the growth below from building up, so the
                // key starts from almost nothing when the last gem goes.
                fade = 0.0;
            } else {
                visible = 1;
                WriteTile(StaticTileGrid, column, row, tile::KeyItem);
                WriteTile(MapTileGrid, column, row, tile::KeyItem);
            }
        } else {
            visible = 1;
        }
        glowAngle -= 0.03 * StepTime;
        fade += 0.05 * StepTime;
        if (fade > 1.0) fade = 1.0;
    } else {
        // A finished key no longer reaches the tile writes above, so its tile is not put back
        // while it shrinks.
        fade -= 0.07 * StepTime;
        if (fade < 0.0) fade = 0.0;
    }
}

void Item::Draw() {
    if (!visible) return;
    const StripAnimHeight* kind = ItemKind(kindCode);
    const float scale[2] = {static_cast<float>(fade), static_cast<float>(fade)};
    BeginGlowBlend();
    DrawObjectAnim(*this, EffectConfig.ItemLightfieldStrip, &glowAnim, posx, y, false, scale,
                   static_cast<float>(glowAngle), 1);
    // The blend ends before the item is drawn, so only the glow uses it and the item lies on top.
    EndGlowBlend();
    if (kind) DrawObjectAnim(*this, kind->strip, &itemAnim, posx, y, true, scale);
}
