// The whole demo descriptor and art set loads into the resource bank for every world without an
// error box, and every animation fits the strip it is drawn from.
#include "game/resources/game_resources.h"
#include "platform/os/ini.h"
#include "platform/os/numbers.h"
#include "resources_fixture.h"

#include <string>

namespace {

using resources_test::Boxes;

// The layout rules the drawing relies on: a frame row fills the page's width exactly, and every
// frame up to the last index lies on a page of the strip.
::testing::AssertionResult Fits(const FrameStrip& strip, const AnimDesc& anim, const std::string& name) {
    // The checks run in a fixed order: the size test that follows keeps the divisions after it
    // from dividing by zero.
    if (strip.pages.empty()) return ::testing::AssertionFailure() << name << ": no pages";
    if (anim.FrameWidth <= 0 || anim.FrameHeight <= 0 || anim.FramesInLine <= 0)
        return ::testing::AssertionFailure() << name << ": empty frame layout";
    // Counts the whole frames in a page's width: a page 640 pixels wide with frames of 64 needs
    // FramesInLine to be 10.
    if (strip.pageWidth / anim.FrameWidth != anim.FramesInLine)
        return ::testing::AssertionFailure() << name << ": " << anim.FramesInLine << " frames in a line of "
                                             << strip.pageWidth << " px";
    // A frame taller than the page makes this zero, and the next check then refuses the strip.
    const int perPage = (strip.pageWidth / anim.FrameWidth) * (strip.pageHeight / anim.FrameHeight);
    // NumFrames is the index of the last frame, so one more frame than that must fit. With 10
    // frames in a line and 5 lines, two pages hold 100 frames: 99 passes and 100 fails.
    if (anim.NumFrames < 0 || anim.NumFrames + 1 > perPage * int(strip.pages.size()))
        return ::testing::AssertionFailure() << name << ": last frame " << anim.NumFrames << " beyond the strip";
    // Written as a negation so that a NaN speed is refused too; a plain test for zero or less
    // would let it through.
    if (!(anim.AnimSpeed > 0.0)) return ::testing::AssertionFailure() << name << ": no speed";
    return ::testing::AssertionSuccess();
}
::testing::AssertionResult Fits(const StripAnim& pair, const std::string& name) {
    return Fits(pair.strip, pair.anim, name);
}

class DemoDescriptors : public resources_test::RendererFixture {
protected:
    // The loaders name their files relative to the working directory, so the tests run from inside
    // the demo game's folder.
    testsupport::ScopedCwd cwd{testsupport::GameDir()};
};

TEST_F(DemoDescriptors, EveryWorldLoadsEveryGroupWithoutABox) {
    for (int world = 0; world < 3; ++world) {
        // The world has to be set before the loaders run, because they pick art and descriptor
        // files by it.
        WorldIndex = world;
        // A new bank for each world starts with empty groups, so the counts below are those of one
        // world. Its destructor releases the textures before the next round.
        GameResources bank;
        EXPECT_EQ(bank.LoadHeroResources(), 0) << world;
        EXPECT_EQ(bank.LoadWorldObjects(), 0) << world;
        EXPECT_EQ(bank.LoadBonusResources(), 0) << world;
        EXPECT_EQ(bank.LoadMonsterResources(1), 0) << world;
        EXPECT_EQ(bank.LoadMonsterResources(2), 0) << world;
        // Boxes are cleared in SetUp and not between worlds, so one from an earlier round would
        // still be listed here.
        EXPECT_EQ(Boxes(), std::vector<std::string>{}) << world;

        // 18 hero, 4 pickups, 3 + 3 + 2 placed objects, 32 effects; the font page
        EXPECT_EQ(bank.common.strips.size(), 62u);
        EXPECT_EQ(bank.common.textures.size(), 1u);
        EXPECT_EQ(bank.world.strips.size(), 11u);  // 5 exit, 2 pointer, 2 + 2 pads
        EXPECT_EQ(bank.world.textures.size(), 2u);
        EXPECT_EQ(bank.bonus.strips.size(), 10u);  // life, 6 gems, 3 score bonuses
        // One strip for each of the fifteen monster animations checked further down; the three of
        // kind 2 are the run, turn and death of StonemanConfig.
        EXPECT_EQ(bank.kinds[1].strips.size(), 15u);
        EXPECT_EQ(bank.kinds[2].strips.size(), 3u);
        // The groups hold pointers to records that live in the global descriptors, so this looks
        // at the very strips the game draws from.
        for (const TextureGroup* g : {&bank.common, &bank.world, &bank.bonus, &bank.kinds[1], &bank.kinds[2]}) {
            for (const FrameStrip* s : g->strips) EXPECT_FALSE(s->pages.empty());
            for (const TextureRecord* t : g->textures) EXPECT_NE(t->texture, nullptr);
        }

        const HeroDescriptor& h = HeroConfig;
        // The pairs hold pointers, so the check reads the loaded descriptor in place instead of
        // copying its strips.
        for (const auto& [pair, name] :
             {std::pair{&h.Run, "Run"}, {&h.Stand_Ground, "Stand_Ground"}, {&h.Stand_Ladder, "Stand_Ladder"},
              {&h.Stand_HBar, "Stand_HBar"}, {&h.Fall, "Fall"}, {&h.ClimbSide, "ClimbSide"}, {&h.ClimbUp, "ClimbUp"},
              {&h.ClimbDown, "ClimbDown"}, {&h.Scramble, "Scramble"}, {&h.Dig_Ground, "Dig_Ground"},
              {&h.Dig_Ladder, "Dig_Ladder"}, {&h.Dig_HBar, "Dig_HBar"}, {&h.Exit, "Exit"}, {&h.Teleport, "Teleport"},
              {&h.Death, "Death"}, {&h.DeathHammer, "DeathHammer"}, {&h.RIP, "RIP"}, {&h.Appear, "Appear"}})
            EXPECT_TRUE(Fits(*pair, std::string("hero ") + name));
        for (const auto& [item, name] : {std::pair{&ItemConfig.Key, "Key"}, {&ItemConfig.FakeHero, "FakeHero"},
                                         {&ItemConfig.Trap, "Trap"}, {&ItemConfig.Bomb, "Bomb"}}) {
            EXPECT_TRUE(Fits(item->strip, item->anim, std::string("item ") + name));
            // the cell rules keep a pickup's drawing inside its cell
            EXPECT_GE(item->Height, 1) << name;
            // 40 pixels is the side of a cell.
            EXPECT_LE(item->Height, 40) << name;
        }
        // These strips share one name in the failure text, so a failure has to be traced by the
        // numbers it prints.
        for (const StripAnim* p : {&FakeHeroConfig.Stand, &FakeHeroConfig.Appear, &FakeHeroConfig.Disappear,
                                   &TrapConfig.Stand, &TrapConfig.Appear, &TrapConfig.Catch, &BombConfig.Stand,
                                   &BombConfig.Appear, &ExitConfig.Appear, &ExitConfig.Stand, &ExitConfig.Closed,
                                   &ExitConfig.Open, &ExitConfig.Glow, &PointerConfig.Stand, &PointerConfig.Death,
                                   &TeleportInConfig.Stand, &TeleportInConfig.Work, &TeleportOutConfig.Stand,
                                   &TeleportOutConfig.Work, &StonemanConfig.Run, &StonemanConfig.Turn,
                                   &StonemanConfig.Death})
            EXPECT_TRUE(Fits(*p, "placed or world object"));
        for (int k = 0; k < kGemKinds; ++k) EXPECT_TRUE(Fits(GemConfig.Gem[k], "gem " + std::to_string(k + 1)));
        // Kind 0 is the life bonus, found in every world; the others come in threes by world, so
        // world 1 uses kinds 4, 5 and 6.
        for (int n : {0, 3 * world + 1, 3 * world + 2, 3 * world + 3})
            EXPECT_TRUE(Fits(BonusConfig.Kind[n].strip, BonusConfig.Kind[n].anim, "bonus " + std::to_string(n)));
        // The one global record is filled again for each world, so it has to be checked inside the
        // loop, before the next world's numbers replace it.
        const MonsterDescriptor& m = MonsterConfig;
        for (const StripAnim* p : {&m.Appear, &m.Appear2, &m.Run, &m.Stand_Ground, &m.Stand_Ladder, &m.Stand_HBar,
                                   &m.Fall, &m.ClimbSide, &m.ClimbUp, &m.ClimbDown, &m.Scramble, &m.Jump, &m.Teleport,
                                   &m.Death, &m.Trapped})
            EXPECT_TRUE(Fits(*p, "monster of world " + std::to_string(world)));

        // what play assumes of the numbers: teleports replay from frame 15, a hole opens after
        // the dig's DigFrame, a monster climbs out of a hole over a third of its jump
        EXPECT_GE(h.Teleport.anim.NumFrames, 15);
        EXPECT_GE(m.Teleport.anim.NumFrames, 15);
        EXPECT_GE(m.Jump.anim.NumFrames, 3);
        // The comparison is strict so that at least one frame follows the DigFrame: with a
        // DigFrame of 3, the last index must be 4 or more.
        for (const StripAnim* dig : {&h.Dig_Ground, &h.Dig_Ladder, &h.Dig_HBar})
            EXPECT_GT(dig->anim.NumFrames, h.DigFrame);
        // A last index of 1 means at least two frames, so opening is a real animation and not a
        // still picture.
        EXPECT_GE(ExitConfig.Open.anim.NumFrames, 1);
        EXPECT_GE(PointerConfig.Death.anim.NumFrames, 1);
        // 20 is half the height of a cell.
        EXPECT_LE(TeleportInConfig.Height.ForWorld(world), 20);
        EXPECT_LE(TeleportOutConfig.Height.ForWorld(world), 20);
        EXPECT_GT(BonusConfig.CollideRect_Width, 3);
        EXPECT_GT(GemConfig.CollideRect_Width, 3);
        EXPECT_GT(h.vy_fall, 0.0);

        EXPECT_NE(EscapeLadderTextures.Body.texture, nullptr);
        EXPECT_NE(EscapeLadderTextures.Cap.texture, nullptr);
        EXPECT_NE(MessageFont.page.texture, nullptr);
        EXPECT_FALSE(MessageFont.Metrics().glyphs.empty());
        // An empty hint starts with the terminator, so the first character is enough to tell that
        // a text was loaded.
        for (const char16_t* hint : {ExitHints[0], ExitHints[1], ExitHints[2], ExitHints[3], ExitHints[4], KeyHint})
            EXPECT_NE(hint[0], u'\0');
        EXPECT_NE(std::u16string(ExitHints[0]), u"EXIT");  // the file's text, not the default
        EXPECT_NE(std::u16string(KeyHint), u"Key");
    }
}

TEST_F(DemoDescriptors, ValuesComeFromTheirFilesAndSections) {
    // Reals are read as text; the three fall pairs come from three different sections.
    WorldIndex = 1;
    GameResources bank;
    // The loads are asserted because the table below copies the loaded values when it is built;
    // after a failed load it would compare numbers that never came from the files.
    ASSERT_EQ(bank.LoadHeroResources(), 0);
    ASSERT_EQ(bank.LoadMonsterResources(1), 0);
    ASSERT_EQ(bank.LoadMonsterResources(2), 0);
    struct Case {
        const char* file;
        const char* section;
        const char* key;
        double loaded;
    };
    // The same key appears under different sections on purpose: vy_maxfall is read from HERO and
    // from HERODEATH, so a loader using the wrong section shows up as soon as the two values
    // differ. Whole numbers are widened to double so that one comparison serves the whole table.
    const Case cases[] = {
        {"Hero.ini", "HERO", "vx_run_ground", HeroConfig.vx_run_ground},
        {"Hero.ini", "HERO", "vy_maxfall", HeroConfig.vy_maxfall},
        {"Hero.ini", "HERODEATH", "vy_maxfall", HeroConfig.HeroDeath.vy_maxfall},
        {"Hero.ini", "RIP", "vy_fall", HeroConfig.Rip.vy_fall},
        {"Monster_Death.ini", "MONSTERDEATH", "vy_fall", HeroConfig.MonsterDeath.vy_fall},
        {"Hero.ini", "HERO", "DigFrame", double(HeroConfig.DigFrame)},
        {"FakeHero.ini", "FAKEHERO", "Life", double(FakeHeroConfig.Life)},
        {"Trap.ini", "Trap", "AppearDelay", double(TrapConfig.AppearDelay)},
        {"Bomb.ini", "Bomb", "ExplodeDelay", double(BombConfig.ExplodeDelay)},
        {"Monster_Cyclop.ini", "CYCLOP", "vx_run_ground", MonsterConfig.vx_run_ground},
        {"Monster_Cyclop.ini", "CYCLOP", "jump_frame", MonsterConfig.jump_frame},
        {"Monster_Stoneman2.ini", "Stoneman2", "vx_run_ice", StonemanConfig.vx_run_ice},
    };
    for (const Case& c : cases) {
        // The expected value is read from the file at run time, so the demo's numbers can be tuned
        // without touching this test.
        const std::string expected = platform::GetProfileString(c.section, c.key, "", std::string("Data\\Config\\") + c.file);
        // A renamed key or section stops the test here instead of comparing against whatever an
        // empty text parses to.
        ASSERT_FALSE(expected.empty()) << c.file << " " << c.key;
        EXPECT_DOUBLE_EQ(c.loaded, platform::ParseReal(expected)) << c.file << " " << c.section << " " << c.key;
    }
}

}  // namespace
