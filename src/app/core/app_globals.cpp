// Storage of the application's shared mode flags.
#include "app/core/app_globals.h"

int AppMode = 0;
int WorldIndex = 0;
