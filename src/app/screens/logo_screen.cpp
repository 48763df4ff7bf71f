// The logo screens.
#include "app/screens/logo_screen.h"

#include "engine/input/input.h"
#include "engine/loading/loading_screen.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/os/numbers.h"
#include "platform/window/messages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Shows the start-up logos screen by screen. ReadConfig must come first: it fills the slots from
// the ini file and loads their textures. Run then walks the screen numbers from 0, fading each
// screen in, holding it and fading it out. Several slots may share a screen number and are drawn
// together. Input cuts short the current screen, not the whole sequence. The textures stay loaded
// until the object is destroyed.
constexpr const char* kLogoFile = "data\\config\\logo.ini";
constexpr uint32_t kScreenPauseMs = 500;
constexpr uint32_t kHoldStepMs = 10;
constexpr double kOpaque = 255.0;
constexpr uint32_t kTextCapacity = 255;
constexpr uint32_t kMouseStateSize = 20;
constexpr int kMouseButtonsOffset = 12;

std::string ReadText(const char* section, const char* key) {
    char text[kTextCapacity] = {};
    platform::GetProfileString(section, key, "", text, kTextCapacity, kLogoFile);
    return text;
}

double ReadReal(const char* section, const char* key) { return platform::ParseReal(ReadText(section, key)); }

bool KeepsMessage(const platform::Message& m) {
    return m.code == platform::kMsgClose || m.code == platform::kMsgQuit || m.code == platform::kMsgActivate;
}

}  // namespace

LogoScreen::~LogoScreen() {
    // Only textures that loaded are listed. The pointers lead into slots_, a fixed array in an
    // object that cannot be copied, so they stay valid.
    for (TextureRecord* record : loaded_) ReleaseTextureRecord(*record);
    loaded_.clear();
}

void LogoScreen::ReadConfig() {
    centred_ = platform::GetProfileInt("COMMON", "centered", 0, kLogoFile) != 0;
    appearSpeed_ = ReadReal("COMMON", "LogoSpeedAppear");
    disappearSpeed_ = ReadReal("COMMON", "LogoSpeedDisappear");
    // Sections count from 1 and slots from 0: Logo_1 fills slots_[0]. A section without a path is
    // skipped and its slot keeps kEmptyLogoScreen, which no screen shown by Run matches.
    for (int k = 1; k <= kLogoSlotCount; ++k) {
        const std::string section = "Logo_" + std::to_string(k);
        LogoSlot& slot = slots_[k - 1];
        const std::string value = ReadText(section.c_str(), "path");
        if (value.empty()) continue;
        std::string path = "data/" + value;
        std::replace(path.begin(), path.end(), '/', '\\');
        // The loader has said what is missing; the logos read so far are shown.
        if (!platform::Succeeded(LoadTexture(&slot.texture, path.c_str(), nullptr))) break;
        loaded_.push_back(&slot.texture);
        slot.x = platform::GetProfileInt(section, "position_X", 0, kLogoFile);
        slot.y = platform::GetProfileInt(section, "position_Y", 0, kLogoFile);
        const double hold = ReadReal(section.c_str(), "sleep_sec");
        // A negative hold or one that is not a number fails the test and becomes 0; 90 seconds is
        // cut to 60.
        slot.holdSeconds = hold > 0.0 ? std::min(hold, kMaxLogoHoldSeconds) : 0.0;
        // Only the upper end is limited: 45 becomes 29. A logo with a negative number is not
        // shown, as Run starts at 0.
        slot.screen = std::min(platform::GetProfileInt(section, "screen", 0, kLogoFile), kLastLogoScreen);
    }
}

bool LogoScreen::DrawScreen(int screen, double alpha) {
    Clear(0xFF000000u);
    BeginScene();
    bool any = false;
    // The alpha goes into the top byte over white: 127.5 is cut to 127 and gives 0x7FFFFFFF.
    const uint32_t colour = (uint32_t(int(std::clamp(alpha, 0.0, kOpaque))) << 24) | 0xFFFFFFu;
    for (const LogoSlot& slot : slots_) {
        if (slot.screen != screen) continue;
        DrawSprite(slot.texture, slot.x, slot.y, 0, centred_ ? 1 : 0, colour, nullptr, nullptr, nullptr, nullptr, 0.0f,
                   0, nullptr);
        any = true;
    }
    EndScene();
    Present();
    return any;
}

int LogoScreen::GetHoldTime(int screen) const {
    for (const LogoSlot& slot : slots_)
        if (slot.screen == screen) return int(slot.holdSeconds * 1000.0);
    return 0;
}

bool LogoScreen::AnyInput() {
    uint8_t keys[256] = {};
    uint8_t mouse[kMouseStateSize] = {};
    bool down = false;
    if (pKeyboard && platform::Succeeded(pKeyboard->GetDeviceState(sizeof keys, keys)))
        down = std::any_of(std::begin(keys), std::end(keys), [](uint8_t k) { return (k & 0x80) != 0; });
    if (!down && pMouse && platform::Succeeded(pMouse->GetDeviceState(sizeof mouse, mouse)))
        down = (mouse[kMouseButtonsOffset] & 0x80) || (mouse[kMouseButtonsOffset + 1] & 0x80);
    if (!down) return false;
    // The key that skipped the logos must not act on what follows; a close or an activation
    // change still has to reach the window procedure.
    std::vector<platform::Message> kept;
    platform::Message m;
    while (platform::PeekMessage(m, true))
        if (KeepsMessage(m)) kept.push_back(m);
    // Posted back only once the queue is drained: inside the loop above, PeekMessage would meet
    // the same messages again and the loop would not end.
    for (const platform::Message& k : kept) platform::PostMessage(k.code, k.wParam, k.lParam);
    return true;
}

bool LogoScreen::Fade(int screen, double& alpha, double speed, double target, bool& skipped) {
    const uint32_t start = platform::TimeMs();
    for (int frame = 0;; ++frame) {
        fadeTimer_.Update();
        // A speed of 0 or below (or not a number) would never arrive: such a fade is instant, and
        // any fade ends at its target once it has taken too long, even on a clock that stands still.
        const bool timedOut = platform::TimeMs() - start >= kMaxLogoFadeMs || frame >= kMaxLogoFadeFrames;
        if (!(speed > 0.0) || timedOut) alpha = target;
        else if (target > alpha) alpha = std::min(alpha + GameFrameTime * speed, target);
        else alpha = std::max(alpha - GameFrameTime * speed, target);
        // A screen without logos costs one black frame and ends here.
        if (!DrawScreen(screen, alpha)) return false;
        if (alpha == target) return true;
        if (AnyInput()) {
            skipped = true;
            return true;
        }
    }
}

bool LogoScreen::AnyLaterScreen(int screen) const {
    return std::any_of(std::begin(slots_), std::end(slots_), [screen](const LogoSlot& s) { return s.screen > screen; });
}

void LogoScreen::Run() {
    SetBrightness(100.0);
    platform::SleepMs(kScreenPauseMs);
    for (int s = 0;; ++s) {
        platform::SleepMs(kScreenPauseMs);
        double alpha = 0.0;
        bool skipped = false;
        const bool hasLogos = Fade(s, alpha, appearSpeed_, kOpaque, skipped);
        DrawScreen(s, alpha);
        if (hasLogos && !skipped) {
            bool interrupted = false;
            // A hold of 2.5 seconds makes 250 steps of 10 ms, with input polled before each sleep.
            for (int step = GetHoldTime(s) / int(kHoldStepMs); step > 0; --step) {
                if (AnyInput()) {
                    interrupted = true;
                    break;
                }
                platform::SleepMs(kHoldStepMs);
            }
            // Input during the hold also drops the fade-out, leaving only the draw at alpha 0
            // below.
            if (!interrupted) {
                bool fadeSkipped = false;
                Fade(s, alpha, disappearSpeed_, 0.0, fadeSkipped);
            }
        }
        DrawScreen(s, 0.0);
        // Gaps in the numbering are walked through, each with its pause. Without any logos the
        // loop ends after screen 0.
        if (!AnyLaterScreen(s)) break;
    }
}
