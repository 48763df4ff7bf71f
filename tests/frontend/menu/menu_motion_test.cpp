// The menu's motion: the panel slide from every direction, the background that keeps the screen
// covered, the fades, the volume sliders' tint, and the hand-over to play and the way back.
#include "menu_harness.h"

#include "frontend/gamedata/frontend_globals.h"
#include "game/world/game_globals.h"

#include <cmath>

namespace {

using menutest::MenuFixture;

struct Motion : MenuFixture {};

TEST_F(Motion, EveryStartAngleComesToRestExactlyWithoutLosingItsWay) {
    M().PanelSpeed = 50.0;
    for (int degree = 0; degree < 360; ++degree) {
        SCOPED_TRACE(degree);
        // rand() % 360 gives the degree when the generator is seeded so; the slide is rebuilt by hand
        // through its start point instead, so each degree is tried exactly.
        const double a = degree * 0.017455053237912375;
        M().PanelCentre = {400.0 + std::sin(a), 300.0 + std::cos(a)};
        while (M().PanelCentre.x > -400 && M().PanelCentre.x < 1200 && M().PanelCentre.y > -300 && M().PanelCentre.y < 900) {
            M().PanelCentre.x += std::sin(a);
            M().PanelCentre.y += std::cos(a);
        }
        int frames = 0;
        while (!Resting() && frames < 40) {
            Frame();
            ++frames;
            ASSERT_TRUE(std::isfinite(M().PanelCentre.x) && std::isfinite(M().PanelCentre.y));
        }
        EXPECT_TRUE(Resting());
        EXPECT_LE(frames, 12) << "1000 pixels at 100 a frame";
    }
}

TEST_F(Motion, TheSlideStartsOneScreenAwayAndMovesItsSpeedEachFrame) {
    for (int i = 0; i < 50; ++i) {
        M().StartPanelSlide();
        const MenuPointD p = M().PanelCentre;
        EXPECT_FALSE(p.x > -400 && p.x < 1200 && p.y > -300 && p.y < 900);
        EXPECT_TRUE(p.x > -402 && p.x < 1202 && p.y > -302 && p.y < 902);
    }
    M().PanelSpeed = 50.0;
    M().PanelCentre = {-400.5, 300.0};
    M().PreviousPanelCentre = {400.0, 300.0};
    Frame();
    EXPECT_DOUBLE_EQ(M().PanelCentre.x, -300.5);
    EXPECT_DOUBLE_EQ(M().PreviousPanelCentre.x, 500.0) << "the old panel leaves on the other side";
    // An overshooting step ends on the rest position, and the old panel is no longer drawn.
    M().PanelCentre = {350.0, 300.0};
    Frame();
    EXPECT_TRUE(Resting());
    Frame();
    EXPECT_EQ(M().PreviousPanelCentre, (MenuPointD{400.0, 300.0}));
}

TEST_F(Motion, TheBackgroundCoversTheScreenWhereverItHasScrolled) {
    // The background alone: every screen pixel is drawn opaque, whatever the scroll.
    M().Screen = M().PreviousScreen = 5;  // a screen that draws nothing
    MenuFadeLevel = 100.0;
    M().PanelSpeed = 0.0;
    for (double dx : {0.0, 130.0, 610.0, 997.0, 1500.0})
        for (double dy : {0.0, 77.0, 420.0, 1111.0}) {
            SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
            FrameDrawable.Clear(0xFFFF00FFu);
            FrameDrawable.BeginScene();
            M().ScrollBackground(dx, dy);
            FrameDrawable.EndScene();
            FrameDrawable.Present();
            int magenta = 0;
            for (size_t i = 0; i < Pixels().size(); i += 37)
                if ((Pixels()[i] & 0xFFFFFF) == 0xFF00FF) ++magenta;
            EXPECT_EQ(magenta, 0);
        }
}

TEST_F(Motion, TheFadeInTakesAboutThirtyFourUnitsAndTheGlowWaitsForIt) {
    MenuFadeLevel = 0.0;
    int frames = 0;
    while (MenuFadeLevel < 100.0 && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 34);
    EXPECT_EQ(MenuFadeLevel, 100.0);
}

TEST_F(Motion, TheVolumeBarsAreTintedByTheirPercent) {
    const struct {
        int percent, red, green;
    } cases[] = {{0, 0, 255}, {25, 127, 255}, {50, 255, 255}, {75, 255, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        menuw::SetPercent(M().SoundRegulator, c.percent);
        menuw::SetPercent(M().MusicRegulator, 100 - c.percent);
        M().UpdateRegulatorColours();
        EXPECT_EQ(menuw::Colour(M().Volume1) & 0xFFFFFF, uint32_t(c.red << 16 | c.green << 8 | 55));
        EXPECT_EQ(M().Volume1->alpha, 255.0);
    }
}

TEST_F(Motion, DraggingTheMusicSliderChangesTheVolumeLive) {
    M().Screen = M().PreviousScreen = kScreenOptions;
    Regulator* music = M().MusicRegulator;
    M().PointerX = music->value + 8;
    M().PointerY = music->knobY + 14;
    M().OnMouseDown(false);
    ASSERT_TRUE(music->dragging);
    M().PointerX = music->max + 500;
    M().UpdateDrag();
    EXPECT_EQ(music->value, music->max);
    EXPECT_EQ(MusicVolume, 100);
    M().PointerX = music->min + 8 + (music->max - music->min) / 4;
    M().UpdateDrag();
    EXPECT_EQ(MusicVolume, 25);
    sounds.clear();
    M().OnMouseUp();
    EXPECT_FALSE(music->dragging);
    EXPECT_TRUE(sounds.empty()) << "only the sound slider plays its sound on release";
}

TEST_F(Motion, ShowingTheOptionsNeverTurnsTheVolumesDown) {
    // 33 percent puts the knob on a pixel that reads back as 32.
    MusicVolume = 33;
    SoundVolume = 67;
    MenuLoadPending = 1;
    ASSERT_TRUE(M().Init());
    M().Screen = M().PreviousScreen = kScreenMain;
    for (int visit = 0; visit < 3; ++visit) {
        M().OnCommand(3);
        Frames(5);
        M().OnCommand(visit == 0 ? 9 : 8);
        Frames(5);
    }
    EXPECT_EQ(MusicVolume, 33);
    EXPECT_EQ(SoundVolume, 67);
}

TEST_F(Motion, TheFadeOutHandsOverToPlayAndTheNextLoadOpensTheHighscores) {
    GameData& d = M().MenuGameData;
    M().OnCommand(40);
    d.Profiles[0].BestLevel[1][1] = 0;
    M().PlacePointerOn(M().PlayPackNext);
    M().OnMouseDown(false);
    M().OnMouseUp();
    ASSERT_EQ(d.CurrentPack, 1);
    Score = 1234;
    M().OnCommand(10);
    int frames = 0;
    while (AppMode == 0 && frames < 100) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(AppMode, 1);
    EXPECT_EQ(frames, 34);
    EXPECT_EQ(LevelLoadPending, 1);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(M().Screen, kScreenHighscores);
    EXPECT_FALSE(M().HighscoreEntryClosed);
    EXPECT_FALSE(M().FadingOut);
    EXPECT_EQ(d.Profiles[0].LastPack[1], 1);
    EXPECT_TRUE(M().SurfaceList.empty()) << "released before play";
    EXPECT_TRUE(M().ButtonList.empty());

    // Play ends; the menu is loaded again and comes back at rest on the highscore screen.
    AppMode = 0;
    Score = 0;
    MenuLoadPending = 1;
    ASSERT_TRUE(M().Init());
    EXPECT_EQ(MenuLoadPending, 0);
    EXPECT_TRUE(M().InputEnabled);
    EXPECT_EQ(M().Screen, kScreenHighscores);
    EXPECT_TRUE(Resting());
    EXPECT_EQ(d.CurrentPack, 1) << "only the first load of a run starts on the first pack";
    Frame();
    EXPECT_TRUE(M().HighscoreEntryClosed) << "a score of 0 enters no table";
}

// A track that has ended, and every change of track.
class EndedMusic : public frontend::MusicPlayer {
public:
    explicit EndedMusic(std::vector<std::string>& changes) : changes_(changes) {}
    bool IsMusicPlaying() override { return false; }
    void Play(bool) override {}
    void ChangeMusic(const std::string& path, bool) override { changes_.push_back(path); }

private:
    std::vector<std::string>& changes_;
};

TEST_F(Motion, TheFrameThatHandsOverPicksNoTrackBeforeTheLevelDoes) {
    std::vector<std::string> changes;
    frontend::Music = std::make_unique<EndedMusic>(changes);
    M().OnCommand(40);
    M().OnCommand(10);
    while (AppMode == 0) Frame();
    EXPECT_TRUE(changes.empty()) << "the driver's music update in the hand-over frame";
    // The level load then asks for its world's track.
    M().UpdateMusic(true);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], M().MenuGameData.MusicPlaylist[size_t(WorldIndex)]);
}

}  // namespace
