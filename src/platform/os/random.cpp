// The linear congruential generator: x = x * 214013 + 2531011, result (x >> 16) & 0x7FFF.
#include "platform/os/random.h"

namespace platform {

namespace {
uint32_t gState = 1;
}

int Rand() {
    gState = gState * 214013u + 2531011u;
    return static_cast<int>((gState >> 16) & 0x7FFFu);
}

void SRand(uint32_t seed) { gState = seed; }

}  // namespace platform
