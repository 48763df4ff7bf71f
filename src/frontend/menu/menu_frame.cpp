// One menu frame: the mouse and the pointer, the fades and the hand-over to play, the panel slide
// over the scrolling background, the screens and the pointer picture.
#include "frontend/menu/menu.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/renderer/renderer.h"
#include "engine/sound/sound.h"
#include "frontend/menu/menu_widgets.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRestX = 400.0;
constexpr double kRestY = 300.0;
// Radians per degree as the game has always stored it (a little more than pi / 180); the slide's
// start points depend on it.
constexpr double kRadiansPerDegree = 0.017455053237912375;
constexpr double kBackgroundSide = 1024.0;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

int ScreenW() { return ScreenWidth > 0 ? ScreenWidth : 800; }
int ScreenH() { return ScreenHeight > 0 ? ScreenHeight : 600; }

// One coordinate's step towards its target; one that passes the target stops on it.
double StopAtTarget(double before, double after, double target) {
    if ((before < target && after > target) || (before > target && after < target)) return target;
    return after;
}

}  // namespace

void Menu::Frame() {
    UpdateMouse();

    if (!FadingOut && MenuFadeLevel < 100.0) {
        SetBrightness(MenuFadeLevel);
        MenuFadeLevel += 3.0 * UiFrameTime;
    }
    if (MenuFadeLevel > 100.0) {
        SetBrightness(100.0);
        MenuFadeLevel = 100.0;
    }
    if (FadingOut) {
        SetBrightness(MenuFadeLevel);
        MenuFadeLevel -= 3.0 * UiFrameTime;
        if (MenuFadeLevel <= 0.0) {
            HandOverToPlay();
            return;
        }
    }

    PollJoystick();
    UpdatePanelSlide();

    if (!(PanelCentre == MenuPointD{kRestX, kRestY}))
        DrawScreen(PreviousScreen, int(PreviousPanelCentre.x), int(PreviousPanelCentre.y));
    DrawScreen(Screen, int(PanelCentre.x), int(PanelCentre.y));
    DrawPointer();
}

void Menu::UpdateMouse() {
    if (!pMouse) return;
    platform::MouseState state;
    const platform::Status status = pMouse->GetDeviceState(sizeof state, &state);
    if (status == platform::kErrNotAcquired) pMouse->Acquire();
    if (platform::Failed(status)) state = platform::MouseState{};

    PointerX = std::clamp(PointerX + 2 * state.x, 0, ScreenW());
    PointerY = std::clamp(PointerY + 2 * state.y, 0, ScreenH());

    const bool down = (state.buttons[0] & platform::kDown) != 0;
    if (down) {
        if (!MouseButtonDown) OnMouseDown(false);
        MouseButtonDown = true;
    } else {
        if (MouseButtonDown) OnMouseUp();
        MouseButtonDown = false;
    }
    UpdateDrag();
}

void Menu::HandOverToPlay() {
    FadingOut = false;
    MenuFadeLevel = 0.0;
    Screen = kScreenHighscores;
    HighscoreEntryClosed = false;
    GameData& data = MenuGameData;
    if ((data.ActiveSet == 0 || data.ActiveSet == 1) && data.CurrentProfile >= 0 &&
        size_t(data.CurrentProfile) < data.Profiles.size())
        data.Profiles[size_t(data.CurrentProfile)].LastPack[size_t(data.ActiveSet)] = uint16_t(data.CurrentPack);
    LevelLoadPending = 1;
    Score = 0;
    if (::Music) ::Music->Stop();
    Release();
    AppMode = 1;
    // The driver asks for the music once more in this frame; the level load starts the world's track.
    skipMusicUpdate_ = true;
    Clear(kOpaqueBlack);
}

void Menu::StartPanelSlide() {
    const double a = double(platform::Rand() % 360) * kRadiansPerDegree;
    const double s = std::sin(a), c = std::cos(a);
    PanelCentre = {kRestX + s, kRestY + c};
    while (PanelCentre.x > -400.0 && PanelCentre.x < 1200.0 && PanelCentre.y > -300.0 && PanelCentre.y < 900.0) {
        PanelCentre.x += s;
        PanelCentre.y += c;
    }
}

void Menu::UpdatePanelSlide() {
    if (PanelCentre == MenuPointD{kRestX, kRestY}) {
        PreviousPanelCentre = {kRestX, kRestY};
        ScrollBackground(0.0, 0.0);
        return;
    }
    const double x = PanelCentre.x, y = PanelCentre.y;
    const double v = PanelSpeed * UiFrameTime * 2.0;
    // Both steps use the unclamped x', and a zero distance moves nothing, so no step divides 0 by 0.
    const double d1 = std::sqrt((x - kRestX) * (x - kRestX) + (y - kRestY) * (y - kRestY));
    double nx = d1 > 0.0 ? x + (kRestX - x) / d1 * v : x;
    const double d2 = std::sqrt((y - kRestY) * (y - kRestY) + (nx - kRestX) * (nx - kRestX));
    double ny = d2 > 0.0 ? y + (kRestY - y) / d2 * v : y;
    nx = StopAtTarget(x, nx, kRestX);
    ny = StopAtTarget(y, ny, kRestY);
    if (!std::isfinite(nx) || !std::isfinite(ny)) nx = kRestX, ny = kRestY;
    PanelCentre = {nx, ny};
    ScrollBackground(x - nx, y - ny);
    PreviousPanelCentre.x -= x - nx;
    PreviousPanelCentre.y -= y - ny;
}

void Menu::ScrollBackground(double dx, double dy) {
    backgroundX_ -= dx * 0.5;
    backgroundY_ -= dy * 0.5;
    if (backgroundX_ > 1312.0) backgroundX_ -= kBackgroundSide;
    if (backgroundX_ < -512.0) backgroundX_ += kBackgroundSide;
    if (backgroundY_ > 1112.0) backgroundY_ -= kBackgroundSide;
    if (backgroundY_ < -512.0) backgroundY_ += kBackgroundSide;
    if (!Background) return;

    const double x0 = backgroundX_, y0 = backgroundY_;
    auto drawRow = [&](double y) {
        menuw::SetPos(Background, x0, y);
        menuw::Draw(Background, 0, 0);
        if (x0 < 288.0) {
            menuw::SetPos(Background, x0 + kBackgroundSide, y);
            menuw::Draw(Background, 0, 0);
        }
        if (x0 > 512.0) {
            menuw::SetPos(Background, x0 - kBackgroundSide, y);
            menuw::Draw(Background, 0, 0);
        }
    };
    drawRow(y0);
    if (y0 < 88.0) drawRow(y0 + kBackgroundSide);
    if (y0 > 512.0) drawRow(y0 - kBackgroundSide);
    menuw::SetPos(Background, x0, y0);
}

void Menu::DrawPointer() {
    // The key-binding page sets the direction of the pointer's animation while a slot is under it.
    if (!CursorStrip.pages.empty())
        DrawAnimFrame(CursorStrip, &CursorAnim, PointerX, PointerY, UiFrameTime, 1, 1, -1.0, 0, PointerHover ? 1 : 0, 0,
                      kOpaqueWhite, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
    PointerHover = 0;
}
