// The flying messages: a hint laid out into letters that drop into place, and the pass that lets
// a settled message go and starts the next queued one.
#include "game/scene/game_scene.h"

#include "engine/sound/sound.h"
#include "game/objects/object_drawing.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

#include <vector>

void GameScene::ShowMessage(const std::u16string& text, double x, double y, int holdTime) {
    if (LevelComplete || GameOver) return;
    if (!MessageLetterList().empty()) {
        // A queued message flies with the usual hold time.
        PendingMessageList.emplace_back(text, x, y);
        return;
    }
    std::vector<GlyphQuad> quads;
    MessageFont.LayoutGlyphs(text, static_cast<int>(x), static_cast<int>(y), 1.0, 1, &quads);
    // Every character spreads the fly angles, also one without a glyph; an empty text has no
    // letters and no spread.
    const int n = static_cast<int>(text.size());
    const int spread = n > 0 ? 180 / n : 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        auto* letter = new MessageLetter(quads[i], quads[i].x, holdTime, static_cast<int>(i) * spread + 180);
        // The first letter plays the burst when the message flies off; the others stay silent.
        letter->soundPlayed = i == 0 ? 0 : 1;
        MessageLetterList().push_back(letter);
    }
    if (Lives > 0) PlayCentred(sounds::hints_appear, false);
}

void GameScene::UpdateMessages() {
    SceneList& letters = MessageLetterList();
    RemoveFinished(letters, false);
    bool settled = true;
    for (GameObject* object : letters) {
        const auto* letter = static_cast<MessageLetter*>(object);
        if (letter->approaching || letter->dropping) settled = false;
    }
    for (GameObject* object : letters) {
        auto* letter = static_cast<MessageLetter*>(object);
        letter->Update();
        if (settled && !LevelComplete && !GameOver) letter->holding = 1;
    }
    for (size_t i = 0; i < PendingMessageList.size();) {
        if (!letters.empty()) {
            ++i;
            continue;
        }
        const PendingMessage next = PendingMessageList[i];
        PendingMessageList.erase(PendingMessageList.begin() + static_cast<std::ptrdiff_t>(i));
        ShowMessage(next.text, next.x, next.y, 210);
    }
}
