// The menu's music choice and its lookup of optional files.
#include "engine/core/handover.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/menu/menu.h"

#include "engine/resources/archive.h"
#include "frontend/menu/music_player.h"
#include "platform/os/random.h"

namespace frontend {
// Chooses tracks from the playlist for menu and play, and looks up optional files. UpdateMusic
// creates the single player when first needed and afterwards only changes its track. In play,
// AppMode 1, a new track is the world's own, and random ones follow as each ends; the menu changes
// its random track only on request.
std::unique_ptr<MusicPlayer> Music;
}  // namespace frontend


namespace {

// The world's own track; a world outside the playlist plays its first entry.
int WorldTrack(int count) { return WorldIndex >= 0 && WorldIndex < count ? WorldIndex : 0; }

int RandomTrack(int count) { return platform::Rand() % count; }

}  // namespace

void Menu::UpdateMusic(bool newTrack) {
    using frontend::Music;
    // The frame that handed over to play asks once more before the level load picks the track.
    if (skipMusicUpdate_) {
        // The skip works once, and a request for a new track passes through regardless.
        skipMusicUpdate_ = false;
        if (!newTrack) return;
    }
    const std::vector<std::string>& playlist = MenuGameData.MusicPlaylist;
    const int count = int(playlist.size());
    // RandomTrack divides by count, so an empty playlist must leave here.
    if (count == 0) return;
    const bool inPlay = AppMode == 1;

    if (!Music) {
        if (!frontend::MakeMusicPlayer) return;
        if (inPlay) {
            LastMusicTrack = WorldTrack(count);
            Music = frontend::MakeMusicPlayer(playlist[LastMusicTrack]);
            if (Music) Music->Play(false);
        } else {
            LastMusicTrack = RandomTrack(count);
            Music = frontend::MakeMusicPlayer(playlist[LastMusicTrack]);
            if (Music) Music->Play(true);
        }
        return;
    }

    if (inPlay) {
        if (newTrack) {
            LastMusicTrack = WorldTrack(count);
            Music->ChangeMusic(playlist[LastMusicTrack], false);
        } else if (!Music->IsMusicPlaying()) {
            int track = RandomTrack(count);
            while (track == LastMusicTrack && count > 1) track = RandomTrack(count);
            Music->ChangeMusic(playlist[track], false);
            LastMusicTrack = track;
        }
        return;
    }

    // With a single track the loop below would never find a different one.
    if (!newTrack || count < 2) return;
    int track = RandomTrack(count);
    while (track == LastMusicTrack) track = RandomTrack(count);
    Music->ChangeMusic(playlist[track], true);
    LastMusicTrack = track;
}

// Names must match exactly, including case and slashes. The disk is asked only when neither
// archive list has the path.
bool Menu::ResourceExists(std::string_view path) const {
    for (const std::string& name : DataArchiveNames)
        if (name == path) return true;
    for (const std::string& name : CustomArchiveNames)
        if (name == path) return true;
    return FileExistsOnDisk(path);
}
