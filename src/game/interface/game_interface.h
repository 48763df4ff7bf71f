// The in-game interface: status bar, in-game panels, the level map and the fades of play.
#pragma once

#include "engine/font/bitmap_font.h"
#include "engine/resources/records.h"
#include "frontend/preview/level_preview.h"
#include "frontend/widgets/menu_button.h"
#include "game/interface/panels.h"
#include "game/terrain/level.h"
#include "platform/input/devices.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameInterface : public Level {
public:
    static constexpr int kPauseButtons = 5;  // GameContinue, GameRestart, GameLevelMap, GameHelp, GameMainMenu
    static constexpr int kStatusPieces = 13;
    static constexpr int kTutorialPictures = 6;
    static constexpr int kTextCapacity = 100;

    GameInterface();
    ~GameInterface();
    GameInterface(const GameInterface&) = delete;
    GameInterface& operator=(const GameInterface&) = delete;

    // Loads everything; 0 or E_FAIL at the first missing cursor, status bar piece, no-item picture
    // or tutorial picture. Every panel and button exists afterwards either way.
    int Init() override;
    // Puts the interface back for a level start or restart: panels closed, the fade from black.
    void Reset();
    void Release();
    void Update() override;
    void Draw() override;

    void ToggleEscMenu();
    void CloseMessagePanels();
    void OnNavigateKey(int vk);  // 38 up, 40 down
    void OnMouseDown(int x, int y);
    void OnMouseUp(int x, int y);
    void OnKeyUp(int vk);  // 13: a click at the cursor
    void DrawLevelMap(double alpha);
    void DrawDebugOverlay();

    // Which panel is open, by name ("pause", "help", "completed", "gameover", "tutorial", "map"),
    // or empty: the first open in that order.
    std::string OpenPanelName() const;
    bool PauseReady() const;
    bool HelpReady() const;

    std::vector<TextureRecord*> textureList;
    std::vector<FrameStrip*> stripList;
    int QuitAfterClose = 0;
    FrameStrip cursorStrip;
    AnimDesc cursorAnim;
    std::array<TextureRecord, kStatusPieces> statusPieces;
    BitmapFont scoreFont;
    BitmapFont numberFont;
    BitmapFont buttonFont;
    BitmapFont titleFont;
    TextureRecord noItemPicture;
    std::vector<MenuButton*> buttonList;
    platform::JoystickState joyState;
    platform::JoystickState joyPrevious;

    int pauseOpen = 0;
    Panel* pausePanel = nullptr;
    int pauseGrown = 0;
    std::array<MenuButton*, kPauseButtons> pauseButtons{};
    int helpOpen = 0;
    Panel* helpPanel = nullptr;
    int helpGrown = 0;
    MenuButton* helpButton = nullptr;
    int HelpRequested = 0;
    int completedOpen = 0;
    Panel* completedPanel = nullptr;
    int gameOverOpen = 0;
    Panel* gameOverPanel = nullptr;
    std::u16string pressAnyKeyText;
    double blinkValue = 0.0;
    double blinkSpeed = 0.0;
    int tutorialOpen = 0;
    TutorialPanel* tutorialPanel = nullptr;
    int TutorialWanted = 0;
    std::array<TextureRecord, kTutorialPictures> tutorialPictures;
    double tutorialX = 3.0;
    double tutorialY = 3.0;
    double FadePercent = 0.0;  // 100 fully visible
    double FadeTarget = 100.0;
    int DimWithFade = 0;
    int mapOpen = 0;
    LevelPreviewPanel* mapPanel = nullptr;
    int LevelMapRequested = 0;
    LevelPreview levelPreview;
    double mapAlpha = 0.0;
    uint16_t mapKey = 2;
    uint16_t altMapKey = 2;
    std::u16string mapCaption;
    double captionAlpha = 0.0;
    double captionSpeed = 0.0;
    AnimDesc fakeHeroAnim;
    AnimDesc trapAnim;
    AnimDesc bombAnim;
    platform::KeyboardState keys;
    platform::KeyboardState keysPrevious;

    // The status bar's rolling counters, kept for the whole run.
    CounterTextState levelCounter;
    CounterTextState gemsCounter;
    CounterTextState scoreCounter;
    CounterTextState livesCounter;
    bool countersStarted = false;

private:
    // Creates the panels and buttons an early stop of Init left out, so nothing is ever null.
    void CompleteWidgets();
    void CreatePauseWidgets();
    void CreateHelpWidgets();
    void CreateResultPanels();
    void CreateTutorialPanel();
    void CreateMapPanel();
    void RefreshPreviewGrid();
    void ReadMouse();
    void ReadJoystick();
    void ReadKeyboard();
    void UpdatePausePanel();
    void UpdateCompletedPanel();
    void UpdateGameOverPanel();
    void UpdateHelpPanel();
    void UpdateTutorial();
    void UpdateMapPanel();
    void UpdateFade();
    void DrawStatusBar();
    void DrawCursor();
    void DrawPressAnyKey(const PanelAnimation& panel, double y);
    bool KeyDown(const platform::KeyboardState& state, int code) const;
    bool KeyReleased(int code) const;
};

extern GameInterface InGameInterface;

// The keyboard state the interface's first read fills every frame (any key closes the message panels).
extern platform::KeyboardState SharedKeyState;

// DirectInput key codes the interface reacts to.
namespace interface_keys {
inline constexpr int kEscape = 1;
inline constexpr int kEnter = 28;
inline constexpr int kUp = 200;
inline constexpr int kLeft = 203;
inline constexpr int kRight = 205;
inline constexpr int kDown = 208;
}  // namespace interface_keys
