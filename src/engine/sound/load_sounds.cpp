// The game's and the menu's sound samples, created once at start-up and kept for the whole run.
#include "engine/sound/sound.h"

// Pairs a table of .ogg paths with global Sound pointers: LoadSounds builds one Sound per path and
// stores it in the pointer named like the file. The pairing is by literal index, so inserting or
// moving a path shifts the sound of every later entry unless the indices in LoadSounds move with
// it. The pointers are null until LoadSounds has run, so it must come before any play call made
// through them. The header's extern declaration gives this const array external linkage; without
// that include it would be private to this source file.
const char* const kSoundFiles[49] = {
    "data\\sounds\\game\\hero_appear.ogg",
    "data\\sounds\\game\\hero_fall.ogg",
    "data\\sounds\\game\\hero_landing.ogg",
    "data\\sounds\\game\\hero_death.ogg",
    "data\\sounds\\game\\hero_death2.ogg",
    "data\\sounds\\game\\hero_dig.ogg",
    "data\\sounds\\game\\hero_dig2.ogg",
    "data\\sounds\\game\\hero_dig3.ogg",
    "data\\sounds\\game\\hero_exit.ogg",
    "data\\sounds\\game\\monstersmart_appear.ogg",
    "data\\sounds\\game\\monstersmart_landing.ogg",
    "data\\sounds\\game\\monstersmart_death.ogg",
    "data\\sounds\\game\\getgem1.ogg",
    "data\\sounds\\game\\getgem2.ogg",
    "data\\sounds\\game\\getgem3.ogg",
    "data\\sounds\\game\\getgem4.ogg",
    "data\\sounds\\game\\getscorebonus1.ogg",
    "data\\sounds\\game\\getscorebonus2.ogg",
    "data\\sounds\\game\\getscorebonus3.ogg",
    "data\\sounds\\game\\getscorebonus4.ogg",
    "data\\sounds\\game\\getlifebonus.ogg",
    "data\\sounds\\game\\exit_open.ogg",
    "data\\sounds\\game\\teleport_in.ogg",
    "data\\sounds\\game\\teleport_out.ogg",
    "data\\sounds\\game\\get_item.ogg",
    "data\\sounds\\game\\use_bomb.ogg",
    "data\\sounds\\game\\bomb_stand.ogg",
    "data\\sounds\\game\\bomb_explode.ogg",
    "data\\sounds\\game\\use_trap.ogg",
    "data\\sounds\\game\\trap_catch_hero.ogg",
    "data\\sounds\\game\\trap_catch_monster.ogg",
    "data\\sounds\\game\\use_fakehero.ogg",
    "data\\sounds\\game\\fakehero_stand.ogg",
    "data\\sounds\\game\\fakehero_disappear.ogg",
    "data\\sounds\\game\\hints_appear.ogg",
    "data\\sounds\\game\\hints_explode.ogg",
    "data\\sounds\\game\\lastgem.ogg",
    "data\\sounds\\game\\levelcompleted.ogg",
    "data\\sounds\\game\\gameover.ogg",
    "data\\sounds\\game\\gameover2.ogg",
    "data\\sounds\\game\\esc.ogg",
    "data\\sounds\\game\\cheat.ogg",
    "data\\sounds\\menu\\activatebutton.ogg",
    "data\\sounds\\menu\\clickbutton.ogg",
    "data\\sounds\\menu\\clickarrow.ogg",
    "data\\sounds\\menu\\switchscreen1.ogg",
    "data\\sounds\\menu\\switchscreen2.ogg",
    "data\\sounds\\menu\\switchscreen3.ogg",
    "data\\sounds\\menu\\error.ogg",
};

namespace sounds {
// After loading, a pointer here is non-null even when its file could not be read. Playing such an
// object does nothing, because Play returns at once while loaded_ is 0, so callers need no check
// of their own; IsLoaded tells the two cases apart.
Sound* hero_appear = nullptr;
Sound* hero_fall = nullptr;
Sound* hero_landing = nullptr;
Sound* hero_death = nullptr;
Sound* hero_death2 = nullptr;
Sound* hero_dig = nullptr;
Sound* hero_dig2 = nullptr;
Sound* hero_dig3 = nullptr;
Sound* hero_exit = nullptr;
Sound* monstersmart_appear = nullptr;
Sound* monstersmart_landing = nullptr;
Sound* monstersmart_death = nullptr;
Sound* getgem1 = nullptr;
Sound* getgem2 = nullptr;
Sound* getgem3 = nullptr;
Sound* getgem4 = nullptr;
Sound* getscorebonus1 = nullptr;
Sound* getscorebonus2 = nullptr;
Sound* getscorebonus3 = nullptr;
Sound* getscorebonus4 = nullptr;
Sound* getlifebonus = nullptr;
Sound* exit_open = nullptr;
Sound* teleport_in = nullptr;
Sound* teleport_out = nullptr;
Sound* get_item = nullptr;
Sound* use_bomb = nullptr;
Sound* bomb_stand = nullptr;
Sound* bomb_explode = nullptr;
Sound* use_trap = nullptr;
Sound* trap_catch_hero = nullptr;
Sound* trap_catch_monster = nullptr;
Sound* use_fakehero = nullptr;
Sound* fakehero_stand = nullptr;
Sound* fakehero_disappear = nullptr;
Sound* hints_appear = nullptr;
Sound* hints_explode = nullptr;
Sound* lastgem = nullptr;
Sound* levelcompleted = nullptr;
Sound* gameover = nullptr;
Sound* gameover2 = nullptr;
Sound* esc = nullptr;
Sound* cheat = nullptr;
Sound* activatebutton = nullptr;
Sound* clickbutton = nullptr;
Sound* clickarrow = nullptr;
// From here the declaration order leaves the table's order: this pointer is declared right after
// clickarrow (path 44) but takes the last path, index 48.
Sound* error = nullptr;
// The empty braces set all three elements to null, like the single pointers above.
Sound* switchscreen[3] = {};
}  // namespace sounds

// Meant to run once. A second run would overwrite the pointers without deleting the earlier
// objects, and their handles would stay in SampleHandles, which StopAllSounds walks.
void LoadSounds() {
    // Passing false makes this a sample and not the music stream, so MusicStream and its bytes
    // stay untouched; 4 is the most playbacks it may have at once. The constructor also opens the
    // sound output if nothing has yet. If that fails, it returns before reading the file, this
    // object stays silent, and the next constructor tries again.
    sounds::hero_appear = new Sound(kSoundFiles[0], 4, false);
    sounds::hero_fall = new Sound(kSoundFiles[1], 4, false);
    sounds::hero_landing = new Sound(kSoundFiles[2], 4, false);
    sounds::hero_death = new Sound(kSoundFiles[3], 4, false);
    sounds::hero_death2 = new Sound(kSoundFiles[4], 4, false);
    sounds::hero_dig = new Sound(kSoundFiles[5], 4, false);
    sounds::hero_dig2 = new Sound(kSoundFiles[6], 4, false);
    sounds::hero_dig3 = new Sound(kSoundFiles[7], 4, false);
    sounds::hero_exit = new Sound(kSoundFiles[8], 4, false);
    sounds::monstersmart_appear = new Sound(kSoundFiles[9], 4, false);
    sounds::monstersmart_landing = new Sound(kSoundFiles[10], 4, false);
    sounds::monstersmart_death = new Sound(kSoundFiles[11], 4, false);
    sounds::getgem1 = new Sound(kSoundFiles[12], 4, false);
    sounds::getgem2 = new Sound(kSoundFiles[13], 4, false);
    sounds::getgem3 = new Sound(kSoundFiles[14], 4, false);
    sounds::getgem4 = new Sound(kSoundFiles[15], 4, false);
    sounds::getscorebonus1 = new Sound(kSoundFiles[16], 4, false);
    sounds::getscorebonus2 = new Sound(kSoundFiles[17], 4, false);
    sounds::getscorebonus3 = new Sound(kSoundFiles[18], 4, false);
    sounds::getscorebonus4 = new Sound(kSoundFiles[19], 4, false);
    sounds::getlifebonus = new Sound(kSoundFiles[20], 4, false);
    sounds::exit_open = new Sound(kSoundFiles[21], 4, false);
    sounds::teleport_in = new Sound(kSoundFiles[22], 4, false);
    sounds::teleport_out = new Sound(kSoundFiles[23], 4, false);
    sounds::get_item = new Sound(kSoundFiles[24], 4, false);
    sounds::use_bomb = new Sound(kSoundFiles[25], 4, false);
    sounds::bomb_stand = new Sound(kSoundFiles[26], 4, false);
    sounds::bomb_explode = new Sound(kSoundFiles[27], 4, false);
    sounds::use_trap = new Sound(kSoundFiles[28], 4, false);
    sounds::trap_catch_hero = new Sound(kSoundFiles[29], 4, false);
    sounds::trap_catch_monster = new Sound(kSoundFiles[30], 4, false);
    sounds::use_fakehero = new Sound(kSoundFiles[31], 4, false);
    // The only sample limited to one playback at a time. Both 1 and 4 lie inside the range the
    // constructor clamps to, so they are used as given.
    sounds::fakehero_stand = new Sound(kSoundFiles[32], 1, false);
    sounds::fakehero_disappear = new Sound(kSoundFiles[33], 4, false);
    sounds::hints_appear = new Sound(kSoundFiles[34], 4, false);
    sounds::hints_explode = new Sound(kSoundFiles[35], 4, false);
    sounds::lastgem = new Sound(kSoundFiles[36], 4, false);
    sounds::levelcompleted = new Sound(kSoundFiles[37], 4, false);
    sounds::gameover = new Sound(kSoundFiles[38], 4, false);
    sounds::gameover2 = new Sound(kSoundFiles[39], 4, false);
    sounds::esc = new Sound(kSoundFiles[40], 4, false);
    sounds::cheat = new Sound(kSoundFiles[41], 4, false);
    // The menu paths start at index 42. Their samples are built like the game's, so they also
    // follow SoundVolume and are stopped by StopAllSounds.
    sounds::activatebutton = new Sound(kSoundFiles[42], 4, false);
    sounds::clickbutton = new Sound(kSoundFiles[43], 4, false);
    sounds::clickarrow = new Sound(kSoundFiles[44], 4, false);
    // Element n takes path 45 + n, and the file names count from 1: element 1 takes path 46,
    // switchscreen2.ogg.
    sounds::switchscreen[0] = new Sound(kSoundFiles[45], 4, false);
    sounds::switchscreen[1] = new Sound(kSoundFiles[46], 4, false);
    sounds::switchscreen[2] = new Sound(kSoundFiles[47], 4, false);
    sounds::error = new Sound(kSoundFiles[48], 4, false);
}
