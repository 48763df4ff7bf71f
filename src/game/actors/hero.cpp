// The hero (not yet built).
#include "game/actors/hero.h"
