// The program's message queue: posting, peeking, waiting, translating key downs into characters
// and handing messages to the window procedure.
#pragma once

#include "platform/window/message.h"

#include <cstddef>
#include <cstdint>

namespace platform {

void SetWindowProcedure(WindowProcedure procedure);
WindowProcedure GetWindowProcedure();

// Appends a message, stamped with the current time.
void PostMessage(uint32_t code, uintptr_t wParam = 0, intptr_t lParam = 0);
// Calls the window procedure at once (0 without one).
intptr_t SendMessage(uint32_t code, uintptr_t wParam = 0, intptr_t lParam = 0);

// Pumps pending events first; true when a message was there (removed when `remove`).
bool PeekMessage(Message& out, bool remove);
// Waits for a message; returns 0 for the quit message, 1 otherwise. When nothing can ever arrive
// (no event source, or a script that has run out while the game waits) the run quits.
int GetMessage(Message& out);
// Posts the character message a key down makes: Backspace 8, Tab 9, Enter 13, Escape 27 and
// Ctrl+letter 1..26. Printable characters come from text input. True when one was posted.
bool TranslateMessage(const Message& message);
intptr_t DispatchMessage(const Message& message);
void PostQuitMessage(int exitCode);
// The default handling: Alt+F4 closes the window.
intptr_t DefWindowProc(uint32_t code, uintptr_t wParam, intptr_t lParam);

// The code page text input is converted into for the character messages.
void SetMessageCodePage(int codePage);
int MessageCodePage();

// The cursor display counter: the system cursor shows while it is 0 or more and no SetCursor
// has hidden it. Returns the new count.
int ShowCursor(bool show);
int CursorShowCount();
// Hides (false) or brings back (true) the system cursor over the window.
void SetSystemCursor(bool visible);
bool IsSystemCursorVisible();

size_t PendingMessageCount();
// Forgets every queued message and the window state (tests).
void ResetMessageQueue();

}  // namespace platform
