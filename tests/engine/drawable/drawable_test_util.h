// A renderer in a window of 800 by 600 and records made by hand from device textures.
#pragma once

#include "engine/core/settings.h"
#include "engine/drawable/drawable.h"
#include "engine/renderer/renderer.h"

#include <gtest/gtest.h>

#include <functional>

// Gives each test a fresh 32-bit device and a frame cleared to opaque black, with helpers that
// lead from hand-made texels to pixels read back. MakeRecord and MakePage put each texture they
// create into textures, which keeps the reference until TearDown releases it, so a test must not
// release one itself. Tests draw through draw, then Px and CountNot read the back buffer directly,
// with no Present in between.
class DrawableTest : public ::testing::Test {
protected:
    void SetUp() override {
        FullScreen = 0;
        BrightnessPercent = 100.0;
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        draw.Clear(0xFF000000u);
    }
    void TearDown() override {
        for (platform::gfx::Texture* t : textures) t->Release();
        MainRenderer.Cleanup();
        draw.StopShake();
        draw.ClearShake();
    }

    // A record of w by h whose texel (x, y) is texel(x, y), in a power-of-two texture as the loader
    // makes them.
    TextureRecord MakeRecord(int w, int h, const std::function<uint32_t(int, int)>& texel) {
        // The side doubles from 2 until it holds the longer edge: 5 by 3 gives 8, 1 by 1 gives 2.
        uint32_t side = 2;
        while (side < uint32_t(std::max(w, h))) side *= 2;
        platform::gfx::Texture* t = platform::gfx::CreateTextureFor(pd3dDevice, side, platform::gfx::Format::A8R8G8B8);
        textures.push_back(t);
        platform::gfx::Surface* level = t->GetSurfaceLevel(0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) level->Pixels()[y * side + x] = texel(x, y);
        // The texels were written at full depth, so they are reduced here to what the texture's
        // format can hold.
        level->Quantise();
        TextureRecord r;
        r.texture = t;
        r.width = w;
        r.height = h;
        // Only part of the square is used: 5 by 3 in a side of 8 gives 0.625 and 0.375.
        r.uMax = float(w) / float(side);
        r.vMax = float(h) / float(side);
        r.rectangle = {0, 0, w, h};
        return r;
    }

    platform::gfx::Texture* MakePage(int side, const std::function<uint32_t(int, int)>& texel) {
        platform::gfx::Texture* t = nullptr;
        pd3dDevice->CreateTexture(uint32_t(side), 1, platform::gfx::Format::A8R8G8B8, &t);
        textures.push_back(t);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) t->GetSurfaceLevel(0)->Pixels()[y * side + x] = texel(x, y);
        return t;
    }

    // The sprite with every option at its default.
    void Plain(const TextureRecord& r, double x, double y, uint32_t colour = 0xFFFFFFFFu, int centred = 0) {
        draw.DrawSprite(r, x, y, 0, centred, colour, nullptr, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
    }

    uint32_t Px(int x, int y) const { return pd3dDevice->BackBufferPixel(x, y); }
    int CountNot(uint32_t colour) const {
        int n = 0;
        for (int i = 0; i < 800 * 600; ++i) n += pd3dDevice->BackBuffer()[i] != colour;
        return n;
    }

    Drawable draw;
    std::vector<platform::gfx::Texture*> textures;
};
