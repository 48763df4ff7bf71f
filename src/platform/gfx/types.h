// The value types of the graphics device: formats, rectangles, display modes, states and vertices.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::gfx {

using std::size_t;

// Pixel formats keep the numbers the game logs and stores.
enum class Format : uint32_t {
    Unknown = 0,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    A4R4G4B4 = 26,
};

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct Point {
    int32_t x = 0, y = 0;
};

struct DisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refreshRate = 0;
    Format format = Format::Unknown;
};

struct Caps {
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t maxTextureAspectRatio = 0;
};

struct PresentParameters {
    uint32_t backBufferWidth = 0;   // 0 in a window: the window's client area (we keep 800 by 600)
    uint32_t backBufferHeight = 0;
    Format backBufferFormat = Format::Unknown;
    uint32_t backBufferCount = 0;
    bool windowed = false;
    bool vsync = false;  // full screen: wait for the retrace; a window always presents with it
    uint32_t refreshRate = 0;
};

enum class CooperativeLevel { Ok, Lost, NotReset };

enum class TransformKind { World, View, Projection };

enum class RenderState : uint32_t {
    CullMode,
    Lighting,
    ZWriteEnable,
    AlphaBlendEnable,
    SrcBlend,
    DestBlend,
    AlphaTestEnable,
    AlphaRef,
    AlphaFunc,
    Count,
};

enum class TextureStageState : uint32_t {
    ColorOp,
    AlphaOp,
    MinFilter,
    MagFilter,
    AddressU,
    AddressV,
    Count,
};

enum Cull : uint32_t { kCullNone = 1, kCullClockwise = 2, kCullCounterClockwise = 3 };

enum Blend : uint32_t {
    kBlendZero = 1,
    kBlendOne = 2,
    kBlendSrcColor = 3,
    kBlendInvSrcColor = 4,
    kBlendSrcAlpha = 5,
    kBlendInvSrcAlpha = 6,
    kBlendDestAlpha = 7,
    kBlendInvDestAlpha = 8,
    kBlendDestColor = 9,
    kBlendInvDestColor = 10,
};

enum Compare : uint32_t {
    kCmpNever = 1,
    kCmpLess = 2,
    kCmpEqual = 3,
    kCmpLessEqual = 4,
    kCmpGreater = 5,
    kCmpNotEqual = 6,
    kCmpGreaterEqual = 7,
    kCmpAlways = 8,
};

enum TextureOp : uint32_t { kOpDisable = 1, kOpSelectTexture = 2, kOpSelectDiffuse = 3, kOpModulate = 4 };

enum Filter : uint32_t { kFilterNone = 0, kFilterPoint = 1, kFilterLinear = 2 };

enum Address : uint32_t { kAddressWrap = 1 };

// The two vertex layouts every quad is drawn with.
enum VertexFormat : uint32_t {
    kFormatPlain = 0x42,    // position, diffuse
    kFormatSprite = 0x142,  // position, diffuse, one texture coordinate pair
};

struct SpriteVertex {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(SpriteVertex) == 24);

struct PlainVertex {
    float x, y, z;
    uint32_t diffuse;
};
static_assert(sizeof(PlainVertex) == 16);

enum class Primitive { TriangleFan };

}  // namespace platform::gfx
