// The one music stream as the menu's music choice drives it; the sound module provides the real one.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace frontend {

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Playing or paused.
    virtual bool IsMusicPlaying() = 0;
    // Starts the file the player was made for.
    virtual void Play(bool loop) = 0;
    // Switches to another file and starts it.
    virtual void ChangeMusic(const std::string& path, bool loop) = 0;
};

// Makes the music object for a file: the sound module's music stream (tests set a fake).
using MusicPlayerFactory = std::function<std::unique_ptr<MusicPlayer>(const std::string& path)>;
extern MusicPlayerFactory MakeMusicPlayer;

// The music object, made on first use by Menu::UpdateMusic and kept to the end of the program.
extern std::unique_ptr<MusicPlayer> Music;

}  // namespace frontend
