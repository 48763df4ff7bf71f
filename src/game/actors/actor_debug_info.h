// The debug text the climbing and the stone monster show while the debug overlay is on.
#pragma once

#include "game/object/game_object.h"

// Eight lines stacked upward above the actor, drawn only while the layers render.
void DrawActorDebugInfo(const GameObject& actor);
