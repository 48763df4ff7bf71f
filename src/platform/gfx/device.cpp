// The graphics device.
#include "platform/gfx/device.h"

#include "platform/gfx/graphics.h"
#include "platform/window/display.h"
#include "platform/window/events.h"

#include <cstring>

namespace platform::gfx {

namespace {
// Keeps a drawing device in plain memory: settings go into state arrays, draws turn quads into
// pixels of a back buffer, and Present hands that buffer to the display. The transform and state
// setters mark derived data as stale, and DrawPrimitive rebuilds the combined matrix and pixel
// state when it needs them. Callers poll TestCooperativeLevel to notice a lost device; Clear,
// DrawPrimitive and Present fail unless the level is Ok. Reset brings the level back to Ok with
// default states, so stream, vertex format and texture must then be set again.
constexpr uint32_t kDefaultWidth = 800;
constexpr uint32_t kDefaultHeight = 600;
constexpr uint32_t kMaxTextureSize = 4096;
}  // namespace

Device::Device(const PresentParameters& params) {
    ApplyParameters(params);
    ResetStates();
}

// Shared by the constructor and Reset. A width or height of 0 falls back to its default, and the
// pixels start as opaque black.
void Device::ApplyParameters(const PresentParameters& params) {
    params_ = params;
    // A window's back buffer keeps the game's frame size; the presenter scales it to the client area.
    width_ = int(params.backBufferWidth ? params.backBufferWidth : kDefaultWidth);
    height_ = int(params.backBufferHeight ? params.backBufferHeight : kDefaultHeight);
    backBuffer_.assign(size_t(width_) * height_, 0xFF000000u);
    // The current count becomes the baseline, so minimises from before these parameters do not
    // count as a new loss.
    minimisesSeen_ = WindowMinimiseCount();
    display::Configure(!params.windowed, params.windowed || params.vsync);
}

void Device::ResetStates() {
    for (Matrix& m : transforms_) m = MatrixIdentity();
    combinedValid_ = false;
    pixelStateValid_ = false;
    // Whatever is not set below starts at 0, which leaves alpha blending and alpha testing off.
    renderStates_.fill(0);
    renderStates_[size_t(RenderState::CullMode)] = kCullCounterClockwise;
    renderStates_[size_t(RenderState::Lighting)] = 1;
    renderStates_[size_t(RenderState::ZWriteEnable)] = 1;
    renderStates_[size_t(RenderState::SrcBlend)] = kBlendOne;
    renderStates_[size_t(RenderState::DestBlend)] = kBlendZero;
    renderStates_[size_t(RenderState::AlphaFunc)] = kCmpAlways;
    stageStates_[size_t(TextureStageState::ColorOp)] = kOpModulate;
    stageStates_[size_t(TextureStageState::AlphaOp)] = kOpSelectTexture;
    stageStates_[size_t(TextureStageState::MinFilter)] = kFilterPoint;
    stageStates_[size_t(TextureStageState::MagFilter)] = kFilterPoint;
    stageStates_[size_t(TextureStageState::AddressU)] = kAddressWrap;
    stageStates_[size_t(TextureStageState::AddressV)] = kAddressWrap;
    // Only the pointers are dropped, nothing is freed. Without a stream and with format 0,
    // DrawPrimitive fails until both are set again.
    texture_ = nullptr;
    stream_ = nullptr;
    vertexFormat_ = 0;
    inScene_ = false;
}

// Gives Lost while the cause lasts and NotReset from the first look after it has gone. A
// full-screen minimise that began and ended between two looks passes through Lost and comes out as
// NotReset within one call. Only Reset leads back to Ok.
CooperativeLevel Device::TestCooperativeLevel() {
    // A full-screen device is lost by every minimise, also one that ended before this look.
    const uint32_t minimises = WindowMinimiseCount();
    if (!params_.windowed && minimises != minimisesSeen_) level_ = CooperativeLevel::Lost;
    minimisesSeen_ = minimises;
    const bool lost = simulatedLoss_ || (!params_.windowed && IsWindowMinimised());
    if (lost)
        level_ = CooperativeLevel::Lost;
    else if (level_ == CooperativeLevel::Lost)
        level_ = CooperativeLevel::NotReset;
    return level_;
}

Status Device::Reset(const PresentParameters& params) {
    // Looks afresh instead of using the stored level, so a loss that has just ended can be reset
    // without a separate poll.
    if (TestCooperativeLevel() == CooperativeLevel::Lost) return kFail;
    ApplyParameters(params);
    ResetStates();
    level_ = CooperativeLevel::Ok;
    ++resets_;
    return kOk;
}

Status Device::SetTransform(TransformKind kind, const Matrix& m) {
    transforms_[size_t(kind)] = m;
    // The product is made at the next draw, so setting three transforms in a row costs one
    // rebuild.
    combinedValid_ = false;
    return kOk;
}

Status Device::SetRenderState(RenderState state, uint32_t value) {
    if (state >= RenderState::Count) return kFail;
    renderStates_[size_t(state)] = value;
    pixelStateValid_ = false;
    return kOk;
}

Status Device::SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value) {
    if (stage != 0 || state >= TextureStageState::Count) return kFail;
    stageStates_[size_t(state)] = value;
    pixelStateValid_ = false;
    return kOk;
}

uint32_t Device::GetTextureStageState(uint32_t stage, TextureStageState state) const {
    return stage == 0 && state < TextureStageState::Count ? stageStates_[size_t(state)] : 0;
}

// The result is set to null before the checks, so after a failure the pointer alone tells the
// caller. Levels 0 and 1 both give the single level.
Status Device::CreateTexture(uint32_t size, uint32_t levels, Format format, Texture** out) {
    if (!out) return kFail;
    *out = nullptr;
    if (size == 0 || size > kMaxTextureSize || levels > 1) return kFail;
    if (format != Format::A8R8G8B8 && format != Format::A4R4G4B4) return kFail;
    *out = new Texture(size, format);
    return kOk;
}

Status Device::CreateImageSurface(uint32_t width, uint32_t height, Format format, Surface** out) {
    if (!out) return kFail;
    *out = nullptr;
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || format == Format::Unknown) return kFail;
    *out = new Surface(width, height, format);
    return kOk;
}

Status Device::CreateVertexBuffer(uint32_t length, uint32_t format, VertexBuffer** out) {
    if (!out) return kFail;
    *out = nullptr;
    if (length == 0 || length > (1u << 20) || testing::InjectedFaults().vertexBufferFails) return kFail;
    *out = new VertexBuffer(length, format);
    return kOk;
}

Status Device::SetTexture(uint32_t stage, Texture* texture) {
    if (stage != 0) return kFail;
    // The cached pixel state stays valid, because DrawPrimitive puts the texture into its own
    // copy. Null makes later draws use the diffuse colour alone.
    texture_ = texture;
    return kOk;
}

Status Device::SetVertexShader(uint32_t format) {
    if (format != kFormatPlain && format != kFormatSprite) return kFail;
    vertexFormat_ = format;
    return kOk;
}

Status Device::SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t stride) {
    if (stream != 0) return kFail;
    stream_ = buffer;
    // The stride is compared with the vertex format only at the draw, so the two can be set in
    // either order.
    stride_ = stride;
    return kOk;
}

Status Device::DrawPrimitive(Primitive type, uint32_t startVertex, uint32_t count) {
    if (type != Primitive::TriangleFan || count != 2 || !stream_ || vertexFormat_ == 0) return kFail;
    const uint32_t expected = vertexFormat_ == kFormatSprite ? sizeof(SpriteVertex) : sizeof(PlainVertex);
    // Four vertices must fit from startVertex on: start 4 with a stride of 24 needs (4 + 4) * 24 =
    // 192 bytes. The 64-bit sum keeps a huge start from wrapping round to a small one.
    if (stride_ != expected || (uint64_t(startVertex) + 4) * stride_ > stream_->Length()) return kFail;
    if (level_ != CooperativeLevel::Ok) return kFail;
    // Counts accepted draws, including a quad that the depth check below drops.
    ++drawCalls_;

    if (!combinedValid_) {
        combined_ = MatrixMultiply(MatrixMultiply(transforms_[size_t(TransformKind::World)],
                                                  transforms_[size_t(TransformKind::View)]),
                                   transforms_[size_t(TransformKind::Projection)]);
        combinedValid_ = true;
        // A last column of 0, 0, 0, 1 keeps w at 1, so no division is needed. The comparison is
        // exact; other matrices go through TransformCoord.
        combinedAffine_ = combined_.m[0][3] == 0.0f && combined_.m[1][3] == 0.0f && combined_.m[2][3] == 0.0f &&
                          combined_.m[3][3] == 1.0f;
    }
    const Matrix& m = combined_;
    raster::ScreenVertex v[4];
    const uint8_t* data = stream_->Data() + size_t(startVertex) * stride_;
    const bool textureCoordinates = vertexFormat_ == kFormatSprite;
    const float width = float(width_), height = float(height_);
    for (int i = 0; i < 4; ++i) {
        float xyz[3];
        uint32_t diffuse;
        float uv[2] = {0.0f, 0.0f};
        // Position is at byte 0, diffuse at 12 and, for sprites only, the texture coordinates at
        // 16. Copying avoids any demand on the alignment of the buffer.
        std::memcpy(xyz, data + i * stride_, sizeof xyz);
        std::memcpy(&diffuse, data + i * stride_ + 12, sizeof diffuse);
        if (textureCoordinates) std::memcpy(uv, data + i * stride_ + 16, sizeof uv);
        // The affine product written out is what TransformCoord makes of such a matrix.
        const float x = xyz[0], y = xyz[1], z = xyz[2];
        const Vector3 p = combinedAffine_ ? Vector3{x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.m[3][0],
                                                    x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.m[3][1],
                                                    x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2] + m.m[3][2]}
                                          : TransformCoord({x, y, z}, m);
        // Without a depth buffer only the near and far planes clip; the far plane itself is kept.
        if (!(p.z >= 0.0f && p.z <= 1.0f)) return kOk;
        // Reached only with z in 0..1; one corner outside, or a NaN depth, drops the whole quad.
        // Maps -1..1 to pixels with y turned over: at 800 by 600, (0, 0.5) lands on (400, 150).
        v[i] = {(p.x + 1.0f) * 0.5f * width, (1.0f - p.y) * 0.5f * height, diffuse, uv[0], uv[1]};
    }
    // A copy, so the texture and operations set for this one draw stay out of the cached state.
    raster::PixelState s = StatePixelState();
    const bool textured = textureCoordinates && texture_;
    s.texture = textured ? texture_->Level() : nullptr;
    if (!textured) s.colorOp = s.alphaOp = kOpSelectDiffuse;
    raster::DrawQuad(Target(), s, v);
    return kOk;
}

const raster::PixelState& Device::StatePixelState() {
    if (pixelStateValid_) return pixelState_;
    raster::PixelState& s = pixelState_;
    s = {};
    const uint32_t minFilter = stageStates_[size_t(TextureStageState::MinFilter)];
    const uint32_t magFilter = stageStates_[size_t(TextureStageState::MagFilter)];
    // One flag covers shrinking and enlarging, so linear in either filter turns it on for both.
    s.linear = minFilter == kFilterLinear || magFilter == kFilterLinear;
    s.colorOp = stageStates_[size_t(TextureStageState::ColorOp)];
    s.alphaOp = stageStates_[size_t(TextureStageState::AlphaOp)];
    s.blend = renderStates_[size_t(RenderState::AlphaBlendEnable)] != 0;
    s.srcBlend = renderStates_[size_t(RenderState::SrcBlend)];
    s.destBlend = renderStates_[size_t(RenderState::DestBlend)];
    s.alphaTest = renderStates_[size_t(RenderState::AlphaTestEnable)] != 0;
    s.alphaFunc = renderStates_[size_t(RenderState::AlphaFunc)];
    // Only the low byte counts: 0x1FF is compared as 0xFF.
    s.alphaRef = renderStates_[size_t(RenderState::AlphaRef)] & 0xFF;
    pixelStateValid_ = true;
    return pixelState_;
}

// Scenes do not nest: a second BeginScene fails until EndScene, or until a Reset, which also
// clears the flag.
Status Device::BeginScene() {
    if (inScene_) return kFail;
    inScene_ = true;
    return kOk;
}

Status Device::EndScene() {
    if (!inScene_) return kFail;
    inScene_ = false;
    return kOk;
}

Status Device::Clear(uint32_t colour) {
    // Goes by the level from the last look; a minimise since then shows only after
    // TestCooperativeLevel is called.
    if (level_ != CooperativeLevel::Ok) return kFail;
    raster::Clear(Target(), colour);
    return kOk;
}

Status Device::Present() {
    if (level_ != CooperativeLevel::Ok) return kFail;
    display::Present(backBuffer_.data(), width_, height_);
    return kOk;
}

Caps Device::GetCaps() const { return {kMaxTextureSize, kMaxTextureSize, 1}; }

// The requested format is ignored, since the back buffer decides. The status can be dropped
// because a failed CreateTexture leaves the pointer null.
Texture* CreateTextureFor(Device* device, uint32_t size, Format) {
    if (!device) return nullptr;
    Texture* texture = nullptr;
    device->CreateTexture(size, 1, device->Is16Bit() ? Format::A4R4G4B4 : Format::A8R8G8B8, &texture);
    return texture;
}

}  // namespace platform::gfx
