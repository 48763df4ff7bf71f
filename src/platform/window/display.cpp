// The window and frame presentation on SDL2, with a headless back end that keeps frames in memory.
#include "platform/window/display.h"

#include "platform/image/png_writer.h"

#include "platform/os/headless.h"
#include "platform/window/script.h"

#include <SDL.h>

#include <cstdio>

namespace platform::display {

namespace {

// Keeps one window with its SDL renderer and a streaming texture, and pushes each presented frame
// through them. The functions meet in a single shared State: Open or Configure builds the window
// and renderer, Present creates the texture when it first needs one, and Close releases the SDL
// objects but leaves the saved frame readable. Window, renderer and texture depend on one another
// in that order, so they are torn down in reverse. Present copies the pixels to memory before any
// drawing, which makes that copy the whole result when there is no window.
struct State {
    bool videoStarted = false;
    std::string title = "Dunforge 2";
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    bool fullScreen = false;
    bool vsync = true;
    std::vector<uint32_t> frame;
    int frameWidth = 0, frameHeight = 0;
    uint32_t presents = 0;
};

State& DisplayState() {
    static State state;
    return state;
}

// The texture goes first because destroying a renderer also frees its textures, which would leave
// s.texture dangling. The null texture and zeroed sizes make the next Present build a new one.
void DestroyRenderer() {
    State& s = DisplayState();
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    s.texture = nullptr;
    s.renderer = nullptr;
    s.textureWidth = s.textureHeight = 0;
}

// Falls back in steps: accelerated, then whatever driver SDL picks, then plain software without
// vsync. If all three fail, s.renderer stays null and Present only stores frames.
bool CreateRenderer() {
    State& s = DisplayState();
    Uint32 flags = SDL_RENDERER_ACCELERATED | (s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    s.renderer = SDL_CreateRenderer(s.window, -1, flags);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) return false;
    // SDL reads this hint when a texture is created, so it is in time for the one Present makes
    // later.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return true;
}

// The frame scaled to fit the client area with its aspect kept; the rest stays black.
SDL_Rect Letterbox(int outW, int outH, int frameW, int frameH) {
    SDL_Rect r{0, 0, outW, outH};
    if (frameW <= 0 || frameH <= 0 || outW <= 0 || outH <= 0) return r;
    // Compares the two aspect ratios by cross-multiplying in 64 bits. An 800 by 600 frame in 1920
    // by 1080 gives 1152000 > 864000, so the height limits: width 1440, x 240. In 1280 by 1024 the
    // width limits: height 960, y 32.
    if (int64_t(outW) * frameH > int64_t(outH) * frameW) {
        r.w = int(int64_t(outH) * frameW / frameH);
        r.x = (outW - r.w) / 2;
    } else {
        r.h = int(int64_t(outW) * frameH / frameW);
        r.y = (outH - r.h) / 2;
    }
    return r;
}


}  // namespace

// Headless, the result is true although videoStarted stays false, so callers that go on to use
// SDL's video test that flag as well.
bool InitVideo() {
    State& s = DisplayState();
    if (s.videoStarted) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        s.videoStarted = true;
        return true;
    }
    // Without a display nothing needs SDL's video: frames stay in memory.
    return platform::IsHeadless();
}

void SetTitle(const std::string& title) {
    State& s = DisplayState();
    s.title = title;
    if (s.window) SDL_SetWindowTitle(s.window, title.c_str());
}

bool Open(bool fullScreen) {
    State& s = DisplayState();
    s.fullScreen = fullScreen;
    if (platform::IsHeadless()) return true;
    if (s.window) return true;
    if (!InitVideo() || !s.videoStarted) return false;
    const Uint32 flags = SDL_WINDOW_SHOWN | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, flags);
    if (!s.window) return false;
    // A window without a renderer is not kept, so IsOpen stays false and a later Open starts
    // afresh.
    if (!CreateRenderer()) {
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    return true;
}

void Configure(bool fullScreen, bool vsync) {
    State& s = DisplayState();
    const bool vsyncChanged = vsync != s.vsync;
    // Stored before the call to Open, because CreateRenderer takes its vsync flag from the state.
    s.vsync = vsync;
    if (!s.window) {
        Open(fullScreen);
        return;
    }
    if (fullScreen != s.fullScreen) {
        SDL_SetWindowFullscreen(s.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        s.fullScreen = fullScreen;
    }
    // The vsync flag is given when the renderer is created, so a change needs a new renderer. The
    // texture is lost with it and comes back at the next Present.
    if (vsyncChanged) {
        DestroyRenderer();
        CreateRenderer();
    }
}

void Close() {
    State& s = DisplayState();
    DestroyRenderer();
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
}

bool IsOpen() { return DisplayState().window != nullptr; }

Mode DesktopMode() {
    SDL_DisplayMode m;
    // Any depth other than 16 is reported as 32, so a 24-bit format such as RGB888 counts as 32.
    if (!platform::IsHeadless() && InitVideo() && DisplayState().videoStarted && SDL_GetDesktopDisplayMode(0, &m) == 0)
        return {m.w, m.h, SDL_BITSPERPIXEL(m.format) == 16 ? 16 : 32, m.refresh_rate};
    return {1024, 768, 32, 60};
}

std::vector<Mode> ListModes() {
    std::vector<Mode> modes;
    if (!platform::IsHeadless() && InitVideo() && DisplayState().videoStarted) {
        const int count = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode m;
            if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
            // The game draws into its own 16- or 32-bit buffer and the presenter converts, so every
            // size is offered in both depths.
            modes.push_back({m.w, m.h, 32, m.refresh_rate});
            modes.push_back({m.w, m.h, 16, m.refresh_rate});
        }
        if (!modes.empty()) return modes;
    }
    for (int bits : {16, 32})
        for (auto [w, h] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}})
            modes.push_back({w, h, bits, 60});
    return modes;
}

void Present(const uint32_t* pixels, int width, int height) {
    State& s = DisplayState();
    // The caller must supply width * height pixels without row padding; the texture upload below
    // relies on the same layout with its pitch of width * 4 bytes.
    s.frame.assign(pixels, pixels + size_t(width) * height);
    s.frameWidth = width;
    s.frameHeight = height;
    ++s.presents;
    if (s.window && s.renderer) {
        // A texture has a fixed size, so a frame of another size needs a new one. After a failed
        // creation the pointer is null and the next frame tries again.
        if (!s.texture || s.textureWidth != width || s.textureHeight != height) {
            if (s.texture) SDL_DestroyTexture(s.texture);
            s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
            s.textureWidth = width;
            s.textureHeight = height;
        }
        if (s.texture) {
            SDL_UpdateTexture(s.texture, nullptr, pixels, width * 4);
            int outW = 0, outH = 0;
            SDL_GetRendererOutputSize(s.renderer, &outW, &outH);
            const SDL_Rect dest = Letterbox(outW, outH, width, height);
            SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
            SDL_RenderClear(s.renderer);
            SDL_RenderCopy(s.renderer, s.texture, nullptr, &dest);
            SDL_RenderPresent(s.renderer);
        }
    }
    // Reached on every path, so a present without a window moves the clock on too.
    AdvanceClockForPresentedFrame();
}

uint32_t PresentCount() { return DisplayState().presents; }
const std::vector<uint32_t>& LastFrame() { return DisplayState().frame; }
int LastFrameWidth() { return DisplayState().frameWidth; }
int LastFrameHeight() { return DisplayState().frameHeight; }

bool WriteLastFramePng(const std::string& path) {
    const State& s = DisplayState();
    if (s.frame.empty()) return false;
    return WritePng(path, s.frame.data(), s.frameWidth, s.frameHeight);
}

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height) {
    // Sizes are checked before the casts below, where a negative value would become a huge pixel
    // count.
    if (!pixels || width <= 0 || height <= 0) return false;
    return SavePngFile(path, std::span<const uint32_t>(pixels, size_t(width) * size_t(height)), width, height);
}

SDL_Window* SdlWindow() { return DisplayState().window; }
uint32_t SdlWindowId() { return DisplayState().window ? SDL_GetWindowID(DisplayState().window) : 0; }

}  // namespace platform::display
