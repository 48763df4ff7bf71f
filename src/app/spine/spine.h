// The program's entry, its start-up, the message loop and the per-frame driver.
#pragma once

#include <cstdint>

inline constexpr const char* kWindowTitle = "Dunforge 2";
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

extern void* AppInstance;
// Frames presented since the start (the state report's frame number).
extern uint64_t PresentedFrames;

// Runs the whole program once the global objects exist: 0 after a normal close, 1 when the run
// stopped because something failed (a script that cannot be read, no "play.url", a failed start-up).
int WinMain(void* instance, void* previous, char* commandLine, int show);
// 0, or the negative status of the step that failed.
int InitApp();
// One frame: called whenever the message queue is empty.
void RenderFrame();
// The main window's procedure.
intptr_t WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam);

// The level load of a play frame, the refill and restart of the current level, and the passages
// between levels, packs and the menu raised in a frame.
void LoadLevel();
// Ignored while no level is loaded (a load is pending, or play has just ended).
void ReloadLevel();
void RunLevelTransitions();
// Copies the current level record's layers into the four grids.
void FillLevelGrids();
