// The in-game interface's members, its loading, its reset for a level (re)start and its release.
#include "game/interface/game_interface.h"

#include "engine/core/timer.h"
#include "engine/uini/uini.h"
#include "frontend/gamedata/frontend_globals.h"
#include "game/interface/play_cursor.h"
#include "game/resources/descriptors.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"
#include "engine/core/handover.h"
#include "platform/os/ini.h"

#include <algorithm>
#include <string>

// Builds, resets and frees what the in-game interface draws with. Init releases any earlier load,
// then loads textures, fonts, widgets, key settings and texts. As it goes it enters textures,
// strips and buttons in textureList, stripList and buttonList, which Release walks to free them;
// the panels are deleted through their own pointers. Reset loads no files: it closes the panels,
// restarts their animations and clears the level's end flags and time. The Create methods build
// only what is still null, so they can run after a load that stopped at any point.
GameInterface InGameInterface;
platform::KeyboardState SharedKeyState;

#ifdef DF2_INTERFACE_DEFINES_PLAY_CURSOR
int CursorX = 0;
int CursorY = 0;
platform::MouseState PlayMouse;
platform::MouseState PlayMousePrevious;
uint8_t MouseWalkActive = 0;
#endif

namespace {

constexpr const char* kInterfaceDir = "Data\\Game\\Interface\\";
// The order is the index into pauseButtons, so entry i names pauseButtons[i].
constexpr const char* kPauseButtonNames[GameInterface::kPauseButtons] = {"GameContinue", "GameRestart",
                                                                         "GameLevelMap", "GameHelp", "GameMainMenu"};

std::u16string ReadText(const char* key, const char16_t* fallback) {
    char16_t buffer[GameInterface::kTextCapacity] = {};
    const uint32_t length = GetUnicodeProfileString("Text", key, fallback, buffer, GameInterface::kTextCapacity,
                                                    "data\\config\\gamestring.uini");
    // The length is capped at 99, so the string never reaches beyond the buffer whatever length is
    // reported.
    return std::u16string(buffer, std::min<uint32_t>(length, GameInterface::kTextCapacity - 1));
}

std::string InterfacePath(const std::string& name) { return kInterfaceDir + name; }

}  // namespace

GameInterface::GameInterface() {
    RestartState = 0;
    RestartRequest = 0;
}

GameInterface::~GameInterface() { Release(); }

void GameInterface::CreatePauseWidgets() {
    for (int i = 0; i < kPauseButtons; ++i) {
        if (pauseButtons[size_t(i)]) continue;
        auto* button = new MenuButton(kPauseButtonNames[i]);
        // buttonList owns the button; the pauseButtons entry is a second pointer to it and must
        // not be deleted as well.
        buttonList.push_back(button);
        button->Reset();
        pauseButtons[size_t(i)] = button;
    }
    if (!pausePanel) pausePanel = new Panel(InterfacePath("Panel_Esc.dds").c_str());
    pauseOpen = 0;
    pauseGrown = 0;
}

void GameInterface::CreateHelpWidgets() {
    if (!helpButton) {
        helpButton = new MenuButton("GameHelpOk");
        buttonList.push_back(helpButton);
        helpButton->Reset();
    }
    if (!helpPanel) helpPanel = new Panel(InterfacePath("Panel_Help.dds").c_str());
    helpOpen = 0;
    helpGrown = 0;
}

void GameInterface::CreateResultPanels() {
    if (!completedPanel) completedPanel = new Panel(InterfacePath("Panel_LC.dds").c_str());
    if (!gameOverPanel) gameOverPanel = new Panel(InterfacePath("Panel_GO.dds").c_str());
    completedOpen = 0;
    gameOverOpen = 0;
}

void GameInterface::CreateTutorialPanel() {
    if (!tutorialPanel) tutorialPanel = new TutorialPanel(InterfacePath("Tutorials\\Panel_Tutorial.dds").c_str());
    tutorialOpen = 0;
}

void GameInterface::CreateMapPanel() {
    if (!mapPanel)
        mapPanel = new LevelPreviewPanel("Data\\Menu\\Surfaces\\Panel_level_preview.dds",
                                         "Data\\Menu\\Surfaces\\Panel_medium.dds");
    mapOpen = 0;
}

void GameInterface::CompleteWidgets() {
    CreatePauseWidgets();
    CreateHelpWidgets();
    CreateResultPanels();
    CreateTutorialPanel();
    CreateMapPanel();
}

void GameInterface::RefreshPreviewGrid() {
    // The copy comes first so that FindExits and Prepare work on the current map. PreviewTiles
    // must be at least as large as MapTileGrid, as std::copy checks no bounds.
    std::copy(MapTileGrid.begin(), MapTileGrid.end(), levelPreview.PreviewTiles.begin());
    levelPreview.FindExits();
    levelPreview.Prepare();
}

int GameInterface::Init() {
    // A second load without a release in between keeps nothing twice.
    Release();

    // A failed step stops the loading as it always has, but the panels and buttons the later
    // steps would make are made anyway: Reset, Update and Draw rely on every one of them.
    auto stop = [this] {
        CompleteWidgets();
        return E_FAIL;
    };

    cursorAnim = AnimDesc{0, 1, 0.0, 32, 32, 0.25};
    // Listed before loading, so pages from a strip that fails halfway are still released. The
    // textures below are listed only once they have loaded.
    stripList.push_back(&cursorStrip);
    if (platform::Failed(sprite.LoadFrameStrip(&cursorStrip, "Data\\Menu\\Cursor.dds"))) return stop();

    const char* statusFiles[3] = {"StatusPanel.dds", "StatusPanel2.dds", "StatusPanel3.dds"};
    // With a WorldIndex outside 0 to 2 no status bar pieces are loaded, and Init carries on
    // without failing.
    if (WorldIndex >= 0 && WorldIndex <= 2) {
        const std::string path = InterfacePath(statusFiles[WorldIndex]);
        for (int k = 0; k < kStatusPieces; ++k) {
            // Piece k is a 64 by 64 cut from one wide picture: k = 2 covers x from 128 to 192.
            const platform::gfx::Rect piece{64 * k, 0, 64 * k + 64, 64};
            if (platform::Failed(sprite.LoadTexture(&statusPieces[size_t(k)], path.c_str(), &piece))) return stop();
            textureList.push_back(&statusPieces[size_t(k)]);
        }
    }

    scoreFont.Load("Data\\Game\\Interface\\Font_Score.dds", "data\\game\\interface\\score.ufpt");
    textureList.push_back(&scoreFont.page);
    numberFont.Load("Data\\Game\\Interface\\Font_Num.dds", "data\\game\\interface\\num.ufpt");
    textureList.push_back(&numberFont.page);

    if (platform::Failed(sprite.LoadTexture(&noItemPicture, InterfacePath("NoItems.dds").c_str(), nullptr)))
        return stop();
    textureList.push_back(&noItemPicture);

    CreatePauseWidgets();
    CreateHelpWidgets();
    CreateResultPanels();

    buttonFont.Load("Data\\Menu\\Fonts\\Button_Font.dds", "data\\menu\\fonts\\button_font.ufpt");
    textureList.push_back(&buttonFont.page);

    CreateTutorialPanel();
    for (int k = 0; k < kTutorialPictures; ++k) {
        // The files count from 1: tutorialPictures[0] comes from Tutorial1.dds.
        const std::string path = InterfacePath("Tutorials\\Tutorial" + std::to_string(k + 1) + ".dds");
        if (platform::Failed(sprite.LoadTexture(&tutorialPictures[size_t(k)], path.c_str(), nullptr))) return stop();
        textureList.push_back(&tutorialPictures[size_t(k)]);
    }

    tutorialX = platform::GetProfileInt("TUTORIAL", "posx", 3, "Data\\Config\\Tutorial.ini");
    tutorialY = platform::GetProfileInt("TUTORIAL", "posy", 3, "Data\\Config\\Tutorial.ini");

    CreateMapPanel();
    // The preview is initialised and given its world before the grid is copied into it and
    // prepared.
    levelPreview.Init();
    levelPreview.World = WorldIndex;
    RefreshPreviewGrid();

    const std::string controls = DataFolder + "Controls.ini";
    // Both keys fall back to 2 when the ini file has no entry for them.
    mapKey = uint16_t(platform::GetProfileInt("CONTROLS", "Map", 2, controls));
    altMapKey = uint16_t(platform::GetProfileInt("CONTROLS", "AltMap", 2, controls));

    titleFont.Load("Data\\Menu\\Fonts\\Title_Font.dds", "data\\menu\\fonts\\title_font.ufpt");
    textureList.push_back(&titleFont.page);

    // The status bar advances these copies when it draws the held item, so the descriptors in
    // ItemConfig keep their own animation state.
    fakeHeroAnim = ItemConfig.FakeHero.anim;
    trapAnim = ItemConfig.Trap.anim;
    bombAnim = ItemConfig.Bomb.anim;

    pressAnyKeyText = ReadText("PressAnyKey", u"PRESS");
    mapCaption = ReadText("LevelPreview", u"LP");

    DimWithFade = 0;
    // Starting at 0 with a target of 100 makes the picture come up from black.
    FadePercent = 0.0;
    FadeTarget = 100.0;
    return 0;
}

// Widgets are kept and only put back to their closed state. The null checks let it run before Init
// has made them.
void GameInterface::Reset() {
    GamePaused = 0;
    QuitAfterClose = 0;

    pauseOpen = pauseGrown = 0;
    if (pausePanel) pausePanel->ResetAnimation();
    for (MenuButton* b : pauseButtons)
        if (b) b->Reset();

    helpOpen = helpGrown = 0;
    if (helpPanel) helpPanel->ResetAnimation();
    if (helpButton) helpButton->Reset();

    completedOpen = gameOverOpen = 0;
    if (completedPanel) completedPanel->ResetAnimation();
    if (gameOverPanel) gameOverPanel->ResetAnimation();

    tutorialOpen = TutorialWanted = 0;
    if (tutorialPanel) tutorialPanel->ResetAnimation();

    mapOpen = LevelMapRequested = 0;
    if (mapPanel) mapPanel->ResetAnimation();
    mapAlpha = 0.0;
    // The map grid may have changed since the last level, so the preview is copied and prepared
    // anew.
    RefreshPreviewGrid();

    blinkValue = blinkSpeed = 0.0;
    FadePercent = 0.0;
    FadeTarget = 100.0;
    sprite.SetShake(0.0, 0.0, 0);
    // The level's time and both end flags are cleared here, so a restart does not begin with the
    // last result still set.
    GameTime = 0.0;
    LevelComplete = 0;
    GameOver = 0;
}

// Can run any number of times: the lists end up empty and the pointers null, so a second call
// finds nothing to free. Init and the destructor both rely on that.
void GameInterface::Release() {
    // The listed records are members of this object, so only their textures are released; the
    // records are blanked for the next load.
    for (TextureRecord* record : textureList) {
        if (record->texture) record->texture->Release();
        *record = TextureRecord{};
    }
    textureList.clear();
    for (FrameStrip* strip : stripList) {
        for (platform::gfx::Texture* page : strip->pages)
            if (page) page->Release();
        *strip = FrameStrip{};
    }
    stripList.clear();
    for (MenuButton* button : buttonList) delete button;
    buttonList.clear();
    // These pointed at buttons just deleted through buttonList, so they are cleared, not deleted
    // again.
    pauseButtons.fill(nullptr);
    helpButton = nullptr;
    delete pausePanel;
    delete completedPanel;
    delete helpPanel;
    delete tutorialPanel;
    delete mapPanel;
    delete gameOverPanel;
    // Null pointers are also what makes the Create methods build new panels on the next load.
    pausePanel = completedPanel = helpPanel = gameOverPanel = nullptr;
    tutorialPanel = nullptr;
    mapPanel = nullptr;
    levelPreview.Release();
}
