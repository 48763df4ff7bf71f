// The game's sound samples and its one music stream, with the music and sound volumes.
#pragma once

#include "engine/sound/volumes.h"

#include "engine/resources/resource_base.h"
#include "platform/audio/audio.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Sound : public ResourceBase {
public:
    // A sample with `maxPlaybacks` (1..10) simultaneous playbacks, or the music stream. Read from
    // the resource archives first, else from the loose file; the first construction starts the
    // sound output. A sound that cannot be read stays unloaded and plays nothing.
    Sound(const char* path, int maxPlaybacks, bool isMusic);

    // A sample starts a new playback panned by panNumerator / panDenominator (-100..100, 0 keeps
    // the centre) at SoundVolume; the music plays from the start (`restart`) or where it stands.
    void Play(bool loop, int panNumerator, int panDenominator, bool restart);
    // The music stream, or every playback of this sample.
    void Stop();
    void PauseMusic();
    // True while the music stream is playing or paused.
    bool IsMusicPlaying();
    void ChangeMusic(const char* path, bool loop);
    void SetMusicVolume(int percent);
    void SetSoundVolume(int percent);
    // These act on every sample, whichever object they are called on; the music is untouched.
    void StopAllSounds();
    void PauseAllSounds();
    void ResumeAllSounds();

    bool IsLoaded() const { return loaded_ != 0; }
    bool IsMusic() const { return isMusic_ != 0; }
    const std::string& Name() const { return name_; }
    int MaxPlaybacks() const { return maxPlaybacks_; }
    platform::AudioHandle Sample() const { return sample_; }

private:
    bool OpenMusic(const char* path);

    uint8_t loaded_ = 0;
    std::string name_;
    int maxPlaybacks_ = 1;
    platform::AudioHandle sample_ = 0;
    uint8_t isMusic_ = 0;
};

extern uint8_t AudioReady;
extern platform::AudioHandle MusicStream;
// The music file's bytes when it came from an archive; they live as long as its stream.
extern std::unique_ptr<uint8_t[]> MusicBytes;
extern uint32_t MusicBytesSize;
extern std::vector<platform::AudioHandle> SampleHandles;
extern std::vector<platform::AudioHandle> PlayingChannels;
extern Sound* Music;

// Creates the 49 samples of the game and the menu.
void LoadSounds();

// The samples LoadSounds creates, named like their files.
namespace sounds {
extern Sound* hero_appear;
extern Sound* hero_fall;
extern Sound* hero_landing;
extern Sound* hero_death;
extern Sound* hero_death2;
extern Sound* hero_dig;
extern Sound* hero_dig2;
extern Sound* hero_dig3;
extern Sound* hero_exit;
extern Sound* monstersmart_appear;
extern Sound* monstersmart_landing;
extern Sound* monstersmart_death;
extern Sound* getgem1;
extern Sound* getgem2;
extern Sound* getgem3;
extern Sound* getgem4;
extern Sound* getscorebonus1;
extern Sound* getscorebonus2;
extern Sound* getscorebonus3;
extern Sound* getscorebonus4;
extern Sound* getlifebonus;
extern Sound* exit_open;
extern Sound* teleport_in;
extern Sound* teleport_out;
extern Sound* get_item;
extern Sound* use_bomb;
extern Sound* bomb_stand;
extern Sound* bomb_explode;
extern Sound* use_trap;
extern Sound* trap_catch_hero;
extern Sound* trap_catch_monster;
extern Sound* use_fakehero;
extern Sound* fakehero_stand;
extern Sound* fakehero_disappear;
extern Sound* hints_appear;
extern Sound* hints_explode;
extern Sound* lastgem;
extern Sound* levelcompleted;
extern Sound* gameover;
extern Sound* gameover2;
extern Sound* esc;
extern Sound* cheat;
extern Sound* activatebutton;
extern Sound* clickbutton;
extern Sound* clickarrow;
// switchscreen1..3, from which the menu picks one at random.
extern Sound* switchscreen[3];
extern Sound* error;
}  // namespace sounds

// The files LoadSounds reads, in its order (49 paths).
extern const char* const kSoundFiles[49];
