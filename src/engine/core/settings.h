// The settings every layer reads, each held once: [CONFIG] of the data folder's config.ini, read by
// the start-up, and the code page of typed characters.
#pragma once

extern int FullScreen;  // non-zero: full-screen window and exclusive display mode
extern int LoadingLog;  // non-zero: every loaded image is logged
// The colour depth asked for (16 or 32). The options screen flips it before a switch; the depth the
// device was last created with is the renderer's DisplayDepth.
extern int Depth;
extern int VSync;
extern int ShowFPS;
extern int DebugCheats;
extern int CodePage;
