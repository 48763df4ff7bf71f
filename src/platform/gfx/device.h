// The graphics device: an 800 by 600 (or requested) back buffer in memory, the states the game sets,
// two-triangle fans of the two vertex layouts, clear and present. Textures, surfaces and vertex
// buffers are plain memory, so they outlive a lost device and its reset.
#pragma once

#include "platform/gfx/matrix.h"
#include "platform/gfx/raster.h"
#include "platform/gfx/surface.h"
#include "platform/gfx/types.h"
#include "platform/os/status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::gfx {

class Device {
public:
    explicit Device(const PresentParameters& params);

    // Lost when a full-screen window is minimised (or a test says so), waiting for a reset after.
    CooperativeLevel TestCooperativeLevel();
    // Brings a device that is waiting for it back into use with new parameters; the render states
    // and transforms return to their defaults, resources stay.
    Status Reset(const PresentParameters& params);
    void Release() { delete this; }

    Status SetTransform(TransformKind kind, const Matrix& m);
    Matrix GetTransform(TransformKind kind) const { return transforms_[size_t(kind)]; }
    Status SetRenderState(RenderState state, uint32_t value);
    uint32_t GetRenderState(RenderState state) const { return renderStates_[size_t(state)]; }
    Status SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value);
    uint32_t GetTextureStageState(uint32_t stage, TextureStageState state) const;

    // Square textures of a side from 1 to the maximum, one level, A8R8G8B8 or A4R4G4B4.
    Status CreateTexture(uint32_t size, uint32_t levels, Format format, Texture** out);
    Status CreateImageSurface(uint32_t width, uint32_t height, Format format, Surface** out);
    Status CreateVertexBuffer(uint32_t length, uint32_t format, VertexBuffer** out);

    Status SetTexture(uint32_t stage, Texture* texture);
    Texture* GetTexture() const { return texture_; }
    Status SetVertexShader(uint32_t format);
    Status SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t stride);
    // Only fans of two triangles from vertex 0 are drawn: the four corners of a quad.
    Status DrawPrimitive(Primitive type, uint32_t startVertex, uint32_t count);

    Status BeginScene();
    Status EndScene();
    Status Clear(uint32_t colour);
    // Shows the back buffer (in the window or, headless, in memory).
    Status Present();

    Caps GetCaps() const;
    const PresentParameters& Parameters() const { return params_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Is16Bit() const { return params_.backBufferFormat == Format::R5G6B5; }
    const uint32_t* BackBuffer() const { return backBuffer_.data(); }
    uint32_t BackBufferPixel(int x, int y) const { return backBuffer_[size_t(y) * width_ + x]; }
    raster::Target Target() { return {backBuffer_.data(), width_, height_, Is16Bit()}; }
    uint32_t DrawCalls() const { return drawCalls_; }
    // Successful resets since the device was created.
    uint32_t ResetCount() const { return resets_; }

    // Test hooks: the device is lost (as when full screen is left), then ready to be reset.
    void SimulateLoss() {
        simulatedLoss_ = true;
        level_ = CooperativeLevel::Lost;
    }
    void SimulateRestore() { simulatedLoss_ = false; }

private:
    ~Device() = default;
    void ApplyParameters(const PresentParameters& params);
    void ResetStates();
    // The pixel stage the render and texture stage states give, less the texture (which a draw sets).
    const raster::PixelState& StatePixelState();

    PresentParameters params_;
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> backBuffer_;
    CooperativeLevel level_ = CooperativeLevel::Ok;
    bool simulatedLoss_ = false;
    uint32_t minimisesSeen_ = 0;  // the window's minimise count at the last look
    uint32_t resets_ = 0;
    std::array<Matrix, 3> transforms_{};
    Matrix combined_{};  // world, view and projection, made again after any of them changes
    bool combinedValid_ = false;
    bool combinedAffine_ = false;  // w stays 1, as for every matrix of a 2D frame
    raster::PixelState pixelState_{};  // made again after any state changes
    bool pixelStateValid_ = false;
    std::array<uint32_t, size_t(RenderState::Count)> renderStates_{};
    std::array<uint32_t, size_t(TextureStageState::Count)> stageStates_{};
    Texture* texture_ = nullptr;
    uint32_t vertexFormat_ = 0;
    VertexBuffer* stream_ = nullptr;
    uint32_t stride_ = 0;
    bool inScene_ = false;
    uint32_t drawCalls_ = 0;
};

// The texture creation of the utility kit: the nearest format the device keeps (4-4-4-4 whenever
// the back buffer is 16-bit, else 8-8-8-8). Null device or failure: null, nothing created.
Texture* CreateTextureFor(Device* device, uint32_t size, Format requested);

}  // namespace platform::gfx
