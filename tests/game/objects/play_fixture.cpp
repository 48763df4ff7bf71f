// The clean play state shared by the object and pass tests.
#include "play_fixture.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "game/holes/hole.h"
#include "game/resources/descriptors.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"
#include "support/test_support.h"

#include <algorithm>

// Builds the known state that each object and pass test starts from. SetUp clears the global
// grids, counters and camera, fills the global descriptors with short animations, and only then
// makes the scene and its hero. A test may change a descriptor afterwards, but has to do so before
// it constructs the object under test. Step then drives one object through the global step time,
// without running the scene. The step counts expected in the tests rest on the lengths and delays
// chosen here, so changing one shifts them.
AnimDesc TestAnim(int lastFrame) {
    AnimDesc anim;
    // This field holds the index of the last frame and not a count: 3 means the four frames 0 to
    // 3, and 0 a single frame.
    anim.NumFrames = lastFrame;
    anim.FramesInLine = 4;
    anim.FrameWidth = 32;
    anim.FrameHeight = 32;
    // Together with a step time of 1 this moves one frame per step, so tests can count in whole
    // steps.
    anim.AnimSpeed = 1.0;
    return anim;
}

void PlayFixture::SetUp() {
    // The grids are globals and outlive a test, so what one test wrote would otherwise reach the
    // next.
    for (TileGrid* grid : {&LevelGrid, &StaticTileGrid, &MapTileGrid, &GemGrid, &HeroMarkerGrid, &GemMarkerGrid})
        grid->fill(0);
    for (IntGrid* grid : {&HoleDepthGrid, &CollideList, &StoneCollideList}) grid->fill(0);
    HoleList.clear();
    BonusSpots.clear();
    Lives = 3;
    Score = 0;
    GemsLeft = 0;
    GemsLeftChanged = 0;
    LevelIndex = 0;
    HeldItem = 0;
    LevelComplete = 0;
    GameOver = 0;
    WorldIndex = 0;
    CameraX = CameraY = 0.0;
    CameraTargetX = CameraTargetY = 0;
    HeroViewOffsetX = HeroViewOffsetY = 0.0;
    FreezeAnimations = 0;
    StepTime = 1.0;
    ScreenWidth = 800;
    ScreenHeight = 600;
    LevelsSinceLifeBonus = 0;
    LifeBonusThreshold = 2;
    LifeBonusCooldown = 3;
    ForceLifeBonus = 0;
    // A fixed seed gives each test the same random sequence, whichever tests ran before it.
    platform::SRand(7);

    // The four frames of the appearance are part of the bomb, trap and decoy timings, whose timers
    // first count in step 4.
    BombConfig.Appear.anim = TestAnim(3);
    BombConfig.Stand.anim = TestAnim(3);
    BombConfig.ExplodeDelay = 10;
    ItemConfig.Bomb.Height = 16;
    ItemConfig.Key.Height = ItemConfig.Trap.Height = ItemConfig.FakeHero.Height = 20;
    for (StripAnimHeight* kind : {&ItemConfig.Key, &ItemConfig.Trap, &ItemConfig.Bomb, &ItemConfig.FakeHero})
        kind->anim = TestAnim(7);
    TrapConfig.Appear.anim = TestAnim(3);
    TrapConfig.Stand.anim = TestAnim(3);
    TrapConfig.Height = 20;
    TrapConfig.AppearDelay = 5;
    FakeHeroConfig.Appear.anim = TestAnim(3);
    FakeHeroConfig.Stand.anim = TestAnim(3);
    FakeHeroConfig.Disappear.anim = TestAnim(3);
    FakeHeroConfig.Height = 20;
    FakeHeroConfig.Life = 10;
    EffectConfig.ItemLightfield = TestAnim(7);
    for (StripAnim& gem : GemConfig.Gem) gem.anim = TestAnim(7);
    GemConfig.CollideRect_Width = GemConfig.CollideRect_Height = 24;
    // Longer than the others, so that a stretch before and a stretch after two thirds of it can be
    // told apart.
    ExitConfig.Appear.anim = TestAnim(8);
    ExitConfig.Stand.anim = TestAnim(3);
    ExitConfig.Closed.anim = TestAnim(3);
    ExitConfig.Open.anim = TestAnim(4);
    ExitConfig.Glow.anim = TestAnim(3);
    PointerConfig.Stand.anim = TestAnim(3);
    PointerConfig.Death.anim = TestAnim(3);
    TeleportInConfig.Stand.anim = TeleportOutConfig.Stand.anim = TestAnim(3);
    TeleportInConfig.Work.anim = TeleportOutConfig.Work.anim = TestAnim(5);
    for (int k = 0; k < kBonusKinds; ++k) {
        BonusConfig.Kind[k].anim = TestAnim(3);
        // Heights differ from kind to kind, which makes a mixed-up kind visible.
        BonusConfig.Kind[k].Height = 20 + k;
    }
    BonusConfig.Life = 100;
    BonusConfig.CollideRect_Width = 30;
    BonusConfig.CollideRect_Height = 40;

    // Made after all globals are set, so nothing the scene reads while it is built comes from an
    // earlier test.
    scene = std::make_unique<GameScene>();
    hero = new Hero;
    // The fixture and the scene share this one hero, so changes made through either pointer are
    // seen by both.
    scene->hero = hero;
    PlaceHero(0, 0);
}

void PlayFixture::TearDown() { scene.reset(); }

void PlayFixture::Step(GameObject& object, double stepTime) {
    // Stays set after the call: whatever runs next without its own step time, such as a direct
    // scene update, uses this value.
    StepTime = stepTime;
    object.Update();
    // Cleared between the two calls so that Draw advances the animations even if a freeze was set
    // before or during Update. With a step time of 0 they still stand still.
    FreezeAnimations = 0;
    object.Draw();
}

void PlayFixture::PlaceHero(int column, int row) {
    hero->posx = column * 40 + 20;
    // The feet stand on the lower edge of the cell. For row 0 that is 40, and the height of 20
    // puts y at 20, the middle of the cell.
    hero->posy_ground = (row + 1) * 40;
    hero->height = 20;
    hero->y = hero->posy_ground - hero->height;
    // Set by hand because no hero update runs here to work out the cell from the position.
    hero->column = column;
    hero->row = row;
    hero->OnGround = 1;
}

void PlayFixture::SetTile(int column, int row, TileCode code) {
    WriteTile(LevelGrid, column, row, code);
    WriteTile(StaticTileGrid, column, row, code);
    WriteTile(MapTileGrid, column, row, code);
}

void PlayFixture::LoadTestFont(const std::u16string& characters) {
    std::vector<uint8_t> bytes;
    auto u16 = [&](unsigned v) {
        // Low byte first, whatever the byte order of the machine.
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
    };
    u16(0x463E);
    u16(0);
    // Has to equal the number of records written below.
    u16(unsigned(characters.size()));
    u16(16);  // cell width
    u16(16);  // cell height
    u16(16);  // cells per row
    u16(0);
    u16(0);
    for (size_t i = 0; i < characters.size(); ++i) {
        // One record per character: its cell, numbered in string order, then its code and its
        // advance. The advance of 10 is what makes a text of three letters 30 wide.
        u16(unsigned(i));
        u16(characters[i]);
        u16(10);
    }
    // The directory lives until the function returns, so the metrics have to be loaded before
    // then.
    testsupport::TempDir dir;
    const auto file = dir.path() / "message.ufpt";
    testsupport::WriteBytes(file, bytes);
    MessageFont.LoadMetrics(file.string().c_str());
}

void PlayFixture::SetHint(char16_t (&buffer)[100], const std::u16string& text) {
    // Clears the whole buffer first, so no tail of a longer earlier hint remains. At most 99
    // characters are copied, which keeps the last place as the terminator: of a text of 120, the
    // first 99 stay.
    std::fill(std::begin(buffer), std::end(buffer), u'\0');
    std::copy(text.begin(), text.begin() + std::min<size_t>(text.size(), 99), buffer);
}
