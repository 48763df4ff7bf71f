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

// Holds the program's single message queue and offers the classic get, translate and dispatch loop
// over it. GetMessage and PeekMessage run the event pump before they look, so events become
// messages on the caller's thread in order of arrival. PostMessage queues for later, while
// SendMessage and DispatchMessage call the window procedure at once. The same shared Queue also
// holds the code page for typed text and the two settings that decide whether the cursor shows.
struct Queue {
    std::deque<Message> messages;
    WindowProcedure procedure = nullptr;
    int codePage = kDefaultCodePage;
    int cursorCount = 0;
    bool cursorHidden = false;
};

Queue& MessageQueue() {
    static Queue q;
    return q;
}

// SDL's cursor belongs to its video subsystem, so without video only the stored settings change.
void ApplyCursor() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(IsSystemCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

void SetWindowProcedure(WindowProcedure procedure) { MessageQueue().procedure = procedure; }
WindowProcedure GetWindowProcedure() { return MessageQueue().procedure; }

void PostMessage(uint32_t code, uintptr_t wParam, intptr_t lParam) {
    MessageQueue().messages.push_back(Message{code, wParam, lParam, TimeMs()});
}

intptr_t SendMessage(uint32_t code, uintptr_t wParam, intptr_t lParam) {
    return MessageQueue().procedure ? MessageQueue().procedure(code, wParam, lParam) : 0;
}

bool PeekMessage(Message& out, bool remove) {
    PumpEvents();
    if (MessageQueue().messages.empty()) return false;
    out = MessageQueue().messages.front();
    if (remove) MessageQueue().messages.pop_front();
    return true;
}

// Returns 0 for the quit message and 1 for any other. Quit waits its turn in the queue, so
// messages posted before it are still delivered.
int GetMessage(Message& out) {
    for (;;) {
        PumpEvents();
        if (!MessageQueue().messages.empty()) {
            out = MessageQueue().messages.front();
            MessageQueue().messages.pop_front();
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
            // Control with a letter gives its position in the alphabet: Ctrl+C is 'C' - 'A' + 1 =
            // 3. Printable characters arrive through SDL's text events instead.
            if (message.wParam >= 'A' && message.wParam <= 'Z' && IsControlHeld()) {
                character = static_cast<uint32_t>(message.wParam - 'A' + 1);
            }
            break;
    }
    if (character == 0) return false;
    // Inserted right behind the key down, as the character of that key.
    Message m{kMsgChar, character, message.lParam, message.timeMs};
    // The key down must already be off the queue; if it were only peeked at, the character would
    // land in front of it.
    MessageQueue().messages.push_front(m);
    return true;
}

intptr_t DispatchMessage(const Message& message) {
    if (!MessageQueue().procedure) return DefWindowProc(message.code, message.wParam, message.lParam);
    return MessageQueue().procedure(message.code, message.wParam, message.lParam);
}

void PostQuitMessage(int exitCode) { PostMessage(kMsgQuit, static_cast<uintptr_t>(exitCode), 0); }

// Alt+F4 sends the close straight to the window procedure, without queueing. With no procedure
// set, nothing happens.
intptr_t DefWindowProc(uint32_t code, uintptr_t wParam, intptr_t) {
    if (code == kMsgSysKeyDown && wParam == kVkF4) SendMessage(kMsgClose);
    return 0;
}

void SetMessageCodePage(int codePage) { MessageQueue().codePage = codePage; }
int MessageCodePage() { return MessageQueue().codePage; }

// Calls are counted, and the cursor can show only from 0 up. Two hides from 0 give -2, so one show
// (-1) still leaves it hidden and the second brings it back.
int ShowCursor(bool show) {
    MessageQueue().cursorCount += show ? 1 : -1;
    ApplyCursor();
    return MessageQueue().cursorCount;
}

int CursorShowCount() { return MessageQueue().cursorCount; }

void SetSystemCursor(bool visible) {
    MessageQueue().cursorHidden = !visible;
    ApplyCursor();
}

bool IsSystemCursorVisible() { return MessageQueue().cursorCount >= 0 && !MessageQueue().cursorHidden; }

size_t PendingMessageCount() { return MessageQueue().messages.size(); }

// Also drops the window procedure and returns the code page to its default, so both must be set
// again afterwards.
void ResetMessageQueue() {
    Queue& q = MessageQueue();
    q = Queue{};
    ResetEventTranslation();
}

}  // namespace platform
