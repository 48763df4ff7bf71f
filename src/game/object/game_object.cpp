// The game object base (its operations are inline until the grid physics exists).
#include "game/object/game_object.h"
