// The decoy's construction; its update and drawing come later.
#include "game/objects/fake_hero.h"

#include "game/objects/item.h"
#include "game/resources/descriptors.h"

FakeHero::FakeHero(int column, int row) {
    kindCode = 272;
    standAnim = FakeHeroConfig.Stand.anim;
    appearAnim = FakeHeroConfig.Appear.anim;
    disappearAnim = FakeHeroConfig.Disappear.anim;
    life = FakeHeroConfig.Life;
    height = FakeHeroConfig.Height;
    appearing = 1;
    PlaceInCell(*this, column, row);
}

void FakeHero::Update() {}
void FakeHero::Draw() {}
