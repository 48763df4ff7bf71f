// Storage of the application's shared mode flags.
#include "app/core/app_globals.h"

int AppMode = 0;
int WorldIndex = 0;

int LoadingLog = 0;
int Depth = 32;
int VSync = 1;
int ShowFPS = 0;
int DebugCheats = 0;
int CodePage = 1250;
