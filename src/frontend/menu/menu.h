// The front end's menu controller: its pictures, buttons, sliders, fonts and texts, its nine screens
// on a sliding panel, the pointer, and the hand-over to play.
#pragma once

#include "engine/drawable/drawable.h"
#include "engine/font/bitmap_font.h"
#include "frontend/controls/controls_page.h"
#include "frontend/gamedata/game_data.h"
#include "frontend/preview/level_preview.h"
#include "platform/input/devices.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MenuSurface;
class MenuButton;
class Regulator;

// The menu's screens; 5 is never used.
enum MenuScreen : int {
    kScreenMain = 0,
    kScreenOptions = 1,
    kScreenHighscores = 2,
    kScreenHelp = 3,
    kScreenQuit = 4,
    kScreenLevelMap = 6,
    kScreenPlayers = 7,
    kScreenControls = 8,
    kScreenGameChoice = 9,
};

// The menu's texts of unistring.uini, in the order of their buffers.
enum MenuText : int {
    kTextMainTitle,
    kTextOptionsTitle,
    kTextHighscoreTitle,
    kTextHelpTitle,
    kTextExitTitle,
    kTextAditionalTitle,
    kTextLevelPreviewTitle1,
    kTextLevelPreviewTitle2,
    kTextChangeNameTitle,
    kTextSelectDifTitle,
    kTextLevel,
    kTextLevelOf,
    kTextHighEasyGame,
    kTextHighNormalGame,
    kTextPlayer,
    kMenuTextCount
};
inline constexpr int kMenuTitleCount = 10;  // the first ten texts are titles with their own position

struct MenuPoint {
    int x = 0;
    int y = 0;
};

struct MenuPointD {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const MenuPointD&) const = default;
};

inline constexpr int kMaxHelpPages = 10;       // numbered pages; the closing page comes after them
inline constexpr int kMaxPackPictures = 100;   // per set
inline constexpr size_t kMenuTextUnits = 100;  // text buffers, terminator included

class Menu : public Drawable {
public:
    Menu();
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Loads everything the menu shows, advancing the loading screen; starts the music unless a
    // display switch is under way. Always true: what cannot be loaded is logged and left out.
    bool Init();
    // Frees everything Init loaded; the state members keep their values.
    void Release();
    // One menu frame, between the begin and the end of the scene.
    void Frame();
    void DrawScreen(int screen, int centreX, int centreY);
    void OnCommand(int command);
    void UpdateLevelMapButtons();

    // Input: a press and a release at the pointer; keys (virtual-key codes) and, with
    // `isCharacter`, typed UTF-16 units; the controller, once per frame.
    void OnMouseDown(bool navigation);
    void OnMouseUp();
    void OnKeyDown(int key, bool isCharacter);
    void OnKeyUp(int key);
    void PollJoystick();

    void StartPanelSlide();
    void ScrollBackground(double dx, double dy);
    void UpdateDrag();
    void UpdateRegulatorColours();

    void EnterHighscoreName(int ch);
    void EnterPlayerName(int ch);
    // Every level of every pack of both sets becomes playable for the current player.
    void UnlockAllLevels();

    // Chooses and starts the music: a random looping track per menu load, never the one before;
    // in play the world's track at each level start, then other random tracks as each one ends.
    void UpdateMusic(bool newTrack);
    // An optional file (a help page) in the resource archives or on the disk. The archive tables
    // are compared with letter case, the disk through the case-blind path resolver.
    bool ResourceExists(std::string_view path) const;

    // Puts the pointer on the centre of a button after a key or the controller (the mouse's
    // pointer stays where it is).
    void PointerTo(const MenuButton* button);
    // Puts the pointer on a button whatever the last input was.
    void PlacePointerOn(const MenuButton* button);
    // A screen of two choices: the direction keys that put the pointer on either. False for the
    // other screens.
    struct TwoChoices {
        int firstKey;
        const MenuButton* first;
        int secondKey;
        const MenuButton* second;
    };
    bool ChoicesOf(int screen, TwoChoices& out) const;
    // The screen-7 profile of a new player being named, dropped when the dialog is left open at
    // the end, so no unnamed or duplicate profile is ever saved.
    void DropPendingProfile();

    GameData MenuGameData;
    int Screen = kScreenMain;
    int PreviousScreen = kScreenMain;
    bool NewPlayerDialogOpen = false;
    bool AlreadyExistsDialogOpen = false;
    bool DeleteDialogOpen = false;
    bool InputEnabled = false;
    Regulator* SoundRegulator = nullptr;
    Regulator* MusicRegulator = nullptr;
    FrameStrip CursorStrip;
    AnimDesc CursorAnim;

    // Surfaces, each in its own member; all of them (and the help pages and pack pictures) are
    // owned by SurfaceList.
    MenuSurface* Background = nullptr;
    MenuSurface* PanelSmall = nullptr;
    MenuSurface* PanelMedium = nullptr;
    MenuSurface* PanelBig = nullptr;
    MenuSurface* PanelLevelPreview = nullptr;
    MenuSurface* Logo = nullptr;
    MenuSurface* Really = nullptr;
    std::vector<MenuSurface*> HelpPages;
    MenuSurface* OptionsPage = nullptr;
    MenuSurface* Volume1 = nullptr;
    MenuSurface* Volume2 = nullptr;
    MenuSurface* Bits16 = nullptr;
    MenuSurface* Bits32 = nullptr;
    MenuSurface* VsyncOn = nullptr;
    MenuSurface* VsyncOff = nullptr;
    MenuSurface* PlayerWindow = nullptr;
    MenuSurface* PlayerSelected = nullptr;
    MenuSurface* Scrollbar = nullptr;
    MenuSurface* Slider = nullptr;
    MenuSurface* DelPlayerScreen = nullptr;
    MenuSurface* NewPlayerScreen = nullptr;
    MenuSurface* AlreadyExist = nullptr;
    MenuSurface* ControlsPagePicture = nullptr;
    MenuSurface* ControlsPageJoystick = nullptr;
    MenuSurface* ControlsPageMouse = nullptr;
    std::array<std::vector<MenuSurface*>, 2> PackPictures;  // by set, then pack (null: none)
    MenuSurface* NotAvailable = nullptr;
    MenuSurface* RegulatorKnob = nullptr;
    std::vector<std::unique_ptr<MenuSurface>> SurfaceList;

    std::array<std::u16string, kMenuTextCount> Texts;
    std::array<MenuPoint, kMenuTitleCount> TitlePositions;

    double PlayerCaretTimer = 0.0;
    double HighscoreCaretTimer = 0.0;
    bool CaretVisible = false;
    int HighscoreRow = 0;
    int HelpPage = 0;
    int HelpPageCount = 0;
    MenuPoint VsyncHotSpot;

    MenuButton* MainPlay = nullptr;
    MenuButton* MainHighscore = nullptr;
    MenuButton* MainOptions = nullptr;
    MenuButton* MainHelp = nullptr;
    MenuButton* MainExit = nullptr;
    MenuButton* ExitYes = nullptr;
    MenuButton* ExitNo = nullptr;
    MenuButton* OptionOk = nullptr;
    MenuButton* OptionCancel = nullptr;
    MenuButton* AdvancedOptions = nullptr;
    MenuButton* AdvancedOptionOk = nullptr;
    MenuButton* ChangeDepth1 = nullptr;
    MenuButton* ChangeDepth2 = nullptr;
    MenuButton* AdvancedOptionCancel = nullptr;
    MenuButton* ResetToDefault = nullptr;
    MenuButton* HighscoreOk = nullptr;
    MenuButton* PrevGame = nullptr;
    MenuButton* NextGame = nullptr;
    MenuButton* ScoreBoard = nullptr;
    MenuButton* SendScore = nullptr;
    MenuButton* HelpOk = nullptr;
    MenuButton* HelpPrevious = nullptr;
    MenuButton* HelpNext = nullptr;
    MenuButton* PlayStart = nullptr;
    MenuButton* PlayCancel = nullptr;
    MenuButton* PlayPackPrevious = nullptr;
    MenuButton* PlayPackNext = nullptr;
    MenuButton* LevelUp = nullptr;
    MenuButton* LevelDown = nullptr;
    MenuButton* ChangePlayer = nullptr;
    MenuButton* ChangeNew = nullptr;
    MenuButton* ChangeDelete = nullptr;
    MenuButton* ChangeOk = nullptr;
    MenuButton* DeleteYes = nullptr;
    MenuButton* DeleteNo = nullptr;
    MenuButton* NewPlayerOk = nullptr;
    MenuButton* AlreadyOk = nullptr;
    MenuButton* ScrollDown = nullptr;
    MenuButton* ScrollUp = nullptr;
    MenuButton* EasyGame = nullptr;
    MenuButton* NormalGame = nullptr;
    std::vector<std::unique_ptr<MenuButton>> ButtonList;

    int HighscoreDiffNamePosY = 0;
    BitmapFont HighscoreFont;
    BitmapFont TitleFont;
    int TableShown = 0;
    bool HighscoreEntryClosed = true;
    int ListX = 0;
    int ListTop = 0;
    bool FadingOut = false;
    int ListFirst = 0;
    int ListEnd = 0;
    bool SliderDragging = false;
    int SliderGrabOffset = 0;
    int SliderMin = 0;
    int SliderMax = 0;
    MenuPoint PlayerChangePos;
    MenuPoint PlayerPos;
    MenuPoint BestPlayersPos;
    MenuPoint BestScoresPos;
    int SavedMusicPercent = 0;
    int SavedSoundPercent = 0;
    bool NavigationMode = false;
    bool JoyButtonLatch = false;
    MenuPointD PanelCentre{400.0, 300.0};
    MenuPointD PreviousPanelCentre{400.0, 300.0};
    double PanelSpeed = 50.0;
    platform::JoystickState JoyState;
    platform::JoystickState PreviousJoyState;
    // The key-binding page: made at the first load, kept (its resources released) to the end.
    std::unique_ptr<ControlsPage> MenuControlsPage;
    LevelPreview MenuLevelPreview;
    MenuPoint LevelNumPos;
    int PointerX = 0;
    int PointerY = 0;
    // What the last Init could not load, for the log.
    int LoadFailures = 0;

private:
    MenuSurface* AddSurface(int x, int y, const std::string& path, bool centred);
    MenuButton* AddButton(const char* name);
    void LoadSurfaces();
    void LoadButtons();
    void LoadTexts();
    void PlacePlayerList();
    void RefreshPreview();
    void ScreenChange(int screen);
    void SelectSet(int set);
    void StepPack(int direction);
    void HandOverToPlay();
    void UpdatePanelSlide();
    void UpdateMouse();
    void DrawPointer();

    // Screen 7's press and release, and the scroll commands.
    void PlayerListPress();
    void PlayerListRelease();
    void ScrollPlayers(int direction);
    void DeleteCurrentProfile();
    void FinishNewPlayer();
    void PlaceHighlightAndSlider();
    void SetListButtonsActive(bool active);
    // The current player's best level of a pack of the active set (0 without progress for it).
    int BestLevelOf(int pack) const;
    int PreviousPlayablePack(int pack) const;
    // The level map's level cannot be started: beyond the player's progress, or nothing to play.
    bool LevelLocked() const;

    void PlaceSlider();
    void EditName(NameBuffer& name, int ch);

    // Drawing helpers of the screens.
    void DrawTitle(int text, int ox, int oy);
    void DrawHighscoreTable(int ox, int oy);
    void DrawLevelLine(int ox, int oy);
    void DrawPlayerList(int ox, int oy);
    void DrawPlayerLine(const MenuPoint& at, uint32_t labelColour, uint32_t nameColour, int ox, int oy);
    void DrawPlayersDialogs(int ox, int oy);
    bool JoyHeld(const platform::JoystickState& state, int button) const;
    // A slot of the key-binding page waits for its key: the page's keys are its own.
    bool ControlsCapturing() const;

    std::array<std::unique_ptr<Regulator>, 2> regulators_;
    bool skipMusicUpdate_ = false;
    int savedMusicVolume_ = 50;
    int savedSoundVolume_ = 100;
    double backgroundX_ = 400.0;
    double backgroundY_ = 300.0;
};

// The front end's one menu; it lives from before the start-up until after the shutdown.
extern Menu* FrontEndMenu;

// The menu's brightness percent (0 to 100) during its fades.
extern double MenuFadeLevel;
// The next highscore entry inserts the score of the game just played.
extern bool HighscoreInsertPending;
// The left mouse button was down in the previous frame.
extern bool MouseButtonDown;
// The controller repeat gate: an action waits more than 150 ms after the last one.
extern bool JoyRepeatGate;
extern uint32_t JoyLastActionTime;
// The first menu load of the run is still to come.
extern bool FirstMenuLoad;
