// The application's shared mode flags, read by the per-frame driver and set by start-up and menu.
#pragma once

// 0 while the front end runs, 1 during play.
extern int AppMode;

// The world (0 to 2) of the level being played: its art, sky, monsters and music.
extern int WorldIndex;

// Settings read at start from [CONFIG] of the data folder's config.ini (FullScreen is the
// renderer's), and the code page of typed characters.
extern int LoadingLog;  // non-zero: every loaded image is logged
extern int Depth;
extern int VSync;
extern int ShowFPS;
extern int DebugCheats;
extern int CodePage;
