// The screen-shake channels.
#include "engine/drawable/drawable.h"

#include "platform/os/random.h"

#include <cmath>

// Every channel holds an offset redrawn at intervals from an amplitude that shrinks to zero.
// UpdateShake steps the whole table whether or not shaking is on, while StartShake only picks the
// channel sprites follow, so a channel set by SetShake can run down before it is shown.
ShakeEntry ShakeTable[kShakeChannels];
int ShakeActive = 0;
int ShakeIndex = 0;

void Drawable::ClearShake() {
    for (ShakeEntry& e : ShakeTable) e = ShakeEntry{};
}

void Drawable::StartShake(int channel) {
    ShakeActive = 1;
    ShakeIndex = channel;
}

void Drawable::StopShake() { ShakeActive = 0; }

void Drawable::SetShake(double amplitude, double decay, int channel) {
    if (channel < 0 || channel >= kShakeChannels) return;
    ShakeTable[channel].amplitude = amplitude;
    ShakeTable[channel].decay = decay;
}

void Drawable::UpdateShake() {
    for (ShakeEntry& e : ShakeTable) {
        e.timer += GameFrameTime;
        if (e.timer < 2.0) continue;
        e.amplitude -= e.decay;
        if (e.amplitude < 0.0) e.amplitude = 0.0;
        const int a = int(std::trunc(e.amplitude));
        if (a <= 0) {
            e.dx = e.dy = 0;
        } else {
            // An amplitude of 10 turns remainders 0 to 9 into offsets -5 to 4.
            e.dx = int(std::trunc(double(platform::Rand() % a) - e.amplitude * 0.5));
            e.dy = int(std::trunc(double(platform::Rand() % a) - e.amplitude * 0.5));
        }
        e.timer = 0.0;
    }
}
