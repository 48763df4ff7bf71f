// A headless 800 by 600 device and solid-colour art for the effect tests.
#pragma once

#include "engine/core/settings.h"
#include "engine/drawable/drawable.h"
#include "engine/renderer/renderer.h"
#include "platform/gfx/font.h"

#include <gtest/gtest.h>

class EffectsDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        FullScreen = 0;
        BrightnessPercent = 100.0;
        // The frame-rate font is never drawn here: the built-in one keeps the tests off the installed fonts.
        platform::gfx::testing::SetSystemFontsEnabled(false);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        draw.Clear(0xFF000000u);
    }
    void TearDown() override {
        for (platform::gfx::Texture* t : made) t->Release();
        MainRenderer.Cleanup();
    }
    // A square page of one colour.
    platform::gfx::Texture* Solid(int side, uint32_t colour) {
        platform::gfx::Texture* t = nullptr;
        pd3dDevice->CreateTexture(uint32_t(side), 1, platform::gfx::Format::A8R8G8B8, &t);
        made.push_back(t);
        std::fill(t->GetSurfaceLevel(0)->Pixels(), t->GetSurfaceLevel(0)->Pixels() + side * side, colour);
        return t;
    }
    TextureRecord Record(int side, uint32_t colour) {
        TextureRecord r;
        r.texture = Solid(side, colour);
        r.width = r.height = side;
        r.uMax = r.vMax = 1.0f;
        r.rectangle = {0, 0, side, side};
        return r;
    }
    uint32_t Px(int x, int y) const { return pd3dDevice->BackBufferPixel(x, y); }
    uint32_t Draws() const { return pd3dDevice->DrawCalls(); }

    Drawable draw;
    std::vector<platform::gfx::Texture*> made;
};
