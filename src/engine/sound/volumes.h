// The music and sound volumes, percentages 0..100; the front end keeps them in the profile store.
#pragma once

extern int MusicVolume;
extern int SoundVolume;
