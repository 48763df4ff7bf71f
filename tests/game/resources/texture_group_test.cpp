// Groups release each texture once: twice is harmless, a reload gives the same art, a record keeps
// its numbers after its textures are gone, and a second load does not pile pages.
#include "game/resources/game_resources.h"
#include "resources_fixture.h"

namespace {

class TextureGroups : public resources_test::RendererFixture {
protected:
    testsupport::ScopedCwd cwd{testsupport::GameDir()};
};

TEST_F(TextureGroups, ReleasingTwiceIsHarmlessAndRecordsKeepTheirNumbers) {
    GameResources bank;
    ASSERT_EQ(bank.LoadWorldObjects(), 0);
    const AnimDesc stand = ExitConfig.Stand.anim;
    const int height = ExitConfig.Height.ForWorld(0);
    bank.ReleaseWorldTextures();
    bank.ReleaseWorldTextures();
    EXPECT_TRUE(bank.world.Empty());
    EXPECT_TRUE(ExitConfig.Stand.strip.pages.empty());
    EXPECT_EQ(EscapeLadderTextures.Body.texture, nullptr);
    EXPECT_EQ(ExitConfig.Stand.anim.FrameWidth, stand.FrameWidth);
    EXPECT_EQ(ExitConfig.Stand.anim.NumFrames, stand.NumFrames);
    EXPECT_EQ(ExitConfig.Height.ForWorld(0), height);
    EXPECT_EQ(EscapeLadderTextures.Body.width, 40);  // sizes stay, only the texture goes
}

TEST_F(TextureGroups, ReloadingGivesTheSameArtAndNeverPilesPages) {
    GameResources bank;
    ASSERT_EQ(bank.LoadBonusResources(), 0);
    const size_t pages = GemConfig.Gem[0].strip.pages.size();
    const uint32_t texel = GemConfig.Gem[0].strip.pages[0]->Level()->Pixel(16, 16);
    // loading again without a release replaces the pages instead of adding to them
    ASSERT_EQ(bank.LoadBonusResources(), 0);
    EXPECT_EQ(GemConfig.Gem[0].strip.pages.size(), pages);
    EXPECT_EQ(bank.bonus.strips.size(), 10u);
    bank.ReleaseBonusTextures();
    ASSERT_EQ(bank.LoadBonusResources(), 0);
    ASSERT_EQ(GemConfig.Gem[0].strip.pages.size(), pages);
    EXPECT_EQ(GemConfig.Gem[0].strip.pages[0]->Level()->Pixel(16, 16), texel);
}

TEST_F(TextureGroups, TheBankReleasesWhatItLoadedWhenDeleted) {
    {
        GameResources bank;
        ASSERT_EQ(bank.LoadHeroResources(), 0);
        ASSERT_EQ(bank.LoadMonsterResources(2), 0);
    }
    EXPECT_TRUE(HeroConfig.Run.strip.pages.empty());
    EXPECT_TRUE(EffectConfig.SplinterIceStrips[3].pages.empty());
    EXPECT_TRUE(StonemanConfig.Death.strip.pages.empty());
    EXPECT_EQ(MessageFont.page.texture, nullptr);
}

TEST_F(TextureGroups, ARecordListedTwiceIsReleasedOnce) {
    TextureGroup group;
    FrameStrip strip;
    platform::gfx::Texture* page = nullptr;
    ASSERT_EQ(pd3dDevice->CreateTexture(8, 1, platform::gfx::Format::A8R8G8B8, &page), 0);
    strip.pages.push_back(page);
    group.Add(&strip);
    group.Add(&strip);
    EXPECT_EQ(group.strips.size(), 1u);
    group.Release();
    EXPECT_TRUE(strip.pages.empty());
}

}  // namespace
