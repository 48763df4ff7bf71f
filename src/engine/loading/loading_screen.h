// The loading screen: a picture pair whose overlay is revealed stage by stage, and at start-up the
// name plate with a progress bar.
#pragma once

#include "engine/resources/records.h"

inline constexpr int kLoadingPictureCount = 8;
inline constexpr int kLastLoadingStage = 8;

// Base and overlay for the menu, then for each of the three worlds.
extern TextureRecord LoadingPictures[kLoadingPictureCount];
// Loaded only while the program starts.
extern TextureRecord LoadingNamePlate;
extern TextureRecord LoadingProgressBar;
// The stage shown, 0 to 8.
extern int LoadingProgress;

void LoadLoadingTextures();
void ReleaseLoadingTextures();
// One complete loading frame, presented at once.
void DrawLoadingScreen(bool withBar);
void DrawLoadingImagePair(const TextureRecord& base, const TextureRecord& overlay);
// Shows stage n (0 to 8); any other value is ignored.
void SetLoadingProgress(int n);

// Releases the record's texture and empties it.
void ReleaseTextureRecord(TextureRecord& record);
