// The cell codes of a stored level that the preview tells apart.
#pragma once

#include <cstdint>

namespace preview_tiles {
inline constexpr uint16_t kEmpty = 0;
inline constexpr uint16_t kBrick = 1;
inline constexpr uint16_t kBrickHard = 2;
inline constexpr uint16_t kConcrete = 3;
inline constexpr uint16_t kIce = 4;
inline constexpr uint16_t kBrickFake = 5;
inline constexpr uint16_t kLadder = 6;
inline constexpr uint16_t kEscapeLadder = 7;
inline constexpr uint16_t kBar = 8;
inline constexpr uint16_t kExitA = 9;
inline constexpr uint16_t kExitB = 10;
inline constexpr uint16_t kHeroStart = 11;
inline constexpr uint16_t kTeleportFirst = 12;
inline constexpr uint16_t kTeleportLast = 41;
inline constexpr uint16_t kKey = 268;
inline constexpr uint16_t kTrap = 269;
inline constexpr uint16_t kBomb = 271;
inline constexpr uint16_t kFakeHero = 272;
inline constexpr uint16_t kGemFirst = 373;
inline constexpr uint16_t kGemLast = 378;

// Neighbours that join a block's edges.
constexpr bool IsSolid(uint16_t code) { return code >= 1 && code <= 5; }
}  // namespace preview_tiles
