// The loader of the common group: hero, pickups, placed objects, effects, message font, hints.
#include "game/resources/descriptor_loader.h"
#include "game/resources/game_resources.h"

int GameResources::LoadHeroResources() { return 0; }
