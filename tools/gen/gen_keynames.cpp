// The shown key names: the [KeyName] section of the menu's Unicode text file.
#include "gen.h"

#include <string>

namespace {

// Both members point at string literals, so the table can be constexpr and nothing has to be
// freed.
struct KeyText {
    const char* key;
    const char* text;
};

// The texts go out unescaped, and some are punctuation: DIK_EQUALS gives "DIK_EQUALS = =", so only
// the first equals sign separates name from text. The "\\" entry is a single backslash in the
// output.
constexpr KeyText kNames[] = {
    {"DIK_NONE", "None"}, {"DIK_JOYBUTTON", "Button"},
    {"DIK_1", "1"}, {"DIK_2", "2"}, {"DIK_3", "3"}, {"DIK_4", "4"}, {"DIK_5", "5"}, {"DIK_6", "6"},
    {"DIK_7", "7"}, {"DIK_8", "8"}, {"DIK_9", "9"}, {"DIK_0", "0"}, {"DIK_MINUS", "-"}, {"DIK_EQUALS", "="},
    {"DIK_BACK", "Backspace"}, {"DIK_TAB", "Tab"}, {"DIK_Q", "Q"}, {"DIK_W", "W"}, {"DIK_E", "E"},
    {"DIK_R", "R"}, {"DIK_T", "T"}, {"DIK_Y", "Y"}, {"DIK_U", "U"}, {"DIK_I", "I"}, {"DIK_O", "O"},
    {"DIK_P", "P"}, {"DIK_LBRACKET", "["}, {"DIK_RBRACKET", "]"}, {"DIK_RETURN", "Enter"},
    {"DIK_LCONTROL", "Left Ctrl"}, {"DIK_A", "A"}, {"DIK_S", "S"}, {"DIK_D", "D"}, {"DIK_F", "F"},
    {"DIK_G", "G"}, {"DIK_H", "H"}, {"DIK_J", "J"}, {"DIK_K", "K"}, {"DIK_L", "L"}, {"DIK_SEMICOLON", ";"},
    {"DIK_APOSTROPHE", "'"}, {"DIK_GRAVE", "`"}, {"DIK_LSHIFT", "Left Shift"}, {"DIK_BACKSLASH", "\\"},
    {"DIK_Z", "Z"}, {"DIK_X", "X"}, {"DIK_C", "C"}, {"DIK_V", "V"}, {"DIK_B", "B"}, {"DIK_N", "N"},
    {"DIK_M", "M"}, {"DIK_COMMA", ","}, {"DIK_PERIOD", "."}, {"DIK_SLASH", "/"}, {"DIK_RSHIFT", "Right Shift"},
    {"DIK_MULTIPLY", "Num *"}, {"DIK_LMENU", "Left Alt"}, {"DIK_SPACE", "Space"}, {"DIK_CAPITAL", "Caps Lock"},
    {"DIK_F1", "F1"}, {"DIK_F2", "F2"}, {"DIK_F3", "F3"}, {"DIK_F4", "F4"}, {"DIK_F5", "F5"}, {"DIK_F6", "F6"},
    {"DIK_F7", "F7"}, {"DIK_F8", "F8"}, {"DIK_F9", "F9"}, {"DIK_F10", "F10"}, {"DIK_NUMLOCK", "Num Lock"},
    {"DIK_NUMPAD7", "Num 7"}, {"DIK_NUMPAD8", "Num 8"}, {"DIK_NUMPAD9", "Num 9"}, {"DIK_SUBTRACT", "Num -"},
    {"DIK_NUMPAD4", "Num 4"}, {"DIK_NUMPAD5", "Num 5"}, {"DIK_NUMPAD6", "Num 6"}, {"DIK_ADD", "Num +"},
    {"DIK_NUMPAD1", "Num 1"}, {"DIK_NUMPAD2", "Num 2"}, {"DIK_NUMPAD3", "Num 3"}, {"DIK_NUMPAD0", "Num 0"},
    {"DIK_DECIMAL", "Num ."}, {"DIK_F11", "F11"}, {"DIK_F12", "F12"}, {"DIK_F13", "F13"}, {"DIK_F14", "F14"},
    {"DIK_F15", "F15"}, {"DIK_NUMPADENTER", "Num Enter"}, {"DIK_RCONTROL", "Right Ctrl"},
    {"DIK_DIVIDE", "Num /"}, {"DIK_RMENU", "Right Alt"}, {"DIK_HOME", "Home"}, {"DIK_UP", "Up"},
    {"DIK_PRIOR", "Page Up"}, {"DIK_LEFT", "Left"}, {"DIK_RIGHT", "Right"}, {"DIK_END", "End"},
    {"DIK_DOWN", "Down"}, {"DIK_NEXT", "Page Down"}, {"DIK_INSERT", "Insert"}, {"DIK_DELETE", "Delete"},
};
// 100 keys plus DIK_NONE and DIK_JOYBUTTON. Adding or dropping an entry stops the build until this
// number is changed too; a repeated or misspelt name still passes, as only the count is compared.
static_assert(sizeof kNames / sizeof kNames[0] == 102);

// The output argument stays unnamed because the text is handed over as a section, not written as a
// file of its own.
void WriteKeyNames(const gen::Output&) {
    std::string body;
    // The first operand must be a std::string, since two char pointers cannot be added. DIK_RETURN
    // becomes "DIK_RETURN = Enter" and a CRLF.
    for (const KeyText& k : kNames) body += std::string(k.key) + " = " + k.text + "\r\n";
    // The menu and interface steps add their own sections under this same path.
    gen::AddUiniSection("data\\config\\unistring.uini", "KeyName", body);
}

// The unnamed namespace lets every generator call its object `step` without a clash at link time.
gen::Step step("30-keynames", &WriteKeyNames);

}  // namespace
