// The process-wide random generator the game's rules are tuned to: the original platform's C
// runtime generator, reproduced exactly so the same seed gives the same game on every machine.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kRandMax = 32767;

// 0..32767. The state starts at seed 1.
int Rand();
void SRand(uint32_t seed);

}  // namespace platform
