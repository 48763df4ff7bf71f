// The music choice's player on the sound module's music stream, which is also the global Music
// that the window procedure pauses and resumes.
#include "engine/sound/sound.h"
#include "frontend/menu/music_player.h"

namespace frontend {

namespace {

class SoundMusicPlayer : public MusicPlayer {
public:
    // One playback, as a music object; never destroyed before the program ends.
    explicit SoundMusicPlayer(const std::string& path) : sound_(path.c_str(), 1, true) { ::Music = &sound_; }
    ~SoundMusicPlayer() override {
        if (::Music == &sound_) ::Music = nullptr;
    }
    bool IsMusicPlaying() override { return sound_.IsMusicPlaying(); }
    void Play(bool loop) override { sound_.Play(loop, 0, 10, true); }
    void ChangeMusic(const std::string& path, bool loop) override { sound_.ChangeMusic(path.c_str(), loop); }

private:
    Sound sound_;
};

}  // namespace

MusicPlayerFactory MakeMusicPlayer = [](const std::string& path) -> std::unique_ptr<MusicPlayer> {
    return std::make_unique<SoundMusicPlayer>(path);
};

}  // namespace frontend
