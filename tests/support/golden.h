// Golden images: PNG files under tests/fixtures/ that drawings are compared with, pixel by pixel
// within a small tolerance, and rewritten on purpose when DF2_UPDATE_GOLDEN=1.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // ARGB
};

bool ReadPng(const std::filesystem::path& file, Image* out);
bool WritePngImage(const std::filesystem::path& file, const Image& image);

// Compares ARGB pixels with the golden file at FixtureDir()/relativePath; each channel may differ
// by `tolerance`. With DF2_UPDATE_GOLDEN=1 the file is written instead and the check passes.
::testing::AssertionResult MatchesGolden(const std::string& relativePath, const uint32_t* pixels, int width,
                                         int height, int tolerance = 2);

}  // namespace testsupport
