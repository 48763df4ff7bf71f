// The codes typed during play, with the debug cheats off and on.
#include "scene_fixture.h"

#include "engine/input/input.h"

namespace {

using scenetest::SceneTest;

void Type(const std::string& text) {
    for (char c : text) AppInput.PushTypedKey(static_cast<uint8_t>(c));
}

struct Case {
    int debug;
    std::string typed;
    int lives;
    int gems;
    int invulnerable;
    int forceLifeBonus;
};

TEST_F(SceneTest, CheatCodesByDebugSetting) {
    const Case cases[] = {
        {0, "PLUSONEHEAL", 6, 7, 0, 0},
        {0, "OPENDOOR", 5, 0, 0, 0},
        {0, "MEGAFROSTX", 5, 7, 1, 0},
        {0, "MEGAFROSTXMEGAFROSTX", 5, 7, 1, 0},  // one test per frame: one toggle
        {0, "XXPLUSONEHEAL", 6, 7, 0, 0},
        {0, "PLUSONEHEA", 5, 7, 0, 0},
        {0, "L", 5, 7, 0, 0},
        {0, "O", 5, 7, 0, 0},
        {0, "G", 5, 7, 0, 0},
        {0, "1", 5, 7, 0, 0},
        {1, "PLUSONEHEAL", 6, 7, 0, 0},  // ends with "L": the debug code, not the long one
        {1, "OPENDOOR", 5, 7, 0, 0},
        {1, "MEGAFROSTX", 5, 7, 0, 0},
        {1, "L", 6, 7, 0, 0},
        {1, "O", 5, 0, 0, 0},
        {1, "G", 5, 7, 1, 0},
        {1, "1", 5, 7, 0, 1},
        {1, "2", 5, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "debug " << c.debug << " typed " << c.typed);
        SetUp();
        TypedCodeBuffer = std::string(kTypedCodeLength, '0');
        DebugCheats = c.debug;
        GemsLeft = 7;
        Type(c.typed);
        scene.CheckCheatCodes();
        EXPECT_EQ(Lives, c.lives);
        EXPECT_EQ(GemsLeft, c.gems);
        EXPECT_EQ(Invulnerable, c.invulnerable);
        EXPECT_EQ(ForceLifeBonus, c.forceLifeBonus);
    }
}

TEST_F(SceneTest, AMatchedCodeIsUsedOnce) {
    DebugCheats = 0;
    TypedCodeBuffer = std::string(kTypedCodeLength, '0');
    Type("PLUSONEHEAL");
    scene.CheckCheatCodes();
    scene.CheckCheatCodes();
    EXPECT_EQ(Lives, 6);
    // Update tests the codes once per frame, before its steps.
    Type("PLUSONEHEAL");
    GameFrameTime = 3.0;
    scene.Update();
    EXPECT_EQ(Lives, 7);
}

}  // namespace
