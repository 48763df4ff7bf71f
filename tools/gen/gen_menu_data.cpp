// The menu: its layout (MenuSurfaces.ini, MenuButtons.ini), its captions and texts, and its
// pictures: the tiling background, the three panels, the pictures of every screen, the dialogs,
// the slider parts, the pointer and the help pages.
#include "gen.h"

#include "art/image.h"
#include "art/paint.h"

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using art::Color;
using art::Hex;

constexpr const char* kSurfacesIni = "Data/Config/MenuSurfaces.ini";
constexpr const char* kButtonsIni = "Data/Config/MenuButtons.ini";
constexpr const char* kUnistring = "data\\config\\unistring.uini";

// The palette of the play art: warm wood and stone with gold rims.
const Color kPanelFill = Hex(0x2A1C14);
const Color kPanelInner = Hex(0x3C2A1C);
const Color kGold = Hex(0xE8C060);
const Color kGoldDark = Hex(0x8A6420);
const Color kCream = Hex(0xFFF0C8);
const Color kInk = Hex(0x1A1420);

using Painter = std::function<void(cairo_t*, int width, int height)>;

std::vector<uint8_t> Paint(int width, int height, const Painter& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr, width, height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    art::Image image = art::FromCairo(surface);
    cairo_surface_destroy(surface);
    return art::EncodeDds(image);
}

// A framed board: dark fill, an inner bevel and a gold rim.
void Board(cairo_t* cr, double x, double y, double w, double h, double radius, const Color& fill) {
    art::RoundRect(cr, x + 2, y + 2, w - 4, h - 4, radius);
    art::FillOutlined(cr, fill, kGoldDark, 4);
    art::RoundRect(cr, x + 7, y + 7, w - 14, h - 14, radius * 0.7);
    art::StrokeWith(cr, kGold.Alpha(0.8), 2);
}

void Panel(cairo_t* cr, int w, int h) {
    Board(cr, 0, 0, w, h, 26, kPanelFill);
    // Rivets in the corners, as on the in-game panels.
    for (double cx : {20.0, w - 20.0})
        for (double cy : {20.0, h - 20.0}) {
            art::Circle(cr, cx, cy, 5);
            art::FillOutlined(cr, kGold, kInk, 1.5);
        }
}

void Background(cairo_t* cr, int w, int h) {
    // A seamless tile of stone blocks: rows of 64 by 32 with every other row shifted by half.
    art::SetColor(cr, Hex(0x14101C));
    cairo_paint(cr);
    const int bw = 64, bh = 32;
    for (int row = 0; row < h / bh; ++row) {
        const int shift = (row % 2) * bw / 2;
        for (int col = -1; col <= w / bw; ++col) {
            const double x = col * bw + shift, y = row * bh;
            const double shade = 0.12 + 0.10 * art::Noise(col & 15, row, 7);
            art::RoundRect(cr, x + 2, y + 2, bw - 4, bh - 4, 4);
            art::FillWith(cr, Hex(0x3A3050).Darker(0.5 - shade));
        }
    }
    // A few soft lights so the slide shows movement.
    for (int k = 0; k < 12; ++k) {
        const double x = 40 + art::Noise(k, 1, 3) * (w - 80), y = 40 + art::Noise(k, 2, 3) * (h - 80);
        art::SoftDot(cr, x, y, 60, Hex(0xF0B040, 0.18));
    }
}

void Label(cairo_t* cr, const char* text, double x, double y, double size, const Color& colour = kCream) {
    art::TextCentred(cr, text, x, y, size, colour, true, &kInk);
}

void Picture(cairo_t* cr, int w, int h, const char* text, double size = 22) {
    Board(cr, 0, 0, w, h, 12, kPanelInner);
    Label(cr, text, w / 2.0, h / 2.0, size, kGold);
}

void OptionsLabels(cairo_t* cr, int w, int h) {
    Board(cr, 0, 0, w, h, 12, kPanelInner);
    // Rows at the heights of the sound, music, colour depth and vertical sync controls.
    const char* rows[] = {"SOUND", "MUSIC", "COLOURS", "VSYNC"};
    for (int i = 0; i < 4; ++i) Label(cr, rows[i], w / 2.0, 25 + 60 * i, 17, kGold);
}

void VolumeBar(cairo_t* cr, int w, int h) {
    // Tinted by the volume: drawn in light greys so the tint shows.
    art::RoundRect(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.55, 0.55, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    art::StrokeWith(cr, kInk, 2);
}

void Knob(cairo_t* cr, int w, int h) {
    art::RoundRect(cr, 1, 1, w - 2, h - 2, 4);
    art::FillOutlined(cr, kGold, kInk, 2);
    art::Line(cr, w / 2.0, 6, w / 2.0, h - 6, kGoldDark, 2);
}

// The colour depth and vertical sync pictures: a box at (8, 8) to (28, 28), the part that toggles
// vertical sync, and the setting's text.
void Setting(cairo_t* cr, int w, int h, const char* text, bool ticked) {
    Board(cr, 0, 0, w, h, 8, kPanelInner);
    cairo_rectangle(cr, 9, 9, 18, 18);
    art::FillOutlined(cr, Hex(0x101010), kGold, 2);
    if (ticked) {
        art::Line(cr, 12, 18, 17, 24, kGold, 3);
        art::Line(cr, 17, 24, 25, 11, kGold, 3);
    }
    Label(cr, text, 36 + (w - 36) / 2.0, h / 2.0, 15, kCream);
}

void Cursor(cairo_t* cr, int, int) {
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, 2, 26);
    cairo_line_to(cr, 9, 20);
    cairo_line_to(cr, 14, 30);
    cairo_line_to(cr, 18, 28);
    cairo_line_to(cr, 13, 18);
    cairo_line_to(cr, 22, 18);
    cairo_close_path(cr);
    art::FillOutlined(cr, kGold, kInk, 2);
}

// The player list's frame: the list on the left, the slider's track on the right.
void PlayerWindow(cairo_t* cr, int w, int h) {
    Board(cr, 0, 0, w, h, 12, kPanelInner);
    cairo_rectangle(cr, 12, 78, 232, 94);
    art::FillWith(cr, Hex(0x000000, 0.35));
}

// The highlight: transparent above, the bar behind the row's text (rows 117 to 139).
void Highlight(cairo_t* cr, int w, int) {
    art::RoundRect(cr, 12, 117, w - 14, 22, 6);
    art::FillWith(cr, Hex(0xE8C060, 0.35));
}

// The slider's track at x 48..76 of the picture, for knob positions 36..60 (height 30).
void Scrollbar(cairo_t* cr, int, int h) {
    art::RoundRect(cr, 50, 33, 24, h - 37, 10);
    art::FillOutlined(cr, Hex(0x100C08), kGoldDark, 2);
}

void SliderKnob(cairo_t* cr, int w, int h) {
    art::RoundRect(cr, 4, 5, w - 8, h - 10, 6);
    art::FillOutlined(cr, kGold, kInk, 2);
}

void Dialog(cairo_t* cr, int w, int h, const char* title, const char* second) {
    Board(cr, 0, 0, w, h, 18, Hex(0x241810, 0.97));
    Label(cr, title, w / 2.0, 28, 20, kGold);
    if (second) Label(cr, second, w / 2.0, 112, 16, kCream);
}

void NewPlayerDialog(cairo_t* cr, int w, int h) {
    Dialog(cr, w, h, "ENTER YOUR NAME", nullptr);
    // The field the typed name stands in (its text starts at x 110, centred at y 90).
    cairo_rectangle(cr, 100, 74, 220, 32);
    art::FillOutlined(cr, Hex(0x000000, 0.5), kGoldDark, 2);
}

// The locked-level banner: 512 wide, visible only over the preview field (x 56 to 456).
void Locked(cairo_t* cr, int, int h) {
    art::RoundRect(cr, 70, 10, 372, h - 20, 16);
    art::FillOutlined(cr, Hex(0x200808, 0.85), Hex(0xC04030), 4);
    Label(cr, "LOCKED", 256, h / 2.0 - 14, 34, Hex(0xFF8060));
    Label(cr, "FINISH THE LEVELS BEFORE IT", 256, h / 2.0 + 24, 15, kCream);
}

void HelpPage(cairo_t* cr, int w, int h, const char* title, const std::vector<const char*>& lines) {
    Board(cr, 0, 0, w, h, 14, kPanelInner);
    Label(cr, title, w / 2.0, 32, 22, kGold);
    for (size_t i = 0; i < lines.size(); ++i) Label(cr, lines[i], w / 2.0, 80 + 34.0 * double(i), 15, kCream);
}

// The keyboard block: the actions down the left (rows 31 pixels apart, the first at y 55) and the
// two columns' headings.
void KeyboardPicture(cairo_t* cr, int w, int h) {
    Board(cr, 0, 0, w, h, 12, kPanelInner);
    Label(cr, "KEYS", 297, 15, 14, kGold);
    Label(cr, "OTHER KEYS", 542, 15, 14, kGold);
    const char* actions[] = {"UP", "DOWN", "LEFT", "RIGHT", "DIG LEFT", "DIG RIGHT", "ITEM", "MAP"};
    for (int r = 0; r < 8; ++r) Label(cr, actions[r], 90, 55 + 31 * r, 14, kCream);
}

// The controller block: two slots a row, each with its action on the left (rows 31 apart).
void ControllerPicture(cairo_t* cr, int w, int h) {
    Board(cr, 0, 0, w, h, 12, kPanelInner);
    Label(cr, "CONTROLLER", w / 2.0, 11, 13, kGold);
    const char* actions[] = {"DIG LEFT", "DIG RIGHT", "ITEM", "MAP", "BACK"};
    for (int k = 0; k < 5; ++k) Label(cr, actions[k], k % 2 == 0 ? 50 : 415, 42 + 31 * (k / 2), 13, kCream);
}

// A slot of the key-binding page: transparent above, the key itself around its name (drawn
// centred on y 125; the slot is pressed between x 20 and 235, y 105 and 135).
void KeySlot(cairo_t* cr, int, int) {
    art::RoundRect(cr, 21, 111, 213, 28, 8);
    art::FillOutlined(cr, Hex(0x4A3424), kGoldDark, 2);
}

std::string Pos(int x, int y) { return "Xpos=" + std::to_string(x) + "\r\nYpos=" + std::to_string(y) + "\r\n"; }

struct Place {
    const char* name;
    int x, y;
};

// Positions of the menu's pictures, titles and texts at rest (800 by 600 screen pixels).
constexpr Place kSurfacePlaces[] = {
    {"Logo", 240, 112},          {"Really", 250, 230},         {"HelpPage", 160, 120},
    {"Options", 150, 140},       {"OptionsVolume1", 320, 155}, {"OptionsVolume2", 320, 215},
    {"Video16", 330, 265},       {"VideoVsyncOn", 330, 325},   {"PlayerWindow", 220, 130},
    {"DeletePlayer", 190, 170},  {"NewPlayer", 190, 170},      {"AlreadyExist", 190, 170},
    {"ControlsPage", 40, 70},    {"ControlsPageJoystick", 40, 364}, {"ControlsPageMouse", 420, 458},
    {"PacksPreview", 160, 200},  {"PanelLevelPreview", 297, 131}, {"LevPos", 307, 141},
    {"Player", 400, 345},        {"PlayerChange", 400, 360},   {"BestPlayersPos", 200, 140},
    {"BestScoresPos", 600, 140}, {"LevelNumPos", 95, 340},
    {"MainTitle", 400, 85},      {"OptionsTitle", 400, 85},    {"HighscoreTitle", 400, 85},
    {"HelpTitle", 400, 85},      {"ExitTitle", 400, 190},      {"AditionalTitle", 400, 45},
    {"LevelPreviewTitle1", 400, 55}, {"LevelPreviewTitle2", 160, 108}, {"ChangeNameTitle", 400, 85},
    {"SelectDifTitle", 400, 190},
};

// The menu's buttons: section, caption, centre.
struct ButtonPlace {
    const char* name;
    const char* caption;
    int x, y;
};

constexpr ButtonPlace kButtons[] = {
    {"MainPlay", "PLAY", 400, 250},           {"MainHighscore", "HIGHSCORES", 400, 300},
    {"MainOptions", "OPTIONS", 400, 350},     {"MainHelp", "HELP", 400, 400},
    {"MainExit", "EXIT", 400, 450},           {"ExitYes", "YES", 300, 390},
    {"ExitNo", "NO", 500, 390},               {"OptionOk", "OK", 270, 480},
    {"OptionCancel", "CANCEL", 530, 480},     {"AdvancedOptions", "CONTROLS", 400, 420},
    {"AdvancedOptionOk", "OK", 250, 555},     {"ChangeDepth1", "<", 312, 281},
    {"ChangeDepth2", ">", 470, 281},          {"AdvancedOptionCancel", "CANCEL", 550, 555},
    {"ResetToDefault", "DEFAULTS", 400, 515}, {"HighscoreOk", "OK", 400, 500},
    {"PrevGame", "<", 230, 375},              {"NextGame", ">", 550, 375},
    {"ScoreBoard", "SCORE BOARD", 270, 440},  {"SendScore", "SEND SCORE", 530, 440},
    {"HelpOk", "OK", 400, 470},               {"HelpPrevious", "<", 230, 470},
    {"HelpNext", ">", 570, 470},              {"PlayStart", "START", 300, 515},
    {"PlayCancel", "BACK", 520, 515},         {"PlayPackPrevious", "<", 60, 285},
    {"PlayPackNext", ">", 260, 285},          {"LevelUp", ">", 260, 340},
    {"LevelDown", "<", 60, 340},              {"ChangePlayer", "CHANGE PLAYER", 400, 400},
    {"ChangeNew", "NEW", 270, 420},           {"ChangeDelete", "DELETE", 530, 420},
    {"ChangeOk", "OK", 400, 490},             {"DeleteYes", "YES", 300, 350},
    {"DeleteNo", "NO", 500, 350},             {"NewPlayerOk", "OK", 400, 350},
    {"AlreadyOk", "OK", 400, 350},            {"ScrollDown", "DOWN", 585, 290},
    {"ScrollUp", "UP", 585, 230},             {"EasyGame", "EASY", 400, 240},
    {"NormalGame", "NORMAL", 400, 290},
};

void WriteLayout() {
    for (const Place& p : kSurfacePlaces) gen::AddIniSection(kSurfacesIni, p.name, Pos(p.x, p.y));
    gen::AddIniSection(kSurfacesIni, "CursorSpeed", "Speed=0.0\r\n");
    gen::AddIniSection(kSurfacesIni, "HighscoreDiffNamePosY", "Ypos=375\r\n");
    gen::AddIniSection(kSurfacesIni, "Panel", "PanelSpeed=12.0\r\n");
    // The knob (16 by 28) is placed by its top-left corner: values 312..552 keep its middle on the
    // bar (320..560); the grab box is the knob itself.
    gen::AddIniSection(kSurfacesIni, "Regulator",
                       "MinX=312\r\nMaxX=552\r\nrLeft=-2\r\nrRight=18\r\nrTop=-2\r\nrBottom=30\r\n"
                       "XposSound=432\r\nYposSound=151\r\nXposMusic=432\r\nYposMusic=211\r\n");

    std::string captions;
    for (const ButtonPlace& b : kButtons) {
        gen::AddIniSection(kButtonsIni, b.name, Pos(b.x, b.y));
        captions += std::string(b.name) + "=" + b.caption + "\r\n";
    }
    captions += "PressKey=PRESS A KEY\r\nPressButton=PRESS A BUTTON\r\n";
    // The key-binding slots by their top-left corner: the keyboard's two columns, then the
    // controller's two a row.
    const char* keyboard[] = {"CBMoveUp", "CBMoveDown", "CBMoveLeft", "CBMoveRight", "CBDigLeft", "CBDigRight",
                              "CBUseItem", "CBMap"};
    for (int r = 0; r < 8; ++r) {
        gen::AddIniSection(kButtonsIni, keyboard[r], Pos(210, -5 + 31 * r));
        gen::AddIniSection(kButtonsIni, std::string("CBAlt") + (keyboard[r] + 2), Pos(455, -5 + 31 * r));
    }
    const char* controller[] = {"JoyDigLeft", "JoyDigRight", "JoyUseItem", "JoyMap", "JoyESC"};
    for (int k = 0; k < 5; ++k) gen::AddIniSection(kButtonsIni, controller[k], Pos(k % 2 == 0 ? 120 : 480, 281 + 31 * (k / 2)));
    gen::AddIniSection(kButtonsIni, "SpeedApDis", "SpeedApear=6.0\r\n");
    gen::AddIniSection(kButtonsIni, "Glow", "Speed=12.0\r\n");

    gen::AddUiniSection(kUnistring, "Buttons", captions);
    gen::AddUiniSection(kUnistring, "Titles",
                        "MainTitle=MAIN MENU\r\nOptionsTitle=OPTIONS\r\nHighscoreTitle=HIGHSCORES\r\n"
                        "HelpTitle=HELP\r\nExitTitle=EXIT\r\nAditionalTitle=CONTROLS\r\n"
                        "LevelPreviewTitle1=CHOOSE A LEVEL\r\nLevelPreviewTitle2=PACK\r\n"
                        "ChangeNameTitle=PLAYERS\r\nSelectDifTitle=CHOOSE A GAME\r\n");
    gen::AddUiniSection(kUnistring, "MenuTexts",
                        "Level=LEVEL \r\nLevelOf=OF \r\nHighEasyGame=EASY GAME\r\nHighNormalGame=NORMAL GAME\r\n");
    gen::AddUiniSection(kUnistring, "PlayerName", "Player=PLAYER: \r\n");
}

void WritePictures(const gen::Output& out) {
    const std::string s = "data/menu/surfaces/";
    out.Write("data/menu/Surfaces/background1.dds", Paint(1024, 1024, Background));
    out.Write(s + "panel_small.dds", Paint(440, 300, Panel));
    out.Write(s + "panel_medium.dds", Paint(560, 500, Panel));
    out.Write(s + "panel_big.dds", Paint(770, 570, Panel));
    out.Write(s + "panel_level_preview.dds", Paint(420, 320, [](cairo_t* cr, int w, int h) {
                  art::RoundRect(cr, 3, 3, w - 6, h - 6, 8);
                  art::FillOutlined(cr, Hex(0x08060A, 0.9), kGold, 4);
              }));
    out.Write(s + "logo.dds", Paint(320, 90, [](cairo_t* cr, int w, int h) {
                  art::SoftDot(cr, w / 2.0, h / 2.0, h * 0.45, Hex(0xF0B040, 0.25));
                  art::TextCentred(cr, "DUNFORGE 2", w / 2.0, h / 2.0, 44, kGold, true, &kInk);
              }));
    out.Write(s + "really.dds", Paint(300, 80, [](cairo_t* cr, int w, int h) { Picture(cr, w, h, "REALLY QUIT?"); }));
    out.Write(s + "optionspage.dds", Paint(150, 230, OptionsLabels));
    out.Write(s + "volume.dds", Paint(240, 20, VolumeBar));
    out.Write(s + "16bits.dds", Paint(120, 32, [](cairo_t* cr, int w, int h) { Setting(cr, w, h, "16 BIT", false); }));
    out.Write(s + "32bits.dds", Paint(120, 32, [](cairo_t* cr, int w, int h) { Setting(cr, w, h, "32 BIT", true); }));
    out.Write(s + "vsync_on.dds", Paint(120, 32, [](cairo_t* cr, int w, int h) { Setting(cr, w, h, "ON", true); }));
    out.Write(s + "vsync_off.dds", Paint(120, 32, [](cairo_t* cr, int w, int h) { Setting(cr, w, h, "OFF", false); }));
    out.Write(s + "player_window.dds", Paint(300, 184, PlayerWindow));
    out.Write(s + "player_selected.dds", Paint(240, 140, Highlight));
    out.Write(s + "scrollbar.dds", Paint(80, 98, Scrollbar));
    out.Write(s + "slider.dds", Paint(34, 30, SliderKnob));
    out.Write(s + "del_player_screen.dds",
              Paint(420, 220, [](cairo_t* cr, int w, int h) { Dialog(cr, w, h, "DELETE THIS PLAYER?", nullptr); }));
    out.Write(s + "new_player_screen.dds", Paint(420, 220, NewPlayerDialog));
    out.Write(s + "alreadyexist.dds",
              Paint(420, 220, [](cairo_t* cr, int w, int h) { Dialog(cr, w, h, "NAME TAKEN", "ANOTHER PLAYER HAS IT"); }));
    out.Write(s + "controlspage.dds", Paint(720, 290, KeyboardPicture));
    out.Write(s + "controlspage_joystick.dds", Paint(720, 130, ControllerPicture));
    out.Write(s + "controlspage_mouse.dds", Paint(320, 26, [](cairo_t* cr, int w, int h) {
                  Label(cr, "MOUSE: POINT AND CLICK", w / 2.0, h / 2.0, 13, kGold);
              }));
    out.Write("data/menu/buttons/key.dds", Paint(256, 140, KeySlot));
    out.Write(s + "na.dds", Paint(512, 140, Locked));
    out.Write(s + "regulator.dds", Paint(16, 28, Knob));
    out.Write("data/menu/cursor.dds", Paint(32, 32, Cursor));

    // Help pages 0, 1 and 3: the missing 2 shows that the pages close up, then the closing page.
    out.Write(s + "helppage0.dds", Paint(480, 300, [](cairo_t* cr, int w, int h) {
                  HelpPage(cr, w, h, "THE GOAL",
                           {"COLLECT EVERY GEM OF THE LEVEL", "THEN THE EXIT OPENS", "RUN FOR IT BEFORE THE MONSTERS CATCH YOU"});
              }));
    out.Write(s + "helppage1.dds", Paint(480, 300, [](cairo_t* cr, int w, int h) {
                  HelpPage(cr, w, h, "DIGGING",
                           {"DIG A HOLE LEFT OR RIGHT OF YOU", "MONSTERS FALL IN AND ARE TRAPPED", "THE HOLE FILLS UP AGAIN"});
              }));
    out.Write(s + "helppage3.dds", Paint(480, 300, [](cairo_t* cr, int w, int h) {
                  HelpPage(cr, w, h, "ITEMS", {"BOMBS, TRAPS AND A DECOY", "PICK ONE UP AND USE IT", "ONE ITEM AT A TIME"});
              }));
    out.Write("data/menu/custom/helplastpage.dds", Paint(480, 300, [](cairo_t* cr, int w, int h) {
                  HelpPage(cr, w, h, "GOOD LUCK", {"THE LEVEL MAP SHOWS EVERY LEVEL", "FINISH ONE TO OPEN THE NEXT"});
              }));
    // The page the highscore screen opens.
    out.WriteText("Data/Highscore.html",
                  "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Dunforge 2 highscores</title></head>\n"
                  "<body><h1>Dunforge 2</h1><p>Highscores are kept on this computer.</p></body></html>\n");
}

void WriteMenu(const gen::Output& out) {
    WriteLayout();
    WritePictures(out);
}

gen::Step step("40-menu", &WriteMenu);

}  // namespace
