// The in-game interface's drawing: the status bar, the open panels with their buttons and texts,
// the tutorial picture, the level map, the pointer and the debug text.
#include "game/interface/game_interface.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "game/interface/play_cursor.h"
#include "game/resources/descriptors.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"

#include <algorithm>
#include <cstdio>

namespace {

// Draws the in-game interface, with the status bar first, then the open panels, the pointer and
// the debug text. Drawing also moves state on: the gem counter's size, the blinking prompt, the
// map's alpha and the caption all change by frame time inside these methods, so Draw is meant to
// run once per frame. The panels share one blink state, which DrawPressAnyKey or the map branch of
// Draw sets up while a panel is not at full size. Opening and closing are not decided here; the
// open flags are only read.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr double kPanelX = 400.0;
constexpr double kPanelY = 268.0;

// Puts alpha in the top byte over white: 128 gives 0x80FFFFFF. Without the clamp, 256 would be
// shifted out of the 32 bits and come out fully transparent.
uint32_t WhiteWithAlpha(double alpha) { return uint32_t(int(std::clamp(alpha, 0.0, 255.0))) << 24 | 0xFFFFFFu; }

}  // namespace

void GameInterface::DrawCursor() {
    sprite.DrawAnimFrame(cursorStrip, &cursorAnim, CursorX, CursorY, UiFrameTime, 1, 0, -1.0, 0, 1, 0, kWhite,
                         nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
}

void GameInterface::DrawStatusBar() {
    // Done once per run; GameInterface::Reset leaves the flag alone, so the counters carry over
    // between levels.
    if (!countersStarted) {
        levelCounter.speed = 0.1;
        gemsCounter.speed = 100.0;
        scoreCounter.speed = 0.1;
        livesCounter.speed = 0.1;
        countersStarted = true;
    }
    for (int k = 0; k < kStatusPieces; ++k)
        sprite.DrawSprite(statusPieces[size_t(k)], 64.0 * k, 536.0, 0, 0, kWhite, nullptr, nullptr, nullptr, nullptr,
                          0.0f, 0, nullptr);

    char text[32];
    // LevelIndex counts from 0, the player sees levels from 1.
    std::snprintf(text, sizeof text, "%d", LevelIndex + 1);
    numberFont.DrawCounterTextA(text, 80, 570, &levelCounter, 1.0, 0, 1, kWhite);

    // A change in the gem count makes the number swell and settle: up by 0.2 per time unit to 2.0,
    // then back by 0.1. From 1.0 that is 5 units up and 10 down.
    if (GemsLeftChanged) {
        GemsCounterScale += 0.2 * GameFrameTime;
        if (GemsCounterScale >= 2.0) {
            GemsCounterScale = 2.0;
            GemsLeftChanged = 0;
        }
    } else if (GemsCounterScale > 1.0) {
        // The max stops the size at exactly 1.0, which ends both this branch and the scaled
        // drawing below.
        GemsCounterScale = std::max(1.0, GemsCounterScale - 0.1 * GameFrameTime);
    }
    std::snprintf(text, sizeof text, "%d", GemsLeft);
    numberFont.DrawCounterTextA(text, 205, 568, &gemsCounter, GemsCounterScale, GemsCounterScale > 1.0 ? 1 : 0, 1,
                                kWhite);

    // Padded to six digits, so 42 shows as 000042.
    std::snprintf(text, sizeof text, "%06d", Score);
    scoreFont.DrawCounterTextA(text, 400, 564, &scoreCounter, 1.0, 0, 1, kWhite);

    std::snprintf(text, sizeof text, "%d", Lives);
    numberFont.DrawCounterTextA(text, 593, 570, &livesCounter, 1.0, 0, 1, kWhite);

    // Stays null for an empty hand, which has its own picture, and for codes not listed, which
    // draw nothing.
    const StripAnimHeight* item = nullptr;
    AnimDesc* anim = nullptr;
    switch (HeldItem) {
    case 0:
        sprite.DrawSprite(noItemPicture, 718, 563, 0, 1, kWhite, nullptr, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
        break;
    case 272: item = &ItemConfig.FakeHero, anim = &fakeHeroAnim; break;
    case 269: item = &ItemConfig.Trap, anim = &trapAnim; break;
    case 271: item = &ItemConfig.Bomb, anim = &bombAnim; break;
    default: break;
    }
    if (item)
        sprite.DrawAnimFrame(item->strip, anim, 718, 563, GameFrameTime, 1, 1, -1.0, 0, 1, 1, kWhite, nullptr, nullptr,
                             nullptr, 0.0f, 0, nullptr);
}

void GameInterface::DrawPressAnyKey(const PanelAnimation& panel, double y) {
    // Below full size the prompt takes the panel's scale and alpha, and the blink is set to 255
    // and falling, so it starts by fading out.
    if (panel.scale == 1.0) {
        blinkValue += blinkSpeed * UiFrameTime;
        if (blinkValue < 0.0) {
            // Put back inside the range so that the next step does not find it negative again and
            // flip the direction twice.
            blinkValue = 1.0;
            blinkSpeed = -blinkSpeed;
        } else if (blinkValue > 355.0) {
            blinkValue = 354.0;
            blinkSpeed = -blinkSpeed;
        }
        const uint32_t colour = blinkValue <= 255.0 ? WhiteWithAlpha(blinkValue) : kWhite;
        buttonFont.DrawText(pressAnyKeyText, kPanelX, y, 1.0, 0, 1, colour);
    } else {
        blinkValue = 255.0;
        blinkSpeed = -20.0;
        buttonFont.DrawText(pressAnyKeyText, kPanelX, y, panel.scale, 1, 1, WhiteWithAlpha(panel.alpha));
    }
}

// Draws three layers through one preview object, lowest first: the map tiles, the gem markers,
// then the hero markers.
void GameInterface::DrawLevelMap(double alpha) {
    levelPreview.World = WorldIndex;
    const int a = int(alpha);
    std::copy(MapTileGrid.begin(), MapTileGrid.end(), levelPreview.PreviewTiles.begin());
    levelPreview.Draw(-107, -23, a);
    // Blanked so that the gem pass does not draw the map tiles a second time.
    levelPreview.PreviewTiles.fill(0);
    std::copy(GemMarkerGrid.begin(), GemMarkerGrid.end(), levelPreview.PreviewGems.begin());
    levelPreview.Draw(-107, -23, a);
    // Leaves the hero markers in PreviewTiles, so the map tiles have to be copied in again before
    // the next drawing, as the first copy above does.
    std::copy(HeroMarkerGrid.begin(), HeroMarkerGrid.end(), levelPreview.PreviewTiles.begin());
    levelPreview.Draw(-107, -23, a);
}

void GameInterface::Draw() {
    if (DimWithFade) sprite.SetBrightness(FadePercent);
    DrawStatusBar();

    if (pauseOpen && pausePanel) {
        pausePanel->Draw(kPanelX, kPanelY);
        // The buttons appear only while the panel is grown and not closing, as they are drawn
        // without its scale.
        if (!pausePanel->closing && pauseGrown)
            for (MenuButton* b : pauseButtons)
                if (b) b->Draw(CursorX, CursorY, 0, 0, true);
        DrawCursor();
    }
    if (helpOpen && helpPanel) {
        helpPanel->Draw(kPanelX, kPanelY);
        if (!helpPanel->closing && helpGrown && helpButton) helpButton->Draw(CursorX, CursorY, 0, 0, true);
        DrawCursor();
    }
    if (completedOpen && completedPanel) {
        completedPanel->Draw(kPanelX, kPanelY);
        DrawPressAnyKey(*completedPanel, 335.0);
    }
    if (gameOverOpen && gameOverPanel) {
        gameOverPanel->Draw(kPanelX, kPanelY);
        DrawPressAnyKey(*gameOverPanel, 330.0);
    }
    if (tutorialOpen && tutorialPanel) {
        // Stays -1 on levels without a tutorial picture, and then nothing is drawn.
        int picture = -1;
        const int i = LevelIndex;
        if (KidsSetActive) {
            if (i == 0) picture = 0;
            if (i == 2) picture = 1;
            if (i == 4) picture = 2;
        } else {
            // The position in the table is the picture: LevelIndex 3 is entry 2, so it shows
            // tutorialPictures[2].
            const int levels[kTutorialPictures] = {0, 1, 3, 4, 6, 8};
            for (int k = 0; k < kTutorialPictures; ++k)
                if (levels[k] == i) picture = k;
        }
        if (picture >= 0) tutorialPanel->Draw(tutorialPictures[size_t(picture)], tutorialX, tutorialY);
    }
    if (mapOpen && mapPanel) {
        mapPanel->Draw(kPanelX, kPanelY);
        DrawLevelMap(mapAlpha);
        // The map waits until the panel is over half size, then reaches 255 in about 26 time
        // units; on closing it is gone in about 5, ahead of the slower fade in.
        if (!mapPanel->closing && mapPanel->scale > 0.5)
            mapAlpha = std::min(255.0, mapAlpha + 10.0 * UiFrameTime);
        else
            mapAlpha = std::max(0.0, mapAlpha - 50.0 * UiFrameTime);
        if (mapPanel->scale == 1.0) {
            DrawPressAnyKey(*mapPanel, 443.0);
            captionAlpha = std::min(255.0, captionAlpha + captionSpeed * UiFrameTime);
            titleFont.DrawText(mapCaption, kPanelX, 85.0, mapPanel->scale, 0, 1, WhiteWithAlpha(captionAlpha));
        } else {
            // Prepares the prompt and caption to fade in from nothing once the panel is at full
            // size; at speed 20 the caption takes about 13 units.
            blinkValue = 0.0;
            blinkSpeed = 20.0;
            captionAlpha = 0.0;
            captionSpeed = 20.0;
        }
    }
    if (CursorVisible) DrawCursor();
    // Back to full brightness, so the fade does not dim what the sprite draws next.
    sprite.SetBrightness(100.0);
    if (DebugOverlay) DrawDebugOverlay();
}

void GameInterface::DrawDebugOverlay() {
    if (!pSystemFont) return;
    // Cells are 40 pixels wide and high: CursorX 85 is column 2.
    const int column = CursorX / 40, row = CursorY / 40;
    const int cell = InGrid(column, row) ? GridIndex(column, row) : -1;
    char text[96];
    // Prints whatever text holds at that moment, so each snprintf must come before its line call.
    const auto line = [&](int y) { pSystemFont->DrawText(text, 240, y, 0xFFFF0000u); };
    std::snprintf(text, sizeof text, "cursor_pos.x: %d", CursorX);
    line(15);
    std::snprintf(text, sizeof text, "cursor_pos.y: %d", CursorY);
    line(30);
    std::snprintf(text, sizeof text, "cursor_column: %d", column);
    line(45);
    std::snprintf(text, sizeof text, "cursor_row: %d", row);
    line(60);
    // The cursor may stand below the grid (the status bar): such a cell reads as nothing.
    std::snprintf(text, sizeof text, "Level[cursor]: %d", cell >= 0 ? int(LevelGrid[size_t(cell)]) : 0);
    line(75);
    std::snprintf(text, sizeof text, "GameTime: %f", GameTime);
    line(90);
    std::snprintf(text, sizeof text, "CollideList[cursor]: %d", cell >= 0 ? int(CollideList[size_t(cell)]) : 0);
    line(105);
}
