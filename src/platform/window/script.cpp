// Parsing and performing scripted runs.
#include "platform/window/script.h"

#include "platform/input/device_events.h"
#include "platform/input/devices.h"
#include "platform/os/automation.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/os/headless.h"
#include "platform/window/event_translation.h"
#include "platform/window/events.h"
#include "platform/window/messages.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Turns the text of a script into timed events and plays them into the program as if the devices
// and the window had sent them. LoadScript cuts the text into lines, ParseLine makes a ScriptEvent
// of each, and the time-sorted list goes into the one Script that ScriptState holds.
// RunDueScriptEvents and AdvanceToNextScriptEvent walk that list by the clock, and Perform builds
// an SDL event for TranslateSdlEvent or calls an installed writer. StartScript has to set the
// virtual clock and headless mode before it loads the file, so event times count from 0.
enum class Kind { Key, Text, MouseMove, MouseButton, MouseWheel, JoyAxis, JoyButton, Window, Screenshot, State };

// One parsed line. Which of the fields below mean something depends on `kind`; ParseLine fills
// only those its event needs and the rest keep their defaults.
struct ScriptEvent {
    uint32_t timeMs = 0;
    // The 1-based line in the script text. It survives the sorting, so a writer that fails in
    // Perform can still name its line.
    int line = 0;
    Kind kind = Kind::Window;
    bool down = false;
    int32_t a = 0;  // scancode, dx, button, axis or window event
    int32_t b = 0;  // dy or value
    std::string text;  // typed text, screenshot or state file
};

// The state of the whole run. `events` is sorted by time and `next` is the index of the first
// event not yet performed. `running` stays true after the last event has been performed; only
// StopScript clears it.
struct Script {
    bool started = false;  // the run's options have been looked at
    bool running = false;
    std::vector<ScriptEvent> events;
    size_t next = 0;
    std::string error;
    ScreenshotWriter screenshotWriter;
    StateWriter stateWriter;
};

// A local static is built on first use, so the writers can be installed and scripts loaded without
// depending on the order in which globals are set up.
Script& ScriptState() {
    static Script s;
    return s;
}

// Splits at blanks and tabs, and runs of them make no empty words. The words are views into
// `line`, which ParseLine relies on to find a word's offset by pointer subtraction, so they live
// only as long as the text behind `line`.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// True only when the whole word is a number that fits 32 bits: "12x" and "99999999999" both fail.
// std::from_chars refuses a leading plus, so one is removed first and "+5" reads as 5.
bool ToInt(std::string_view word, int32_t& out) {
    if (!word.empty() && word[0] == '+') word.remove_prefix(1);
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// Parses one line without its comment; empty `why` means success.
bool ParseLine(std::string_view line, ScriptEvent& ev, std::string& why) {
    std::vector<std::string_view> w = Words(line);
    int32_t ms = 0;
    // The first word exists because LoadScript skips lines without words; a new caller has to keep
    // to that. Negative times are refused here, which makes the cast to unsigned below exact.
    if (!ToInt(w[0], ms) || ms < 0) return why = "the time \"" + std::string(w[0]) + "\" is not a number of milliseconds", false;
    ev.timeMs = static_cast<uint32_t>(ms);
    if (w.size() < 2) return why = "an event is missing", false;
    std::string_view name = w[1];
    size_t n = w.size();
    // `count` is the number of words in the whole line, time and event name included, while the
    // message counts only what follows the name. "100 mouse move 3" has 4 words where 5 are
    // expected and is reported as taking 3 arguments.
    auto expect = [&](size_t count) {
        if (n == count) return true;
        why = "\"" + std::string(name) + "\" takes " + std::to_string(count - 2) + " argument(s)";
        return false;
    };
    if (name == "key") {
        if (n < 4) return why = "key takes down or up and a key name", false;
        if (w[2] != "down" && w[2] != "up") return why = "key takes down or up", false;
        // Key names may hold blanks ("Left Alt", "Keypad Enter").
        std::string keyName(line.substr(static_cast<size_t>(w[3].data() - line.data())));
        // The name is the rest of the line from the fourth word on, taken as one piece. LoadScript
        // has already cut trailing blanks, which would otherwise keep SDL from finding the name.
        SDL_Scancode scancode = SDL_GetScancodeFromName(keyName.c_str());
        if (scancode == SDL_SCANCODE_UNKNOWN) return why = "unknown key \"" + keyName + "\"", false;
        ev.kind = Kind::Key;
        ev.down = w[2] == "down";
        ev.a = scancode;
        return true;
    }
    if (name == "text") {
        // Everything after "text " is typed, blanks included.
        size_t at = line.find("text") + 4;
        if (at >= line.size()) return why = "text needs characters", false;
        ev.kind = Kind::Text;
        ev.text = std::string(line.substr(at + 1));
        if (ev.text.empty()) return why = "text needs characters", false;
        return true;
    }
    if (name == "mouse") {
        if (n < 3) return why = "mouse takes move, down, up or wheel", false;
        if (w[2] == "move") {
            if (!expect(5)) return false;
            if (!ToInt(w[3], ev.a) || !ToInt(w[4], ev.b)) return why = "mouse move takes two numbers", false;
            ev.kind = Kind::MouseMove;
            return true;
        }
        if (w[2] == "wheel") {
            if (!expect(4)) return false;
            // The sign gives the direction, as in SDL's wheel.y, so negative notches are accepted.
            if (!ToInt(w[3], ev.a)) return why = "mouse wheel takes a number of notches", false;
            ev.kind = Kind::MouseWheel;
            return true;
        }
        if (w[2] == "down" || w[2] == "up") {
            if (!expect(4)) return false;
            if (!ToInt(w[3], ev.a) || ev.a < 1 || ev.a > 8) return why = "mouse buttons are 1 to 8", false;
            ev.kind = Kind::MouseButton;
            ev.down = w[2] == "down";
            return true;
        }
        return why = "mouse takes move, down, up or wheel", false;
    }
    if (name == "joy") {
        if (n < 3) return why = "joy takes axis or button", false;
        if (w[2] == "axis") {
            if (!expect(5)) return false;
            if (!ToInt(w[3], ev.a) || ev.a < 0 || ev.a > 7) return why = "joy axes are 0 to 7", false;
            // The limits are those of a signed 16-bit value, so the narrowing cast in Perform
            // loses nothing.
            if (!ToInt(w[4], ev.b) || ev.b < -32768 || ev.b > 32767) return why = "joy axis values are -32768 to 32767", false;
            ev.kind = Kind::JoyAxis;
            return true;
        }
        if (w[2] == "button") {
            if (!expect(5)) return false;
            if (!ToInt(w[3], ev.a) || ev.a < 0 || ev.a > 127) return why = "joy buttons are 0 to 127", false;
            if (w[4] != "down" && w[4] != "up") return why = "joy button takes down or up", false;
            ev.kind = Kind::JoyButton;
            ev.down = w[4] == "down";
            return true;
        }
        return why = "joy takes axis or button", false;
    }
    struct WindowWord {
        const char* word;
        SDL_WindowEventID id;
    };
    static constexpr WindowWord kWindowWords[] = {
        {"activate", SDL_WINDOWEVENT_FOCUS_GAINED}, {"deactivate", SDL_WINDOWEVENT_FOCUS_LOST},
        {"minimize", SDL_WINDOWEVENT_MINIMIZED},    {"restore", SDL_WINDOWEVENT_RESTORED},
        {"close", SDL_WINDOWEVENT_CLOSE},
    };
    // These events consist of the time and the word alone, hence two words in the line. The SDL
    // event id travels in `a` and becomes the window event in Perform.
    for (const WindowWord& ww : kWindowWords) {
        if (name == ww.word) {
            if (!expect(2)) return false;
            ev.kind = Kind::Window;
            ev.a = ww.id;
            return true;
        }
    }
    if (name == "screenshot") {
        if (!expect(3)) return false;
        ev.kind = Kind::Screenshot;
        ev.text = std::string(w[2]);
        return true;
    }
    if (name == "state") {
        if (!expect(3)) return false;
        ev.kind = Kind::State;
        ev.text = std::string(w[2]);
        return true;
    }
    why = "unknown event \"" + std::string(name) + "\"";
    return false;
}

// Hands the event straight to TranslateSdlEvent instead of pushing it onto SDL's queue, so its
// effect has taken place when this returns and the events of a script cannot overtake each other.
void Perform(const ScriptEvent& ev) {
    SDL_Event e;
    // SDL_Event is a union, so it is cleared as a whole; fields that a case does not set then read
    // as 0.
    std::memset(&e, 0, sizeof e);
    e.common.timestamp = TimeMs();
    switch (ev.kind) {
        case Kind::Key: {
            e.type = ev.down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.state = ev.down ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.scancode = static_cast<SDL_Scancode>(ev.a);
            // Scripts name physical keys by scancode; the key symbol is looked up from it because
            // a key event carries both.
            e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
            TranslateSdlEvent(e);
            break;
        }
        case Kind::Text: {
            // One event per character, as typing delivers them.
            const std::string& t = ev.text;
            size_t i = 0;
            while (i < t.size()) {
                size_t len = 1;
                // The lead byte of a UTF-8 character tells its length: 0xC3 starts one of 2 bytes,
                // 0xE2 one of 3, 0xF0 one of 4. Everything below 0xC0 is taken as a single byte.
                unsigned char c = static_cast<unsigned char>(t[i]);
                if (c >= 0xF0) len = 4;
                else if (c >= 0xE0) len = 3;
                else if (c >= 0xC0) len = 2;
                // A character cut off at the end of the text is sent with the bytes that are left,
                // so the copy never reads past the string.
                len = std::min(len, t.size() - i);
                // Cleared for each character because memcpy brings no terminating zero. Without
                // this, a 1-byte character after a 3-byte one would still have two old bytes
                // behind it.
                std::memset(&e, 0, sizeof e);
                e.type = SDL_TEXTINPUT;
                std::memcpy(e.text.text, t.data() + i, len);
                TranslateSdlEvent(e);
                i += len;
            }
            break;
        }
        case Kind::MouseMove:
            e.type = SDL_MOUSEMOTION;
            e.motion.xrel = ev.a;
            e.motion.yrel = ev.b;
            TranslateSdlEvent(e);
            break;
        case Kind::MouseWheel:
            e.type = SDL_MOUSEWHEEL;
            e.wheel.y = ev.a;
            TranslateSdlEvent(e);
            break;
        case Kind::MouseButton:
            e.type = ev.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = static_cast<uint8_t>(ev.a);
            e.button.state = ev.down ? SDL_PRESSED : SDL_RELEASED;
            TranslateSdlEvent(e);
            break;
        case Kind::JoyAxis:
            e.type = SDL_JOYAXISMOTION;
            // The event carries the instance id of the joystick that is open, as a real device
            // event would.
            e.jaxis.which = OpenJoystickInstance();
            e.jaxis.axis = static_cast<uint8_t>(ev.a);
            e.jaxis.value = static_cast<int16_t>(ev.b);
            TranslateSdlEvent(e);
            break;
        case Kind::JoyButton:
            e.type = ev.down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
            e.jbutton.which = OpenJoystickInstance();
            e.jbutton.button = static_cast<uint8_t>(ev.a);
            e.jbutton.state = ev.down ? SDL_PRESSED : SDL_RELEASED;
            TranslateSdlEvent(e);
            break;
        case Kind::Window:
            e.type = SDL_WINDOWEVENT;
            e.window.event = static_cast<uint8_t>(ev.a);
            TranslateSdlEvent(e);
            break;
        case Kind::Screenshot: {
            // Without an installed writer the test of the empty function stops the call, which
            // would throw, and the event counts as not written. A failure is only reported; the
            // script goes on.
            bool written = ScriptState().screenshotWriter && ScriptState().screenshotWriter(ev.text);
            if (!written) std::fprintf(stderr, "dunforge2: script line %d: cannot write screenshot %s\n", ev.line, ev.text.c_str());
            break;
        }
        case Kind::State: {
            bool written = ScriptState().stateWriter && ScriptState().stateWriter(ev.text);
            if (!written) std::fprintf(stderr, "dunforge2: script line %d: cannot write state %s\n", ev.line, ev.text.c_str());
            break;
        }
    }
}

}  // namespace

// Events are gathered in a local list and moved into the shared state only after every line has
// parsed. A bad line therefore leaves a script installed earlier in place, apart from its error
// text.
bool LoadScript(std::string_view text, std::string& error) {
    std::vector<ScriptEvent> events;
    int lineNumber = 0;
    size_t pos = 0;
    // `pos` may equal the size, so text that ends in a newline gives one last empty line, which is
    // skipped. The line after that sets `pos` past the size and ends the loop, and substr is never
    // called out of range.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // A # cuts the line wherever it stands, so typed text cannot contain one. The trimming
        // that follows likewise removes blanks at the end of a text event.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        // Blank and comment lines have been counted already, so the numbers in messages match the
        // file.
        if (Words(line).empty()) continue;
        ScriptEvent ev;
        ev.line = lineNumber;
        std::string why;
        if (!ParseLine(line, ev, why)) {
            error = "script line " + std::to_string(lineNumber) + ": " + why + ": " + std::string(line);
            ScriptState().error = error;
            return false;
        }
        events.push_back(std::move(ev));
    }
    // Lines may stand in any order. The sort has to be stable so that events with the same time,
    // such as a key's down and up, keep the order they were written in.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& x, const ScriptEvent& y) { return x.timeMs < y.timeMs; });
    Script& s = ScriptState();
    bool joystick = std::any_of(events.begin(), events.end(),
                                [](const ScriptEvent& e) { return e.kind == Kind::JoyAxis || e.kind == Kind::JoyButton; });
    // A scripted joystick is asked for only when the script has joystick events; other scripts
    // leave that setting alone.
    if (joystick) SetScriptedJoystick(true);
    // Device reads perform due events too, also before the window's events have started.
    SetInputEventPump(&PumpEvents);
    s.events = std::move(events);
    s.next = 0;
    s.running = true;
    s.error.clear();
    error.clear();
    return true;
}

bool StartScriptFromEnvironment() {
    return StartScript(Automation());
}

// Only the first call looks at the options; later calls report whether a script runs. `started` is
// set before anything can fail, so a failed script is not tried again.
bool StartScript(const AutomationOptions& options) {
    Script& s = ScriptState();
    if (s.started) return s.running;
    s.started = true;
    if (options.scriptFile.empty()) return false;
    const char* file = options.scriptFile.c_str();
    // The clock starts at 0 before the script is read, so the times in the file are milliseconds
    // from this point.
    UseVirtualClock(0);
    SetHeadless(true);
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file);
    if (!bytes) {
        error = std::string("cannot read the script ") + file;
    } else if (LoadScript(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error)) {
        return true;
    }
    // LoadScript records its own errors, but a file that could not be read never got that far, so
    // the message is stored here for both cases.
    s.error = error;
    std::fprintf(stderr, "dunforge2: %s\n", error.c_str());
    PostQuitMessage(1);
    return false;
}

bool ScriptRunning() { return ScriptState().running; }
const std::string& ScriptError() { return ScriptState().error; }
uint32_t ScriptFrameMs() { return Automation().frameMs; }

// With 12 ms a frame and only frames moving the clock, it reads 12, 24, 36, so an event at 30
// becomes due after the third frame. On the real clock this does nothing.
void AdvanceClockForPresentedFrame() {
    if (!IsVirtualClock()) return;
    // A frame time given outside a script (tests of timed screens) moves the clock too.
    if (ScriptState().running || Automation().frameMsGiven) AdvanceVirtualClock(ScriptFrameMs());
}

void RunDueScriptEvents() {
    Script& s = ScriptState();
    if (!s.running) return;
    // Read once, so events performed here that take time or move the clock do not make later
    // events due within the same call.
    uint32_t now = TimeMs();
    while (s.next < s.events.size() && s.events[s.next].timeMs <= now) {
        // Copied: performing an event may replace the script.
        ScriptEvent ev = s.events[s.next++];
        // `next` already points past this event, so if performing it pumps events again, the inner
        // call goes on with the following one. If it stops the script, the list is empty and the
        // loop ends.
        Perform(ev);
    }
}

// Lets a waiting program skip the idle time. All events due at the new time are performed, not
// just the next one, and on the real clock it sleeps instead of jumping.
bool AdvanceToNextScriptEvent() {
    Script& s = ScriptState();
    if (!s.running || s.next >= s.events.size()) return false;
    uint32_t now = TimeMs();
    uint32_t at = s.events[s.next].timeMs;
    // The times are unsigned, so an event that is already due must not reach the subtraction: it
    // would wrap to a huge wait.
    if (at > now) {
        if (IsVirtualClock()) AdvanceVirtualClock(at - now);
        else SleepMs(at - now);
    }
    RunDueScriptEvents();
    return true;
}

// Drops the events but keeps `started`, the last error and the writers, so a later StartScript
// returns false instead of reading the file again. The clock and headless mode stay as they are.
void StopScript() {
    Script& s = ScriptState();
    s.running = false;
    s.events.clear();
    s.next = 0;
}

void SetScreenshotWriter(ScreenshotWriter writer) { ScriptState().screenshotWriter = std::move(writer); }
void SetStateWriter(StateWriter writer) { ScriptState().stateWriter = std::move(writer); }

}  // namespace platform
