// The shared fixture of the hero and hole tests.
#include "game/hero/play_fixture.h"

#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/renderer/renderer.h"
#include "frontend/gamedata/key_bindings.h"
#include "game/holes/hole.h"
#include "game/resources/descriptors.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"
#include "game/world/tile_grids.h"
#include "platform/input/device_events.h"
#include "platform/os/random.h"

namespace playtest {

namespace {

// A dot, a space or an unknown character gives an empty cell, so a typing slip in a level drawing
// goes unnoticed.
TileCode CodeOf(char ch) {
    switch (ch) {
    case '#': return tile::Brick;
    case '%': return tile::Brick2;
    case '=': return tile::Concrete;
    case '~': return tile::Ice;
    case ':': return tile::FakeBlock;
    case 'H': return tile::Ladder;
    case '-': return tile::Bar;
    case 'E': return tile::Exit;
    case 'D': return tile::KeyExit;
    case 'P': return tile::HeroStart;
    // Each entrance code is 15 below that of its exit pad: u is 12 and U is 27.
    case 'u': return 12;
    case 'v': return 13;
    case 'w': return 14;
    case 'U': return 27;
    case 'V': return 28;
    case 'W': return 29;
    case 'M': return tile::MonsterFirst;
    case 'N': return tile::MonsterFirst + 1;
    case 'R': return tile::RespawnFirst;
    case 'S': return tile::RespawnFirst + 1;
    case 'G': return 142;
    case 'g': return 143;
    default: return tile::Empty;
    }
}

AnimDesc Anim(int frames, double speed) {
    AnimDesc a;
    // NumFrames holds the index of the last frame, so 8 frames give 7, while FramesInLine keeps
    // the full count.
    a.NumFrames = frames - 1;
    a.FramesInLine = frames;
    a.FrameWidth = 40;
    a.FrameHeight = 40;
    a.AnimSpeed = speed;
    return a;
}

}  // namespace

// All grids are cleared first, so nothing stays from an earlier level. Short or missing rows leave
// zeros, and whatever goes past the grid's size is cut off.
void LoadLevel(const std::vector<std::string>& rows) {
    LevelGrid.fill(0);
    GemGrid.fill(0);
    HoleDepthGrid.fill(0);
    CollideList.fill(0);
    StoneCollideList.fill(0);
    for (int r = 0; r < kGridRows && r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < kGridColumns && c < static_cast<int>(rows[r].size()); ++c)
            LevelGrid[GridIndex(c, r)] = CodeOf(rows[r][c]);
    // The copies must come after the drawing is read; taken earlier, they would hold an empty
    // level.
    StaticTileGrid = LevelGrid;
    MapTileGrid = LevelGrid;
}

// Speeds such as 0.25 and 0.5 are exact in binary, so sums over many steps stay exact and the
// tests can compare doubles directly.
void SetUpHeroConfig() {
    HeroDescriptor& h = HeroConfig;
    for (StripAnim* s : {&h.Run, &h.Stand_Ground, &h.Stand_Ladder, &h.Stand_HBar, &h.Fall, &h.ClimbSide, &h.ClimbUp,
                         &h.ClimbDown, &h.Scramble, &h.Dig_Ground, &h.Dig_Ladder, &h.Dig_HBar, &h.Exit, &h.Death,
                         &h.DeathHammer, &h.RIP})
        s->anim = Anim(8, 0.25);
    h.Appear.anim = Anim(8, 0.5);
    h.Teleport.anim = Anim(16, 0.5);
    TrapConfig.Catch.anim = Anim(8, 0.25);
    h.DigFrame = 3;
    // With his feet on 80, this height puts y at 60 and the box below puts its top at 80 - 36 =
    // 44.
    h.Height = 20;
    h.CollideRect_Width = 20;
    h.CollideRect_Height = 36;
    h.vx_run_ground = 2.0;
    h.vx_run_ice = 4.0;
    h.vy_climbup = 2.0;
    h.vy_climbdown = 2.0;
    h.vy_maxfall = 8.0;
    h.vy_fall = 0.5;
    // From 1 the fall gains 0.5 per time unit, so it reaches the limit of 8 after 14 units.
    h.vy_startfall = 1.0;
    h.HeroDeath = {8.0, 0.25};
    h.Rip = {8.0, 0.5};
    // Placed items that stay a while: a decoy that lasts, a trap that arms, a bomb with a long fuse.
    FakeHeroConfig.Life = 1000;
    FakeHeroConfig.Height = 20;
    for (StripAnim* s : {&FakeHeroConfig.Stand, &FakeHeroConfig.Appear, &FakeHeroConfig.Disappear, &TrapConfig.Stand,
                         &TrapConfig.Appear, &BombConfig.Stand, &BombConfig.Appear})
        s->anim = Anim(8, 0.25);
    TrapConfig.Height = 20;
    TrapConfig.AppearDelay = 10;
    BombConfig.ExplodeDelay = 1000;
    ItemConfig.Bomb.Height = 20;
}

// The game state is global and outlives a test, so it is set again before each one.
void PlayFixture::SetUp() {
    platform::SRand(1);
    SetUpHeroConfig();
    // Both ends are inclusive: column 39 has its centre at 1580, where he stops at the right edge.
    LevelBounds = {0, 39, 0, 29};
    Lives = 5;
    GemsLeft = 0;
    GameOver = 0;
    RestartState = 0;
    RestartRequest = 0;
    LevelComplete = 0;
    HeldItem = 0;
    FreezeAnimations = 0;
    GamePaused = 0;
    ScreenWidth = 800;
    ScreenHeight = 600;
    platform::ResetInputDevices();
    // The file must not exist: the key constants in the header rely on the default bindings.
    ReadControlsFrom("no such file.ini");
    pKeyboard = new InputDevice(platform::InputDevice::Keyboard);
    pKeyboard->Acquire();
}

void PlayFixture::TearDown() {
    PlayScene.Clear();
    FreeCells.clear();
    // The pointers are global, so each is set to null after its delete. Deleting one that was
    // never created does nothing.
    delete pKeyboard;
    pKeyboard = nullptr;
    delete pMouse;
    pMouse = nullptr;
    delete pJoystick;
    pJoystick = nullptr;
}

// The order matters: the grid is filled before objects are made from it, and the old scene is
// cleared before the new hero and effects are stored. A test may call this repeatedly.
void PlayFixture::Build(const std::vector<std::string>& rows) {
    LoadLevel(rows);
    PlayScene.Clear();
    PlayScene.hero = new Hero;
    PlayScene.effects = new EffectsManager;
    PlayScene.PrepareLevelLists();
    PlayScene.PopulateFromGrid();
}

void PlayFixture::Step(double dt) {
    StepTime = dt;
    PlayScene.RunStep();
}

void PlayFixture::Steps(int n, double dt) {
    for (int i = 0; i < n; ++i) Step(dt);
}

// The sequence takes 60 steps here; the limit of 1000 turns a hang into a failure. The assertion
// leaves only this helper, so the calling test runs on.
void PlayFixture::SkipAppear() {
    for (int i = 0; i < 1000 && hero().appearing; ++i) Step(1.0);
    ASSERT_FALSE(hero().appearing);
}

void PlayFixture::Press(int dik) { platform::OnKeyboardKey(static_cast<uint8_t>(dik), true); }
void PlayFixture::Release(int dik) { platform::OnKeyboardKey(static_cast<uint8_t>(dik), false); }

// Releasing runs no step of its own, so the hero first sees the key up in the next step.
void PlayFixture::Hold(int dik, int n, double dt) {
    Press(dik);
    Steps(n, dt);
    Release(dik);
}

}  // namespace playtest
