// The message queue and the default message handling.
#include "platform/window/messages.h"

#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/window/event_translation.h"
#include "platform/window/events.h"
#include "platform/window/virtual_keys.h"

#include <SDL.h>

#include <deque>

namespace platform {
namespace {

struct Queue {
    std::deque<Message> messages;
    WindowProcedure procedure = nullptr;
    int codePage = kDefaultCodePage;
    int cursorCount = 0;
    bool cursorHidden = false;
};

Queue& Q() {
    static Queue q;
    return q;
}

void ApplyCursor() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(IsSystemCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

void SetWindowProcedure(WindowProcedure procedure) { Q().procedure = procedure; }
WindowProcedure GetWindowProcedure() { return Q().procedure; }

void PostMessage(uint32_t code, uintptr_t wParam, intptr_t lParam) {
    Q().messages.push_back(Message{code, wParam, lParam, TimeMs()});
}

intptr_t SendMessage(uint32_t code, uintptr_t wParam, intptr_t lParam) {
    return Q().procedure ? Q().procedure(code, wParam, lParam) : 0;
}

bool PeekMessage(Message& out, bool remove) {
    PumpEvents();
    if (Q().messages.empty()) return false;
    out = Q().messages.front();
    if (remove) Q().messages.pop_front();
    return true;
}

int GetMessage(Message& out) {
    for (;;) {
        PumpEvents();
        if (!Q().messages.empty()) {
            out = Q().messages.front();
            Q().messages.pop_front();
            return out.code == kMsgQuit ? 0 : 1;
        }
        // Waiting for ever on a source that cannot deliver would hang the program.
        if (!WaitForEvents()) PostQuitMessage(0);
    }
}

bool TranslateMessage(const Message& message) {
    if (message.code != kMsgKeyDown) return false;
    uint32_t character = 0;
    switch (message.wParam) {
        case kVkBack: character = 8; break;
        case kVkTab: character = 9; break;
        case kVkReturn: character = 13; break;
        case kVkEscape: character = 27; break;
        default:
            if (message.wParam >= 'A' && message.wParam <= 'Z' && IsControlHeld()) {
                character = static_cast<uint32_t>(message.wParam - 'A' + 1);
            }
            break;
    }
    if (character == 0) return false;
    // Inserted right behind the key down, as the character of that key.
    Message m{kMsgChar, character, message.lParam, message.timeMs};
    Q().messages.push_front(m);
    return true;
}

intptr_t DispatchMessage(const Message& message) {
    if (!Q().procedure) return DefWindowProc(message.code, message.wParam, message.lParam);
    return Q().procedure(message.code, message.wParam, message.lParam);
}

void PostQuitMessage(int exitCode) { PostMessage(kMsgQuit, static_cast<uintptr_t>(exitCode), 0); }

intptr_t DefWindowProc(uint32_t code, uintptr_t wParam, intptr_t) {
    if (code == kMsgSysKeyDown && wParam == kVkF4) SendMessage(kMsgClose);
    return 0;
}

void SetMessageCodePage(int codePage) { Q().codePage = codePage; }
int MessageCodePage() { return Q().codePage; }

int ShowCursor(bool show) {
    Q().cursorCount += show ? 1 : -1;
    ApplyCursor();
    return Q().cursorCount;
}

int CursorShowCount() { return Q().cursorCount; }

void SetSystemCursor(bool visible) {
    Q().cursorHidden = !visible;
    ApplyCursor();
}

bool IsSystemCursorVisible() { return Q().cursorCount >= 0 && !Q().cursorHidden; }

size_t PendingMessageCount() { return Q().messages.size(); }

void ResetMessageQueue() {
    Queue& q = Q();
    q = Queue{};
    ResetEventTranslation();
}

}  // namespace platform
