// The graphics device's owner.
#include "engine/renderer/renderer.h"
