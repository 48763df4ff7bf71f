// The game's window and the presentation of its frames: an SDL window whose 800 by 600 frame is
// scaled to the client area (letterboxed on the desktop in full screen), or, without a display,
// frames kept in memory. The last presented frame can always be read back or saved as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform::display {

struct Mode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 32;
    int refreshRate = 0;
};

// Starts SDL's video subsystem once; false when it cannot start and there is a display to use.
bool InitVideo();
// The window's title (before or after it opens).
void SetTitle(const std::string& title);
// Opens the window if there is a display and it is not open yet; true when presenting can go on
// (always, headless).
bool Open(bool fullScreen);
// Full screen or windowed, with or without waiting for the retrace; opens the window if needed.
void Configure(bool fullScreen, bool vsync);
void Close();
bool IsOpen();

// The desktop's mode (headless: 1024 by 768, 32 bits) and the modes the display offers (headless: a
// fixed list holding 640 by 480, 800 by 600 and 1024 by 768 at 16 and 32 bits).
Mode DesktopMode();
std::vector<Mode> ListModes();

// Shows a frame of 32-bit ARGB pixels and keeps a copy; on a scripted run's virtual clock each
// present moves time on (AdvanceClockForPresentedFrame).
void Present(const uint32_t* pixels, int width, int height);
uint32_t PresentCount();

// The last presented frame (empty before the first present).
const std::vector<uint32_t>& LastFrame();
int LastFrameWidth();
int LastFrameHeight();
bool WriteLastFramePng(const std::string& path);
// ARGB pixels to an 8-bit RGBA PNG file; false when the file cannot be written.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height);

// For the platform's event pump only: the SDL window (null headless or before it opens) and its id.
SDL_Window* SdlWindow();
uint32_t SdlWindowId();

}  // namespace platform::display
