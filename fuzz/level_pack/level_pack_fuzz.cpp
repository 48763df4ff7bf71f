// Any bytes as a level pack: never a crash, and only whole records inside the file are kept.
#include "frontend/gamedata/level_pack.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LevelPack pack = ParseLevelPack(std::span<const uint8_t>(data, size));
    if (pack.size() * kLevelRecordBytes + (pack.empty() ? 0 : kLevelPackHeaderBytes) > size) std::abort();
    if (!pack.empty()) {
        std::vector<uint16_t> tiles = TransposeLayer(pack.back(), kTileLayerWord);
        std::vector<uint16_t> gems = TransposeLayer(pack.back(), kGemLayerWord);
        if (tiles.size() != size_t(kLevelCells) || gems.size() != size_t(kLevelCells)) std::abort();
    }
    return 0;
}
