// The displayed texts: the key names of unistring.uini and the hint and caption texts of
// gamestring.uini (other subjects add their own sections to the same files).
#include "gen.h"

#include <string>
#include <utility>

namespace {

// Sections are matched to a file by path, ignoring case and the direction of slashes, so other
// steps may spell these paths differently and still add to the same file. The spelling given first
// is the one used for writing.
constexpr const char* kUnistring = "data\\config\\unistring.uini";
constexpr const char* kGamestring = "data\\config\\gamestring.uini";

// Every key the bindings can name, with the text the controls page shows for it.
constexpr std::pair<const char*, const char*> kKeyNames[] = {
    {"DIK_NONE", "---"},           {"DIK_JOYBUTTON", "BUTTON"},
    {"DIK_1", "1"},                {"DIK_2", "2"},                {"DIK_3", "3"},
    {"DIK_4", "4"},                {"DIK_5", "5"},                {"DIK_6", "6"},
    {"DIK_7", "7"},                {"DIK_8", "8"},                {"DIK_9", "9"},
    {"DIK_0", "0"},                {"DIK_MINUS", "-"},            {"DIK_EQUALS", "="},
    {"DIK_BACK", "BACKSPACE"},     {"DIK_TAB", "TAB"},            {"DIK_Q", "Q"},
    {"DIK_W", "W"},                {"DIK_E", "E"},                {"DIK_R", "R"},
    {"DIK_T", "T"},                {"DIK_Y", "Y"},                {"DIK_U", "U"},
    {"DIK_I", "I"},                {"DIK_O", "O"},                {"DIK_P", "P"},
    {"DIK_LBRACKET", "["},         {"DIK_RBRACKET", "]"},         {"DIK_RETURN", "ENTER"},
    {"DIK_LCONTROL", "LEFT CTRL"}, {"DIK_A", "A"},                {"DIK_S", "S"},
    {"DIK_D", "D"},                {"DIK_F", "F"},                {"DIK_G", "G"},
    {"DIK_H", "H"},                {"DIK_J", "J"},                {"DIK_K", "K"},
    {"DIK_L", "L"},                {"DIK_SEMICOLON", ";"},        {"DIK_APOSTROPHE", "'"},
    {"DIK_GRAVE", "`"},            {"DIK_LSHIFT", "LEFT SHIFT"},  {"DIK_BACKSLASH", "\\"},
    {"DIK_Z", "Z"},                {"DIK_X", "X"},                {"DIK_C", "C"},
    {"DIK_V", "V"},                {"DIK_B", "B"},                {"DIK_N", "N"},
    {"DIK_M", "M"},                {"DIK_COMMA", ","},            {"DIK_PERIOD", "."},
    {"DIK_SLASH", "/"},            {"DIK_RSHIFT", "RIGHT SHIFT"}, {"DIK_MULTIPLY", "NUM *"},
    {"DIK_LMENU", "LEFT ALT"},     {"DIK_SPACE", "SPACE"},        {"DIK_CAPITAL", "CAPS LOCK"},
    {"DIK_F1", "F1"},              {"DIK_F2", "F2"},              {"DIK_F3", "F3"},
    {"DIK_F4", "F4"},              {"DIK_F5", "F5"},              {"DIK_F6", "F6"},
    {"DIK_F7", "F7"},              {"DIK_F8", "F8"},              {"DIK_F9", "F9"},
    {"DIK_F10", "F10"},            {"DIK_NUMLOCK", "NUM LOCK"},   {"DIK_NUMPAD7", "NUM 7"},
    {"DIK_NUMPAD8", "NUM 8"},      {"DIK_NUMPAD9", "NUM 9"},      {"DIK_SUBTRACT", "NUM -"},
    {"DIK_NUMPAD4", "NUM 4"},      {"DIK_NUMPAD5", "NUM 5"},      {"DIK_NUMPAD6", "NUM 6"},
    {"DIK_ADD", "NUM +"},          {"DIK_NUMPAD1", "NUM 1"},      {"DIK_NUMPAD2", "NUM 2"},
    {"DIK_NUMPAD3", "NUM 3"},      {"DIK_NUMPAD0", "NUM 0"},      {"DIK_DECIMAL", "NUM ."},
    {"DIK_F11", "F11"},            {"DIK_F12", "F12"},            {"DIK_F13", "F13"},
    {"DIK_F14", "F14"},            {"DIK_F15", "F15"},            {"DIK_NUMPADENTER", "NUM ENTER"},
    {"DIK_RCONTROL", "RIGHT CTRL"}, {"DIK_DIVIDE", "NUM /"},      {"DIK_RMENU", "RIGHT ALT"},
    {"DIK_HOME", "HOME"},          {"DIK_UP", "UP"},              {"DIK_PRIOR", "PAGE UP"},
    {"DIK_LEFT", "LEFT"},          {"DIK_RIGHT", "RIGHT"},        {"DIK_END", "END"},
    {"DIK_DOWN", "DOWN"},          {"DIK_NEXT", "PAGE DOWN"},     {"DIK_INSERT", "INSERT"},
    {"DIK_DELETE", "DELETE"},
};

// Turns key and text pairs into the body of a section, one CRLF-ended line each, in the order
// given. {"Key", "YOU HAVE THE KEY"} becomes "Key=YOU HAVE THE KEY" and a line end. Nothing is
// escaped, so a line break inside a text would start a new line in the file. An empty list gives
// an empty body.
std::string Lines(std::initializer_list<std::pair<const char*, const char*>> entries) {
    std::string body;
    // The key is wrapped in std::string because two plain char pointers cannot be joined with +.
    for (const auto& [key, text] : entries) body += std::string(key) + "=" + text + "\r\n";
    return body;
}

// The output argument is unused because nothing is written here. The sections gather in memory,
// and WriteSectionedFiles turns them into UTF-16 with a byte order mark once all steps are done,
// so the texts must be valid UTF-8.
void WriteTexts(const gen::Output&) {
    std::string keyNames;
    // Builds the same line format as Lines, which cannot take this table because it accepts only
    // an initializer list. The entry for DIK_EQUALS comes out as "DIK_EQUALS==", so the first
    // equals sign is the separator and the second is the text.
    for (const auto& [key, text] : kKeyNames) keyNames += std::string(key) + "=" + text + "\r\n";
    // Adding to a section that already exists appends to its body and does not replace it. A key
    // given twice would therefore appear twice, with the earlier line first.
    gen::AddUiniSection(kUnistring, "KeyName", keyNames);
    // Names given to the first profile and to the empty highscore places.
    gen::AddUiniSection(kUnistring, "PlayerName", Lines({{"Noname", "NOBODY"}, {"Anonymous", "PLAYER"}}));

    // Sections appear in the file in the order they were first added, so Hints comes before Text
    // unless an earlier step has already created either one.
    gen::AddUiniSection(kGamestring, "Hints",
                        Lines({{"Exit1", "THE EXIT IS OPEN"},
                               {"Exit2", "ALL GEMS TAKEN - RUN FOR THE EXIT"},
                               {"Exit3", "THE WAY OUT IS CLEAR"},
                               {"Exit4", "NOTHING LEFT HERE - FIND THE EXIT"},
                               {"Exit5", "HURRY TO THE EXIT"},
                               {"Key", "YOU HAVE THE KEY"}}));
    gen::AddUiniSection(kGamestring, "Text", Lines({{"PressAnyKey", "PRESS ANY KEY"}, {"LevelPreview", "LEVEL MAP"}}));
}

// The name is also the sort key in the registry, so the "10-" prefix makes these sections go in
// before those of steps with higher prefixes. Renaming the step can change the order of sections
// in the shared files.
gen::Step step("10-texts", &WriteTexts);

}  // namespace
