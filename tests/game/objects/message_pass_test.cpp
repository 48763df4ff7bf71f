// Showing a flying message, the queue of messages asked for meanwhile, and the hold given once a
// message has settled.
#include "play_fixture.h"

#include "game/world/game_globals.h"

namespace {

// Exercises the scene's message handling by hand: a test asks for texts with ShowMessage, then
// calls UpdateMessages itself to let the next queued text start or a settled one be held. Letters
// never fly here, because no test steps them; their flags are set directly through the helpers
// instead. The letter list and the pending queue belong to the scene, so a vector from Letters is
// only a snapshot and has to be fetched again after an update that may drop finished letters.
class MessagePass : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Only these capitals and the space get glyphs, so lowercase text serves as text without
        // glyphs.
        LoadTestFont(u"ABCDEFGHIJ ");
    }
    std::vector<MessageLetter*> Letters() {
        std::vector<MessageLetter*> letters;
        for (GameObject* g : scene->MessageLetterList()) letters.push_back(static_cast<MessageLetter*>(g));
        return letters;
    }
    // Lets every letter of the flying message arrive, or finish.
    void Settle() {
        for (MessageLetter* letter : Letters()) letter->approaching = letter->dropping = 0;
    }
    void FinishAll() {
        for (MessageLetter* letter : Letters()) letter->finished = 1;
    }
};

TEST_F(MessagePass, OneLetterPerGlyphCentredWithTheFirstOneSounding) {
    scene->ShowMessage(u"ABC", 400, 300, 210);
    auto letters = Letters();
    ASSERT_EQ(letters.size(), 3u);
    // The line starts at 400 - 15 = 385, so the three advances of 10 end at 395, 405 and 415.
    EXPECT_EQ(letters[0]->homeX, 400 - 15 + 10);  // width 30 centred; x is the end of each advance
    EXPECT_EQ(letters[2]->homeX, 400 - 15 + 30);
    EXPECT_EQ(letters[1]->homeY, 300);
    EXPECT_EQ(letters[0]->holdTime, 210);
    // Later letters start out marked as already sounded, so a message sounds once and not once per
    // letter.
    EXPECT_EQ(letters[0]->soundPlayed, 0);
    EXPECT_EQ(letters[1]->soundPlayed, 1);
    EXPECT_EQ(letters[2]->soundPlayed, 1);
}

TEST_F(MessagePass, TextsWithoutGlyphsOrEmptyMakeNoLettersAndNothingBreaks) {
    struct Case {
        std::u16string text;
        size_t letters;
    };
    for (const Case& c : {Case{u"", 0}, Case{u"xyz", 0}, Case{u"AxB", 2}}) {
        // Clearing the list drops only the pointers, so the letters are deleted first. The list
        // must be empty too, since a text asked for while letters exist is queued instead of
        // started.
        for (GameObject* g : scene->MessageLetterList()) delete g;
        scene->MessageLetterList().clear();
        scene->ShowMessage(c.text, 400, 300, 210);
        EXPECT_EQ(scene->MessageLetterList().size(), c.letters);
    }
}

TEST_F(MessagePass, NoMessageStartsOnceTheLevelIsCompleteOrTheGameOver) {
    LevelComplete = 1;
    scene->ShowMessage(u"ABC", 400, 300, 210);
    EXPECT_TRUE(scene->MessageLetterList().empty());
    // The text is not queued either, so it cannot appear later.
    EXPECT_TRUE(scene->PendingMessageList.empty());
    LevelComplete = 0;
    GameOver = 1;
    scene->ShowMessage(u"ABC", 400, 300, 210);
    EXPECT_TRUE(scene->MessageLetterList().empty());
}

TEST_F(MessagePass, MessagesFlyOneAfterAnother) {
    scene->ShowMessage(u"AB", 400, 300, 210);
    scene->ShowMessage(u"CDE", 100, 200, 50);
    scene->ShowMessage(u"FGHI", 100, 200, 50);
    EXPECT_EQ(scene->MessageLetterList().size(), 2u);
    ASSERT_EQ(scene->PendingMessageList.size(), 2u);
    scene->UpdateMessages();
    EXPECT_EQ(scene->MessageLetterList().size(), 2u) << "the second waits while letters fly";
    FinishAll();
    scene->UpdateMessages();
    ASSERT_EQ(scene->MessageLetterList().size(), 3u) << "only the oldest starts";
    EXPECT_EQ(Letters()[0]->holdTime, 210) << "a queued message holds for 210 whatever was asked";
    // The position of the request is kept although its hold time of 50 is not.
    EXPECT_EQ(Letters()[0]->homeY, 200);
    EXPECT_EQ(scene->PendingMessageList.size(), 1u);
    FinishAll();
    scene->UpdateMessages();
    EXPECT_EQ(scene->MessageLetterList().size(), 4u);
    EXPECT_TRUE(scene->PendingMessageList.empty());
}

TEST_F(MessagePass, SettledMessageIsHeldUnlessTheLevelIsComplete) {
    for (int complete : {0, 1}) {
        for (GameObject* g : scene->MessageLetterList()) delete g;
        scene->MessageLetterList().clear();
        LevelComplete = 0;
        scene->ShowMessage(u"ABCD", 400, 300, 210);
        auto letters = Letters();
        for (MessageLetter* letter : letters) letter->approaching = letter->dropping = 1;
        // A single settled letter, even the last, must not start the hold.
        letters[3]->approaching = letters[3]->dropping = 0;
        scene->UpdateMessages();
        for (MessageLetter* letter : Letters()) EXPECT_EQ(letter->holding, 0) << "not all arrived";
        Settle();
        // Set only now, because ShowMessage starts nothing on a complete level.
        LevelComplete = complete;
        scene->UpdateMessages();
        for (MessageLetter* letter : Letters()) EXPECT_EQ(letter->holding, complete ? 0 : 1);
    }
}

}  // namespace
