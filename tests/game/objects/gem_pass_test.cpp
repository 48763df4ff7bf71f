// The gem pass with the last-gem award, the spawning of bonuses with the extra-life rule, and the
// bonus pass.
#include "play_fixture.h"

#include "engine/core/handover.h"
#include "game/objects/bonus.h"
#include "game/objects/exit.h"
#include "game/objects/gem.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"

#include <algorithm>
#include <set>

namespace {

using GemPass = PlayFixture;

// Keeps the three records of a gem in step: its code in GemGrid, the object in the scene's list
// and the count in GemsLeft. The object sits at the cell's centre, so column 4, row 5 gives 180,
// 220.
Gem* AddGem(GameScene& scene, int column, int row, int code) {
    WriteTile(GemGrid, column, row, static_cast<TileCode>(code));
    auto* gem = new Gem(column * 40 + 20, row * 40 + 20, code);
    // The list holds plain pointers, so a test that empties it between cases deletes the gems
    // first.
    scene.GemList().push_back(gem);
    ++GemsLeft;
    return gem;
}

// The score rises by 30 per code from 100 at 373, so 376 pays 100 + 3 * 30 = 190.
TEST_F(GemPass, EachGemCodePaysItsScoreAndIsCountedOff) {
    struct Case {
        int code;
        int score;
    };
    for (Case c : {Case{373, 100}, Case{374, 130}, Case{375, 160}, Case{376, 190}, Case{377, 220}, Case{378, 250}}) {
        scene->GemList().clear();
        Score = 0;
        // The gem that is not taken leaves the count at 1 after each round, so it has to start
        // from 0 again.
        GemsLeft = 0;
        AddGem(*scene, 9, 9, 373);  // a gem elsewhere keeps this one from being the last
        Gem* gem = AddGem(*scene, 4, 5, c.code);
        // Cleared after both gems are added, so that a 1 later can only come from the pass.
        GemsLeftChanged = 0;
        PlaceHero(4, 5);
        scene->UpdateGems();
        EXPECT_EQ(Score, c.score) << "code " << c.code;
        EXPECT_EQ(GemsLeft, 1);
        EXPECT_EQ(GemsLeftChanged, 1);
        EXPECT_EQ(gem->finished, 1);
        EXPECT_EQ(GemGrid[GridIndex(4, 5)], 0);
        EXPECT_EQ(GemMarkerGrid[GridIndex(9, 9)], 373) << "a lying gem marks its cell for the map";
        for (GameObject* g : scene->GemList()) delete g;
        scene->GemList().clear();
    }
}

// Taking a gem and removing it are separate: the count drops at once, while the object stays for
// its shrinking. The list therefore still has two entries after the first pass.
TEST_F(GemPass, TakenGemStaysInTheListUntilItHasShrunkAway) {
    AddGem(*scene, 2, 2, 373);
    AddGem(*scene, 6, 2, 374);
    PlaceHero(2, 2);
    scene->UpdateGems();
    EXPECT_EQ(scene->GemList().size(), 2u);
    // Moves the hero well away from both gems, so the second is not taken during the 20 passes.
    PlaceHero(20, 20);
    for (int i = 0; i < 20; ++i) scene->UpdateGems();
    ASSERT_EQ(scene->GemList().size(), 1u);
    EXPECT_EQ(scene->GemList()[0]->kindCode, 374);
    EXPECT_EQ(GemsLeft, 1);
}

TEST_F(GemPass, HeroPointOnTheBoxEdgeTakesNoGem) {
    Gem* gem = AddGem(*scene, 5, 5, 373);
    // The box must be worked out before boxRight is read below.
    gem->Update();
    hero->posx = gem->boxRight;  // the edges are outside
    // 220 is the middle of row 5, so x alone decides whether the hero's point is inside.
    hero->y = 220;
    scene->UpdateGems();
    EXPECT_EQ(gem->finished, 0);
    hero->posx = gem->boxRight - 1;
    scene->UpdateGems();
    EXPECT_EQ(gem->finished, 1);
}

// The last gem pays its own 100 plus 100 times the level index, so level 3 gives 400. With no
// bonus spots the award is still paid and no bonus appears.
TEST_F(GemPass, LastGemPaysTheLevelScoreAndPutsOneBonusOnEverySpotOneAfterAnother) {
    struct Case {
        int levelIndex;
        int spots;
    };
    for (Case c : {Case{0, 0}, Case{3, 1}, Case{5, 3}}) {
        scene->BonusList().clear();
        BonusSpots.clear();
        for (int i = 0; i < c.spots; ++i) BonusSpots.push_back({10 + 2 * i, 7});
        LevelIndex = c.levelIndex;
        Score = 0;
        GemsLeft = 0;
        scene->GemList().clear();
        AddGem(*scene, 1, 1, 373);
        PlaceHero(1, 1);
        scene->UpdateGems();
        EXPECT_EQ(GemsLeft, 0);
        EXPECT_EQ(Score, 100 + 100 * c.levelIndex) << "level " << c.levelIndex;
        ASSERT_EQ(scene->BonusList().size(), size_t(c.spots));
        std::set<int> delays;
        for (int i = 0; i < c.spots; ++i) {
            auto* bonus = static_cast<Bonus*>(scene->BonusList()[i]);
            EXPECT_EQ(bonus->x, (10 + 2 * i) * 40 + 20);
            EXPECT_EQ(bonus->posy_ground, 8 * 40);
            EXPECT_EQ(bonus->size, 0.0) << "initialised";
            delays.insert(int(bonus->appearDelay));
        }
        // The delays are 5 apart, so three spots give 5, 10 and 15. Comparing sets leaves open
        // which spot gets which delay.
        std::set<int> expected;
        for (int i = 1; i <= c.spots; ++i) expected.insert(5 * i);
        EXPECT_EQ(delays, expected);
        for (GameObject* g : scene->BonusList()) delete g;
        scene->BonusList().clear();
        for (GameObject* g : scene->GemList()) delete g;
        scene->GemList().clear();
    }
}

// Both gems lie in one cell and are taken in the same pass: 100 + 250, plus 2 * 100 for the level.
// If the first one also set off the award, the total would be 750 instead of 550.
TEST_F(GemPass, TwoGemsInOneStepEachPayAndOnlyTheLastAwards) {
    LevelIndex = 2;
    AddGem(*scene, 3, 3, 373);
    AddGem(*scene, 3, 3, 378);
    GemGrid[GridIndex(3, 3)] = 378;
    PlaceHero(3, 3);
    scene->UpdateGems();
    EXPECT_EQ(GemsLeft, 0);
    EXPECT_EQ(Score, 100 + 250 + 200);
}

// The two hints have different lengths, so the number of letters tells which one was shown: 3 for
// KEY, 4 for EXIT.
TEST_F(GemPass, LastGemShowsTheKeyHintWhenAKeyExitExistsElseAnExitHint) {
    LoadTestFont(u"KEYXIT");
    SetHint(KeyHint, u"KEY");
    // Filling every exit hint with the same word makes the count the same whichever one is picked.
    for (auto& hint : ExitHints) SetHint(hint, u"EXIT");
    for (bool keyExit : {true, false}) {
        // Letters left from the previous round would be counted with the new ones.
        for (GameObject* g : scene->MessageLetterList()) delete g;
        scene->MessageLetterList().clear();
        for (GameObject* g : scene->ExitList()) delete g;
        scene->ExitList().clear();
        scene->ExitList().push_back(new Exit(100, 100, keyExit ? tile::KeyExit : tile::Exit));
        GemsLeft = 0;
        AddGem(*scene, 1, 1, 373);
        PlaceHero(1, 1);
        scene->UpdateGems();
        EXPECT_EQ(scene->MessageLetterList().size(), keyExit ? 3u : 4u);
        for (GameObject* g : scene->GemList()) delete g;
        scene->GemList().clear();
    }
}

// A life bonus needs enough levels since the last one, and then the cooldown counts spawns: 3
// makes the third spawn the life bonus. ForceLifeBonus skips the wait, so a cooldown of 4 still
// gives it on the first spawn.
TEST_F(GemPass, LifeBonusComesOnceTheThresholdIsReachedAndTheCooldownHasRunOut) {
    struct Case {
        int levelsSince;
        int threshold;
        int cooldown;
        int force;
        int expectedKind0AtSpawn;  // 1-based spawn that is the life bonus, 0 none in five
    };
    for (Case c : {Case{1, 2, 1, 0, 0}, Case{2, 2, 1, 0, 1}, Case{3, 2, 3, 0, 3}, Case{2, 2, 4, 1, 1}}) {
        for (GameObject* g : scene->BonusList()) delete g;
        scene->BonusList().clear();
        LevelsSinceLifeBonus = c.levelsSince;
        LifeBonusThreshold = c.threshold;
        LifeBonusCooldown = c.cooldown;
        ForceLifeBonus = c.force;
        int lifeAt = 0;
        for (int i = 1; i <= 5; ++i) {
            scene->SpawnBonus(100, 200, 0, 5);
            auto* bonus = static_cast<Bonus*>(scene->BonusList().back());
            // The first life bonus starts the wait anew: the level count returns to 0, and
            // cooldown and threshold get new values in the ranges checked here. As the new
            // threshold is at least 2, another life bonus among the five spawns is an error.
            if (bonus->kindCode == 0 && !lifeAt) {
                lifeAt = i;
                EXPECT_EQ(LevelsSinceLifeBonus, 0);
                EXPECT_GE(LifeBonusCooldown, 4);
                EXPECT_LE(LifeBonusCooldown, 8);
                EXPECT_GE(LifeBonusThreshold, 2);
                EXPECT_LE(LifeBonusThreshold, 3);
                EXPECT_EQ(bonus->height, BonusConfig.Kind[0].Height);
            } else if (bonus->kindCode == 0) {
                ADD_FAILURE() << "a second life bonus before the threshold is reached again";
            }
        }
        EXPECT_EQ(lifeAt, c.expectedKind0AtSpawn) << "since " << c.levelsSince << " cooldown " << c.cooldown;
    }
}

// Each world has three score kinds, starting at 1 + 3 * world, so world 1 gives 4 to 6. World 5 is
// treated like 2 and world -1 like 0, which keeps the kind within the table.
TEST_F(GemPass, ScoreBonusKindsBelongToTheWorldAndAWorldOutsideStaysInTheTable) {
    // 0 levels against a threshold of 3 rules out the life bonus, whose kind 0 would fall below
    // the expected range.
    LevelsSinceLifeBonus = 0;
    LifeBonusThreshold = 3;
    struct Case {
        int world;
        int first;
    };
    for (Case c : {Case{0, 1}, Case{1, 4}, Case{2, 7}, Case{5, 7}, Case{-1, 1}}) {
        WorldIndex = c.world;
        // The kind varies from spawn to spawn, so one spawn would say little about the range.
        for (int i = 0; i < 30; ++i) {
            scene->SpawnBonus(0, 40, 0, 0);
            const int kind = scene->BonusList().back()->kindCode;
            EXPECT_GE(kind, c.first) << "world " << c.world;
            EXPECT_LE(kind, c.first + 2) << "world " << c.world;
            EXPECT_EQ(scene->BonusList().back()->height, BonusConfig.Kind[kind].Height);
        }
    }
}

TEST_F(GemPass, BonusIsTakenOnlyAtFullSizeByALivingHeroAndOnlyOnce) {
    // A long life keeps the bonus from running out while the test steps through its growth.
    BonusConfig.Life = 1000;
    LevelsSinceLifeBonus = 0;
    LifeBonusThreshold = 3;
    WorldIndex = 1;
    scene->SpawnBonus(5 * 40 + 20, 6 * 40, 0, 5);
    auto* bonus = static_cast<Bonus*>(scene->BonusList().back());
    // Copied now because the bonus has left the list by the time the last score check needs its
    // kind.
    const int kind = bonus->kindCode;
    PlaceHero(5, 5);
    // The hero's point is put at the height where the bonus is drawn, so that contact is certain
    // and the other conditions decide.
    hero->y = bonus->drawY;
    hero->finished = 1;
    int steps = 0;
    // The limit of 100 steps ends the loop if the bonus does not grow.
    while (bonus->size < 1.0 && steps < 100) {
        scene->UpdateBonuses();
        ++steps;
        EXPECT_EQ(bonus->appearing, 1) << "not takeable while growing";
    }
    EXPECT_EQ(bonus->appearEffectShown, 1);
    scene->UpdateBonuses();
    EXPECT_EQ(Score, 0) << "a dead hero takes nothing";
    hero->finished = 0;
    scene->UpdateBonuses();
    // A score bonus pays 100 * (kind + 1), so kind 4 gives 500.
    EXPECT_EQ(Score, 100 * (kind + 1));
    EXPECT_EQ(bonus->appearing, 0);
    // The hero stays on the spot while the bonus shrinks, so a second payment would show in the
    // score.
    for (int i = 0; i < 60; ++i) scene->UpdateBonuses();
    EXPECT_EQ(Score, 100 * (kind + 1));
    EXPECT_TRUE(scene->BonusList().empty()) << "the taken bonus shrinks away and is removed";
}

// Forced, and with 3 levels against a threshold of 2, the spawn is of kind 0. It adds one life
// over all 30 passes and no score.
TEST_F(GemPass, LifeBonusGivesALife) {
    ForceLifeBonus = 1;
    LevelsSinceLifeBonus = 3;
    LifeBonusThreshold = 2;
    // x 220 and ground 240 are column 5, row 5, the cell the hero is placed in.
    scene->SpawnBonus(220, 240, 0, 0);
    auto* bonus = static_cast<Bonus*>(scene->BonusList().back());
    ASSERT_EQ(bonus->kindCode, 0);
    PlaceHero(5, 5);
    hero->y = bonus->drawY;
    Lives = 2;
    for (int i = 0; i < 30; ++i) scene->UpdateBonuses();
    EXPECT_EQ(Lives, 3);
    EXPECT_EQ(Score, 0);
}

}  // namespace
