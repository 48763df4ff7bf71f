// The pickup's construction; its update and drawing come later.
#include "game/objects/item.h"

#include "game/resources/descriptors.h"
#include "platform/os/random.h"

void PlaceInCell(GameObject& object, int column, int row) {
    object.posx = column * 40 + 20;
    object.y = row * 40 + 40 - object.height;
    object.column = static_cast<int>(object.posx * 0.025);
    object.row = static_cast<int>(object.y * 0.025);
}

Item::Item(int column, int row, int code) {
    kindCode = code;
    const StripAnimHeight* kind = nullptr;
    switch (code) {
    case 268: kind = &ItemConfig.Key; break;
    case 269: kind = &ItemConfig.Trap; break;
    case 271: kind = &ItemConfig.Bomb; break;
    case 272: kind = &ItemConfig.FakeHero; break;
    default: break;
    }
    if (kind) {
        itemAnim = kind->anim;
        itemAnim.Frame = RandomStartFrame(itemAnim);
        height = kind->Height;
    }
    glowAnim = EffectConfig.ItemLightfield;
    glowAngle = platform::Rand() % 10;
    fade = 1.0;
    PlaceInCell(*this, column, row);
}

void Item::Update() {}
void Item::Draw() {}
