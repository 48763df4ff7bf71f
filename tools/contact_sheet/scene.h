// A mock level per world, assembled from the generated pictures the way play layers them, so the
// joins of blocks, ladders and bars and the sizes of the actors can be judged together.
#pragma once

#include <filesystem>

void WriteScenes(const std::filesystem::path& file);
