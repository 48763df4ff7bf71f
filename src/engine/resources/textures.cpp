// Image, frame-strip and animation-description loading. Not yet built: every load fails quietly.
#include "engine/resources/resource_base.h"

platform::Status ResourceBase::LoadTexture(TextureRecord*, const char*, const platform::gfx::Rect*) {
    return platform::kFail;
}

platform::Status ResourceBase::LoadFrameStrip(FrameStrip*, const char*) { return platform::kFail; }

platform::Status ResourceBase::LoadAnimDesc(AnimDesc*, const char*, const char*, const char*) {
    return platform::kFail;
}
