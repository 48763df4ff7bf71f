// A missing picture, key or file stops its loader with the loader's box and leaves a gap: what was
// loaded before stays registered, what comes after stays as it was, nothing crashes.
#include "engine/core/log.h"
#include "game/resources/game_resources.h"
#include "resources_fixture.h"

#include <functional>
#include <string>

namespace {

using resources_test::Boxes;

// Tests here change only the mirrored folder: art is linked, so Remove takes away the link and not
// the demo's file, and INI files are real copies that RemoveKey can rewrite.
class LoaderFailures : public resources_test::MirroredGameFixture {};

TEST_F(LoaderFailures, AMissingHeroPictureLeavesEverythingAfterItUnloaded) {
    Remove("Data\\Game\\Hero\\Fall.dds");
    GameResources bank;
    EXPECT_EQ(bank.LoadHeroResources(), platform::kFail);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Can't load - Data\\Game\\Hero\\Fall.dds"});
    // Run, Stand_Ground, Stand_Ladder, Stand_HBar
    ASSERT_EQ(bank.common.strips.size(), 4u);
    // Strips are registered in load order, so the last one is the animation just before the
    // missing Fall.
    EXPECT_EQ(bank.common.strips[3], &HeroConfig.Stand_HBar.strip);
    EXPECT_GT(HeroConfig.Stand_HBar.anim.FrameWidth, 0);
    EXPECT_TRUE(HeroConfig.Fall.strip.pages.empty());
    EXPECT_EQ(HeroConfig.Fall.anim.FrameWidth, 0);
    EXPECT_EQ(HeroConfig.DigFrame, 0);  // the values come after the pictures
    // Pickups, effects and the message font belong to the same loader and come after the hero's
    // pictures, so one missing hero picture leaves them out as well.
    EXPECT_TRUE(ItemConfig.Key.strip.pages.empty());
    EXPECT_TRUE(EffectConfig.ItemLightfieldStrip.pages.empty());
    EXPECT_EQ(MessageFont.page.texture, nullptr);
    EXPECT_TRUE(bank.common.textures.empty());
    // The hint buffers stay empty texts, never dangling.
    EXPECT_EQ(KeyHint[0], u'\0');
    EXPECT_EQ(ExitHints[4][0], u'\0');
}

TEST_F(LoaderFailures, AMissingAnimationKeyNamesTheKeyAndTheFile) {
    struct Case {
        const char* file;
        const char* key;
        int world;
        std::function<int(GameResources&)> load;
        // The lambdas below spell out the reference return type. Without it they would return a
        // copy of the group, and the reference handed back here would outlive that copy.
        std::function<const TextureGroup&(GameResources&)> group;
        size_t stripsLoaded;  // the failing family's strip is loaded and registered before it
    };
    // The counts include the failing strip: Stand_Ladder is the hero's third, Glow the fifth of
    // the exit, the third gem follows the life bonus and two gems to make 4, Trapped is the last
    // of fifteen, and Turn the second of three.
    const Case cases[] = {
        {"Data\\Config\\Hero.ini", "Stand_Ladder_AnimSpeed", 0, [](GameResources& b) { return b.LoadHeroResources(); },
         [](GameResources& b) -> const TextureGroup& { return b.common; }, 3},
        {"Data\\Config\\Exit.ini", "Glow_FrameWidth", 0, [](GameResources& b) { return b.LoadWorldObjects(); },
         [](GameResources& b) -> const TextureGroup& { return b.world; }, 5},
        {"Data\\Config\\Gems.ini", "Gem3_2_NumFrames", 1, [](GameResources& b) { return b.LoadBonusResources(); },
         [](GameResources& b) -> const TextureGroup& { return b.bonus; }, 4},
        {"Data\\Config\\Monster_Troll.ini", "Trapped_Frame", 2,
         [](GameResources& b) { return b.LoadMonsterResources(1); },
         [](GameResources& b) -> const TextureGroup& { return b.kinds[1]; }, 15},
        {"Data\\Config\\Monster_Stoneman2.ini", "Turn_FrameHeight", 2,
         [](GameResources& b) { return b.LoadMonsterResources(2); },
         [](GameResources& b) -> const TextureGroup& { return b.kinds[2]; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Removed keys stay removed for the rest of the loop, which does no harm as long as each
        // case edits a different file.
        RemoveKey(c.file, c.key);
        // Without this the boxes of earlier cases would still be in the list, and the exact
        // comparison below would fail.
        platform::ClearRecordedMessageBoxes();
        WorldIndex = c.world;
        // A new bank per case keeps the strip count free of what the case before it registered.
        GameResources bank;
        EXPECT_EQ(c.load(bank), platform::kFail);
        EXPECT_EQ(Boxes(), std::vector<std::string>{std::string(c.key) + " can't load from - " + c.file});
        EXPECT_EQ(c.group(bank).strips.size(), c.stripsLoaded);
    }
}

TEST_F(LoaderFailures, AMissingScoreBonusKeyLeavesTheGemsLoadedAndTheLaterBonusesNot) {
    RemoveKey("Data\\Config\\Bonus.ini", "Score5_FramesInLine");
    WorldIndex = 1;
    GameResources bank;
    EXPECT_EQ(bank.LoadBonusResources(), platform::kFail);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Score5_FramesInLine can't load from - Data\\Config\\Bonus.ini"});
    // World 1 owns score bonuses 4 to 6, so the count is 1 + 6 + 2 = 9.
    EXPECT_EQ(bank.bonus.strips.size(), 9u);  // life, six gems, score 4 and the strip of score 5
    for (int k = 0; k < kGemKinds; ++k) EXPECT_FALSE(GemConfig.Gem[k].strip.pages.empty()) << k;
    EXPECT_FALSE(BonusConfig.Kind[4].strip.pages.empty());
    EXPECT_GT(BonusConfig.Kind[4].Height, 0);
    // The strip of bonus 5 is registered but its family failed on FramesInLine, so its frame width
    // was never filled in.
    EXPECT_EQ(BonusConfig.Kind[5].anim.FrameWidth, 0);
    EXPECT_EQ(BonusConfig.Kind[5].Height, 0);  // its height comes after the family
    EXPECT_TRUE(BonusConfig.Kind[6].strip.pages.empty());
}

TEST_F(LoaderFailures, AMissingDescriptorFileFailsAtItsFirstFamily) {
    Remove("Data\\Config\\Pointer.ini");
    GameResources bank;
    EXPECT_EQ(bank.LoadWorldObjects(), platform::kFail);
    // The box names the first key looked up and not the missing file as such. The stand picture is
    // loaded before that key is read, which is why the pointer's strip is still counted below.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Stand_NumFrames can't load from - Data\\Config\\Pointer.ini"});
    EXPECT_EQ(bank.world.strips.size(), 6u);  // five exit strips and the pointer's stand strip
    // The exit is finished before the pointer begins, so its values are complete, while the
    // teleport pads and the ladder textures come later and stay empty.
    EXPECT_NE(ExitConfig.Height.ForWorld(0), 0);
    EXPECT_TRUE(TeleportInConfig.Stand.strip.pages.empty());
    EXPECT_EQ(EscapeLadderTextures.Body.texture, nullptr);
}

TEST_F(LoaderFailures, AFailureOnTheThirdLeafKeepsTheFirstTwoRegistered) {
    Remove("data\\game\\effects\\leaf_green.dds");
    GameResources bank;
    EXPECT_EQ(bank.LoadHeroResources(), platform::kFail);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Can't load - data\\game\\effects\\leaf_green.dds"});
    EXPECT_FALSE(EffectConfig.LeafStrips[0].pages.empty());
    EXPECT_FALSE(EffectConfig.LeafStrips[1].pages.empty());
    EXPECT_TRUE(EffectConfig.LeafStrips[2].pages.empty());
    // The leaf strips share one animation record, and it is already filled when the third picture
    // fails.
    EXPECT_GT(EffectConfig.Leaf.FrameWidth, 0);
    // 18 hero, 4 pickups, 8 placed-object strips, then the effects up to the second leaf
    EXPECT_EQ(bank.common.strips.size(), 18u + 4 + 8 + 10);
    // 18 + 4 + 8 + 10 makes 40 strips, with the second leaf as the tenth effect.
    EXPECT_EQ(bank.common.strips.back(), &EffectConfig.LeafStrips[1]);
}

TEST_F(LoaderFailures, MissingNumbersAndTextsTakeTheirDefaultsWithoutABox) {
    // Plain values fall back to a default, unlike the keys of an animation family, whose absence
    // stops the loader.
    RemoveKey("Data\\Config\\Hero.ini", "DigFrame");
    RemoveKey("Data\\Config\\Hero.ini", "vx_run_ice");
    RemoveKey("Data\\Config\\Bomb.ini", "ExplodeDelay");
    Remove("data\\config\\gamestring.uini");
    GameResources bank;
    EXPECT_EQ(bank.LoadHeroResources(), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(HeroConfig.DigFrame, 3);
    EXPECT_DOUBLE_EQ(HeroConfig.vx_run_ice, 0.1);
    EXPECT_EQ(BombConfig.ExplodeDelay, 3);
    // Guards against a loader that drops the whole file's values because one key is missing.
    EXPECT_NE(HeroConfig.vx_run_ground, 0.1);  // its neighbours still come from the file
    for (int i = 0; i < kExitHints; ++i) EXPECT_EQ(std::u16string(ExitHints[i]), u"EXIT");
    EXPECT_EQ(std::u16string(KeyHint), u"Key");
}

TEST_F(LoaderFailures, AMissingMessageFontIsLoggedAndTheLoaderGoesOn) {
    Remove("Data\\Game\\Interface\\MessageFont.dds");
    // The name is relative, so the log lands in the test's own folder, where it is read back
    // below.
    AppLog = Log::Open("run.log");
    GameResources bank;
    // The font is the one picture here whose absence shows a box and still lets the loader report
    // success; the hint texts are loaded all the same.
    EXPECT_EQ(bank.LoadHeroResources(), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Can't load - Data\\Game\\Interface\\MessageFont.dds"});
    EXPECT_TRUE(bank.common.textures.empty());
    EXPECT_NE(KeyHint[0], u'\0');
    // The log is closed before it is read so that its text is in the file, and the global is reset
    // so that nothing later writes through a deleted pointer.
    AppLog->Close();
    delete AppLog;
    AppLog = nullptr;
    EXPECT_NE(testsupport::ReadText(dir.path() / "run.log").find("message font could not be loaded"), std::string::npos);
}

TEST_F(LoaderFailures, AWorldOrKindWithoutArtLoadsNothingAndSaysSo) {
    AppLog = Log::Open("run.log");
    // Worlds 0 to 2 have art, so 3 is the first index without any.
    WorldIndex = 3;
    GameResources bank;
    EXPECT_EQ(bank.LoadWorldObjects(), 0);
    EXPECT_EQ(bank.LoadBonusResources(), 0);
    EXPECT_EQ(bank.LoadMonsterResources(1), 0);
    // Back to a world with art, so that the unknown kind is the only reason left for loading
    // nothing.
    WorldIndex = 0;
    EXPECT_EQ(bank.LoadMonsterResources(3), 0);
    // Having no art is not treated as an error: the loaders return 0 and show no box, and only the
    // log tells of it.
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_TRUE(bank.world.Empty());
    ASSERT_EQ(bank.bonus.strips.size(), 1u);  // the life bonus comes before anything of the world
    EXPECT_EQ(bank.bonus.strips[0], &BonusConfig.Kind[0].strip);
    EXPECT_TRUE(bank.kinds[1].Empty());
    EXPECT_TRUE(bank.kinds[3].Empty());
    AppLog->Close();
    delete AppLog;
    AppLog = nullptr;
    const std::string log = testsupport::ReadText(dir.path() / "run.log");
    for (const char* line : {"World objects: no art for world 3", "Gems and score bonuses: no art for world 3",
                             "Monsters: no art for world 3", "Monster kind 3 has no art"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(LoaderFailures, AFailedReloadKeepsThePreviousWorldsRecordsAfterTheFailure) {
    GameResources bank;
    ASSERT_EQ(bank.LoadMonsterResources(1), 0);  // the mummy
    // Copies of the page pointers, not references, because the second load changes the records.
    // Comparing them later tells whether the record still holds the same textures.
    const std::vector<platform::gfx::Texture*> mummyRun = MonsterConfig.Run.strip.pages;
    const std::vector<platform::gfx::Texture*> mummyAppear = MonsterConfig.Appear.strip.pages;
    const AnimDesc mummyRunAnim = MonsterConfig.Run.anim;

    Remove("Data\\Game\\Monsters\\Cyclop\\Run.dds");
    // Kind 1 is the mummy in world 0 and the cyclops in world 1, and both fill the same
    // MonsterConfig.
    WorldIndex = 1;
    EXPECT_EQ(bank.LoadMonsterResources(1), platform::kFail);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Can't load - Data\\Game\\Monsters\\Cyclop\\Run.dds"});
    // the cyclops' first two strips replaced the mummy's; the run and all after it are still the mummy's
    EXPECT_NE(MonsterConfig.Appear.strip.pages, mummyAppear);
    EXPECT_EQ(MonsterConfig.Run.strip.pages, mummyRun);
    EXPECT_EQ(MonsterConfig.Run.anim.FrameWidth, mummyRunAnim.FrameWidth);
    EXPECT_EQ(MonsterConfig.Run.anim.AnimSpeed, mummyRunAnim.AnimSpeed);
    // every strip is registered once, so one release frees them all
    EXPECT_EQ(bank.kinds[1].strips.size(), 15u);
    bank.ReleaseKindTextures(1);
    // Run still held the mummy's pages and Appear the cyclops', so this release has to free
    // textures from both loads.
    EXPECT_TRUE(MonsterConfig.Run.strip.pages.empty());
    EXPECT_TRUE(MonsterConfig.Appear.strip.pages.empty());
}

}  // namespace
