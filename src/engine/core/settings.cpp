// Storage of the shared settings.
#include "engine/core/settings.h"

int FullScreen = 0;
int LoadingLog = 0;
int Depth = 32;
int VSync = 1;
int ShowFPS = 0;
int DebugCheats = 0;
int CodePage = 1250;
