// The menu object: construction, loading of every picture, button, font and text, release and
// destruction.
#include "frontend/menu/menu.h"

#include "engine/core/handover.h"
#include "engine/core/log.h"
#include "engine/core/window.h"
#include "engine/loading/loading_screen.h"
#include "engine/sound/sound.h"
#include "engine/uini/uini.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/menu/menu_layout.h"
#include "frontend/menu/menu_widgets.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/os/random.h"

#include <algorithm>
#include <cstdio>

// Brings the menu's resources into being and takes them away again, while the menu object itself
// can outlive several loads. The constructor sets plain state only; Init loads pictures, then
// regulators, buttons and texts, and switches input on last. SurfaceList and ButtonList own what
// is loaded, and the named members merely point into them, so Release clears both sides together.
// A missing picture or font does not stop the load: it is counted in LoadFailures and logged once
// at the end. The destructor drops an unfinished player, releases everything and then saves the
// profiles.
Menu* FrontEndMenu = nullptr;
// Screen brightness in percent, 0 to 100. Frame raises it after a load and lowers it once
// FadingOut is set.
double MenuFadeLevel = 0.0;
bool HighscoreInsertPending = true;
// The button's state in the frame before, which lets UpdateMouse report a press or a release once
// instead of in every frame.
bool MouseButtonDown = false;
bool JoyRepeatGate = false;
uint32_t JoyLastActionTime = 0;
// True until the first Init has chosen pack 0; later loads keep the pack the player was on.
bool FirstMenuLoad = true;

namespace {

// The number runs from 0 to kMaxHelpPages - 1; the closing page has its own path and is added
// after these.
constexpr const char* kHelpPagePattern = "data\\menu\\surfaces\\helppage%d.dds";
constexpr const char* kHelpLastPage = "data\\menu\\custom\\helplastpage.dds";

struct TextKey {
    const char* section;
    const char* key;
};

// In the order of the MenuText values; the titles' keys are also their MenuSurfaces.ini sections.
constexpr TextKey kTextKeys[kMenuTextCount] = {
    {"Titles", "MainTitle"},          {"Titles", "OptionsTitle"},       {"Titles", "HighscoreTitle"},
    {"Titles", "HelpTitle"},          {"Titles", "ExitTitle"},          {"Titles", "AditionalTitle"},
    {"Titles", "LevelPreviewTitle1"}, {"Titles", "LevelPreviewTitle2"}, {"Titles", "ChangeNameTitle"},
    {"Titles", "SelectDifTitle"},     {"MenuTexts", "Level"},           {"MenuTexts", "LevelOf"},
    {"MenuTexts", "HighEasyGame"},    {"MenuTexts", "HighNormalGame"},  {"PlayerName", "Player"},
};

}  // namespace

// Loads nothing: the picture and button pointers become usable after Init.
Menu::Menu() {
    // The name entries take the characters the window procedure converted with the configured
    // code page, so no keyboard layout of the desktop is touched here.
    HelpPage = 0;
    Screen = kScreenMain;
    // Starts as closed, so leaving the highscore screen does not finish a name entry that was not
    // opened.
    HighscoreEntryClosed = true;
    MenuFadeLevel = 0.0;
    // Input stays off until the end of Init, when the buttons and regulators it acts on exist.
    InputEnabled = false;
    TableShown = 0;
}

// The pending profile must go before SaveProfiles, or a player without an accepted name would be
// written to the store.
Menu::~Menu() {
    DropPendingProfile();
    Release();
    // The store is written at the end of the game: a player whose progress could not be kept must
    // hear of it (the log is already closed by now).
    if (!MenuGameData.SaveProfiles())
        MainWindow.ShowErrorBox(("Can't save - " + MenuGameData.StorePath()).c_str());
}

// Removes the last profile while either dialog is open, since command 17 appends the new one at
// the end. At least one profile is left. Clearing both flags makes a second call harmless.
void Menu::DropPendingProfile() {
    // The profile a new-player dialog appended is not a player until its name is accepted.
    if ((NewPlayerDialogOpen || AlreadyExistsDialogOpen) && MenuGameData.Profiles.size() > 1)
        MenuGameData.Profiles.pop_back();
    NewPlayerDialogOpen = false;
    AlreadyExistsDialogOpen = false;
}

// The list owns the picture and the caller gets a plain pointer, valid until Release; growth of
// the list does not move the picture itself. One that fails to load is still added and returned,
// so the result is not null, and the failure is only counted.
MenuSurface* Menu::AddSurface(int x, int y, const std::string& path, bool centred) {
    SurfaceList.push_back(std::make_unique<MenuSurface>(x, y, path.c_str(), nullptr, centred));
    MenuSurface* surface = SurfaceList.back().get();
    if (!menuw::Loaded(surface)) ++LoadFailures;
    return surface;
}

// Owned by ButtonList in the same way as the pictures by SurfaceList; the returned pointer ends
// with Release.
MenuButton* Menu::AddButton(const char* name) {
    ButtonList.push_back(std::make_unique<MenuButton>(name, nullptr));
    return ButtonList.back().get();
}

// Loads the pictures at the places the layout gives and moves the loading bar from 2 to 5 on the
// way. Some places are worked out from others, so the player window comes before its list and
// scrollbar, and the slider before its range is read.
void Menu::LoadSurfaces() {
    using menulayout::Pos;
    Background = AddSurface(400, 300, "data\\menu\\Surfaces\\background1.dds", true);
    // The scroll position starts where the picture was placed, so the first ScrollBackground
    // continues from there without a jump.
    backgroundX_ = 400.0;
    backgroundY_ = 300.0;
    PanelSmall = AddSurface(400, 300, "data\\menu\\surfaces\\panel_small.dds", true);
    PanelMedium = AddSurface(400, 300, "data\\menu\\surfaces\\panel_medium.dds", true);
    PanelBig = AddSurface(400, 300, "data\\menu\\surfaces\\panel_big.dds", true);
    MenuPoint p = Pos("PanelLevelPreview");
    PanelLevelPreview = AddSurface(p.x, p.y, "data\\menu\\surfaces\\panel_level_preview.dds", false);
    // This is exactly the rest position UpdatePanelSlide compares with, so the first screen stands
    // still instead of sliding in.
    PanelCentre = {400.0, 300.0};
    p = Pos("Logo");
    Logo = AddSurface(p.x, p.y, "data\\menu\\surfaces\\logo.dds", false);
    p = Pos("Really");
    Really = AddSurface(p.x, p.y, "data\\menu\\surfaces\\really.dds", false);

    HelpPages.clear();
    p = Pos("HelpPage");
    for (int k = 0; k < kMaxHelpPages; ++k) {
        char path[64];
        std::snprintf(path, sizeof path, kHelpPagePattern, k);
        // Pages that do not exist are skipped without counting as failures, and the rest close up.
        // Files 0, 1 and 3 give three pages in a row.
        if (ResourceExists(path)) HelpPages.push_back(AddSurface(p.x, p.y, path, false));
    }
    // The one added is the closing page, pushed on the next line; three numbered pages make a
    // count of 4.
    HelpPageCount = int(HelpPages.size()) + 1;
    HelpPages.push_back(AddSurface(p.x, p.y, kHelpLastPage, false));
    SetLoadingProgress(2);

    p = Pos("Options");
    OptionsPage = AddSurface(p.x, p.y, "data\\menu\\surfaces\\optionspage.dds", false);
    p = Pos("OptionsVolume1");
    Volume1 = AddSurface(p.x, p.y, "data\\menu\\surfaces\\volume.dds", false);
    p = Pos("OptionsVolume2");
    Volume2 = AddSurface(p.x, p.y, "data\\menu\\surfaces\\volume.dds", false);
    p = Pos("Video16");
    Bits16 = AddSurface(p.x, p.y, "data\\menu\\surfaces\\16bits.dds", false);
    // Shares the position of the 16-bit picture, so the two are alternatives for one spot, as are
    // the two vsync pictures below.
    Bits32 = AddSurface(p.x, p.y, "data\\menu\\surfaces\\32bits.dds", false);
    p = Pos("VideoVsyncOn");
    VsyncOn = AddSurface(p.x, p.y, "data\\menu\\surfaces\\vsync_on.dds", false);
    VsyncOff = AddSurface(p.x, p.y, "data\\menu\\surfaces\\vsync_off.dds", false);
    // Lies 8 pixels right of and below the vsync picture's corner: a picture at 300, 200 gives
    // 308, 208.
    VsyncHotSpot = {p.x + 8, p.y + 8};
    PlayerPos = Pos("Player");
    PlayerChangePos = Pos("PlayerChange");

    const MenuPoint window = Pos("PlayerWindow");
    PlayerWindow = AddSurface(window.x, window.y, "data\\menu\\surfaces\\player_window.dds", false);
    // The marker starts 33 pixels above the window's corner, the same height as ListTop below; the
    // two offsets must stay equal.
    PlayerSelected = AddSurface(window.x, window.y - 33, "data\\menu\\surfaces\\player_selected.dds", false);
    SetLoadingProgress(3);
    // Scrollbar and slider are placed relative to the player window, so moving the window in the
    // layout carries them along.
    Scrollbar = AddSurface(window.x + 196, window.y + 64, "data\\menu\\surfaces\\scrollbar.dds", false);
    Slider = AddSurface(window.x + 244, window.y + 100, "data\\menu\\surfaces\\slider.dds", false);
    p = Pos("DeletePlayer");
    DelPlayerScreen = AddSurface(p.x, p.y, "data\\menu\\surfaces\\del_player_screen.dds", false);
    p = Pos("NewPlayer");
    NewPlayerScreen = AddSurface(p.x, p.y, "data\\menu\\surfaces\\new_player_screen.dds", false);
    p = Pos("AlreadyExist");
    AlreadyExist = AddSurface(p.x, p.y, "data\\menu\\surfaces\\alreadyexist.dds", false);
    SetLoadingProgress(4);
    p = Pos("ControlsPage");
    ControlsPagePicture = AddSurface(p.x, p.y, "data\\menu\\surfaces\\controlspage.dds", false);
    p = Pos("ControlsPageJoystick");
    ControlsPageJoystick = AddSurface(p.x, p.y, "data\\menu\\surfaces\\controlspage_joystick.dds", false);
    p = Pos("ControlsPageMouse");
    ControlsPageMouse = AddSurface(p.x, p.y, "data\\menu\\surfaces\\controlspage_mouse.dds", false);

    // A set with more than a hundred packs shows no picture for the packs beyond.
    p = Pos("PacksPreview");
    for (int set = 0; set < 2; ++set) {
        PackPictures[set].clear();
        const std::vector<std::string>& names = MenuGameData.PackNames[size_t(set)];
        const size_t count = std::min(names.size(), size_t(kMaxPackPictures));
        // One picture is pushed for each name, even if it fails to load, so that index i in
        // PackPictures stays the picture of pack i.
        for (size_t i = 0; i < count; ++i)
            PackPictures[set].push_back(AddSurface(p.x, p.y, PackPicturePath(names[i]), true));
    }
    SetLoadingProgress(5);

    const MenuPoint lev = Pos("LevPos");
    NotAvailable = AddSurface(lev.x - 56, lev.y + 80, "data\\menu\\surfaces\\na.dds", false);
    ListX = window.x;
    ListTop = window.y - 33;
    // Read back from the slider just loaded; its travel is 24 pixels downwards from there, so a
    // start at 250 ends at 274.
    SliderMin = int(menuw::Y(Slider));
    SliderMax = SliderMin + 24;
    BestPlayersPos = Pos("BestPlayersPos");
    BestScoresPos = Pos("BestScoresPos");
    // One knob picture serves both regulators, which is why its own place does not matter here.
    RegulatorKnob = AddSurface(0, 0, "data\\menu\\surfaces\\regulator.dds", false);
}

// Creates the buttons by name and stores each through its member's address. Entry i of this table
// receives the button named by entry i of kButtonNames.
void Menu::LoadButtons() {
    MenuButton** const order[] = {
        &MainPlay,         &MainHighscore,    &MainOptions,    &MainHelp,        &MainExit,
        &ExitYes,          &ExitNo,           &OptionOk,       &OptionCancel,    &AdvancedOptions,
        &AdvancedOptionOk, &ChangeDepth1,     &ChangeDepth2,   &AdvancedOptionCancel, &ResetToDefault,
        &HighscoreOk,      &PrevGame,         &NextGame,       &ScoreBoard,      &SendScore,
        &HelpOk,           &HelpPrevious,     &HelpNext,       &PlayStart,       &PlayCancel,
        &PlayPackPrevious, &PlayPackNext,     &LevelUp,        &LevelDown,       &ChangePlayer,
        &ChangeNew,        &ChangeDelete,     &ChangeOk,       &DeleteYes,       &DeleteNo,
        &NewPlayerOk,      &AlreadyOk,        &ScrollDown,     &ScrollUp,        &EasyGame,
        &NormalGame,
    };
    // This catches a differing number of entries but not a differing order: two swapped entries
    // would compile and give each member the other's button.
    static_assert(std::size(order) == std::size(menulayout::kButtonNames));
    for (size_t i = 0; i < std::size(order); ++i) *order[i] = AddButton(menulayout::kButtonNames[i]);
    // Matches command 6, which returns to help page 0 and disables the same button, as there is no
    // page before it.
    menuw::SetEnabled(HelpPrevious, false);
}

// Reads every text by its key; a key that is missing shows as "PLAY". The buffer is zeroed anew
// for each text, so nothing of the one before can remain.
void Menu::LoadTexts() {
    for (int i = 0; i < kMenuTextCount; ++i) {
        char16_t buffer[kMenuTextUnits] = {};
        GetUnicodeProfileString(kTextKeys[i].section, kTextKeys[i].key, u"PLAY", buffer, kMenuTextUnits,
                                menulayout::kUnistring);
        Texts[size_t(i)] = menulayout::TrimLineEnd(buffer);
    }
    LevelNumPos = menulayout::Pos("LevelNumPos");
    // Relies on the titles standing first in kTextKeys, where their keys also name positions. A
    // text inserted among them would shift the titles after it.
    for (int i = 0; i < kMenuTitleCount; ++i) TitlePositions[size_t(i)] = menulayout::Pos(kTextKeys[i].key);
}

// Loads the whole menu and returns true even when pictures or fonts are missing. The steps depend
// on each other: the regulators need the knob picture, the pointer and the arrows need the
// buttons, and the controls page needs the highscore font.
bool Menu::Init() {
    using menulayout::kSurfacesIni;
    // A second load without a release in between replaces what the first one loaded.
    Release();
    // Reset before the first load, so the count logged at the end belongs to this load alone.
    LoadFailures = 0;
    const std::string controls = DataFolder + "Controls.ini";
    JoyDigLeft = platform::GetProfileInt("CONTROLS", "JoyDigLeft", -1, controls);
    JoyDigRight = platform::GetProfileInt("CONTROLS", "JoyDigRight", -1, controls);
    JoyUseItem = platform::GetProfileInt("CONTROLS", "JoyUseItem", -1, controls);
    JoyESC = platform::GetProfileInt("CONTROLS", "JoyESC", -1, controls);
    // Seeds the generator from which StartPanelSlide draws its angle, so the panels' directions
    // vary from one start to another.
    platform::SRand(uint32_t(platform::WallClockSeconds()));
    // From 0 and with FadingOut cleared, Frame brightens the screen step by step up to 100.
    MenuFadeLevel = 0.0;
    FadingOut = false;

    if (platform::Failed(HighscoreFont.Load("data\\menu\\fonts\\highscorefont.dds", "data\\menu\\fonts\\highscorefont.ufpt")))
        ++LoadFailures;
    if (platform::Failed(TitleFont.Load("data\\menu\\fonts\\title_font.dds", "data\\menu\\fonts\\title_font.ufpt")))
        ++LoadFailures;

    CursorStrip.pages.clear();
    if (platform::Failed(LoadFrameStrip(&CursorStrip, "data\\menu\\cursor.dds"))) ++LoadFailures;
    CursorAnim = AnimDesc{};
    CursorAnim.NumFrames = 0;
    CursorAnim.FramesInLine = 1;
    CursorAnim.Frame = 0.0;
    CursorAnim.FrameWidth = 32;
    CursorAnim.FrameHeight = 32;
    CursorAnim.AnimSpeed = menulayout::Real("CursorSpeed", "Speed");

    HighscoreDiffNamePosY = platform::GetProfileInt("HighscoreDiffNamePosY", "Ypos", 600, kSurfacesIni);
    // Scaled by twice the frame time in UpdatePanelSlide: a speed of 10 at a frame time of 1 moves
    // the panel about 20 pixels.
    PanelSpeed = menulayout::Real("Panel", "PanelSpeed");

    LoadSurfaces();

    // Reads one number of the Regulator section; a missing key gives 600.
    auto reg = [](const char* key) { return platform::GetProfileInt("Regulator", key, 600, kSurfacesIni); };
    const int minX = reg("MinX"), maxX = reg("MaxX");
    // The array owns the regulators and the two named pointers borrow them. Both share the range,
    // knob and rectangle and differ only in position.
    regulators_[0] = std::make_unique<Regulator>();
    regulators_[1] = std::make_unique<Regulator>();
    SoundRegulator = regulators_[0].get();
    MusicRegulator = regulators_[1].get();
    SoundRegulator->Init(reg("XposSound"), reg("YposSound"), minX, maxX, RegulatorKnob, reg("rLeft"), reg("rTop"),
                         reg("rRight"), reg("rBottom"));
    MusicRegulator->Init(reg("XposMusic"), reg("YposMusic"), minX, maxX, RegulatorKnob, reg("rLeft"), reg("rTop"),
                         reg("rRight"), reg("rBottom"));
    SetLoadingProgress(6);

    LoadButtons();

    RefreshPreview();
    if (platform::Failed(MenuLevelPreview.Init())) ++LoadFailures;
    SetLoadingProgress(7);

    LoadTexts();
    PlacePlayerList();

    // The stored settings go to the music object, if there is one, and to the knobs; the colours
    // are updated after the knobs have moved, as in command 9.
    if (::Music) ::Music->SetMusicVolume(MusicVolume);
    menuw::SetPercent(SoundRegulator, SoundVolume);
    menuw::SetPercent(MusicRegulator, MusicVolume);
    UpdateRegulatorColours();

    if (FirstMenuLoad) {
        MenuGameData.CurrentPack = 0;
        FirstMenuLoad = false;
    }
    SetLoadingProgress(8);

    PlacePointerOn(MainPlay);

    // The page object survives Release, which frees only its resources, so it is created once and
    // initialised again on each load.
    if (!MenuControlsPage) MenuControlsPage = std::make_unique<ControlsPage>();
    MenuControlsPage->Init(HighscoreFont);

    // While a video mode switch is pending the music is left alone.
    if (!VideoModeSwitchPending) UpdateMusic(true);
    // Must follow LoadButtons, because a load makes new arrows that know nothing of the current
    // pack and level.
    UpdateLevelMapButtons();
    if (LoadFailures > 0) Log::Write(AppLog, "Menu::Init -> %d pictures or fonts missing\n", LoadFailures);
    MenuLoadPending = 0;
    // Input comes on last, when every member a command may use has been set.
    InputEnabled = true;
    return true;
}

// Frees what Init loaded and leaves the menu ready for another Init. It runs before a load, at the
// hand-over to play and in the destructor, so it must also cope with a menu already released:
// lists are emptied and pointers nulled.
void Menu::Release() {
    MenuLevelPreview.Release();
    // The regulators point at the knob, so they go before the pictures.
    SoundRegulator = MusicRegulator = nullptr;
    regulators_[0].reset();
    regulators_[1].reset();
    SurfaceList.clear();
    // These lists hold bare pointers to pictures that SurfaceList has just destroyed, so they are
    // emptied with it.
    HelpPages.clear();
    for (auto& pictures : PackPictures) pictures.clear();
    Background = PanelSmall = PanelMedium = PanelBig = PanelLevelPreview = Logo = Really = nullptr;
    OptionsPage = Volume1 = Volume2 = Bits16 = Bits32 = VsyncOn = VsyncOff = nullptr;
    PlayerWindow = PlayerSelected = Scrollbar = Slider = nullptr;
    DelPlayerScreen = NewPlayerScreen = AlreadyExist = nullptr;
    ControlsPagePicture = ControlsPageJoystick = ControlsPageMouse = NotAvailable = RegulatorKnob = nullptr;
    ButtonList.clear();
    // The buttons are gone with ButtonList, so their members must not keep the old addresses. A
    // button added to the table in LoadButtons has to be added here too, or its pointer would
    // dangle after a release.
    for (MenuButton** b : {&MainPlay, &MainHighscore, &MainOptions, &MainHelp, &MainExit, &ExitYes, &ExitNo,
                           &OptionOk, &OptionCancel, &AdvancedOptions, &AdvancedOptionOk, &ChangeDepth1,
                           &ChangeDepth2, &AdvancedOptionCancel, &ResetToDefault, &HighscoreOk, &PrevGame,
                           &NextGame, &ScoreBoard, &SendScore, &HelpOk, &HelpPrevious, &HelpNext, &PlayStart,
                           &PlayCancel, &PlayPackPrevious, &PlayPackNext, &LevelUp, &LevelDown, &ChangePlayer,
                           &ChangeNew, &ChangeDelete, &ChangeOk, &DeleteYes, &DeleteNo, &NewPlayerOk, &AlreadyOk,
                           &ScrollDown, &ScrollUp, &EasyGame, &NormalGame})
        *b = nullptr;
    if (MenuControlsPage) MenuControlsPage->ReleaseResources();
    for (platform::gfx::Texture* page : CursorStrip.pages)
        if (page) page->Release();
    // Emptied so that a second Release does not release the same textures again, and so that
    // DrawPointer draws nothing until the strip is loaded.
    CursorStrip.pages.clear();
    ReleaseTextureRecord(HighscoreFont.page);
    ReleaseTextureRecord(TitleFont.page);
    for (std::u16string& text : Texts) text.clear();
}
