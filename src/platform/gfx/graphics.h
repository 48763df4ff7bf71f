// The graphics system: whether it can start at all, the adapter's display modes and caps, and the
// creation of the device.
#pragma once

#include "platform/gfx/device.h"
#include "platform/gfx/types.h"
#include "platform/os/status.h"

#include <cstdint>
#include <vector>

namespace platform::gfx {

inline constexpr uint32_t kSdkVersion = 120;

class Graphics {
public:
    Status GetAdapterDisplayMode(uint32_t adapter, DisplayMode* out) const;
    uint32_t GetAdapterModeCount(uint32_t adapter) const;
    Status EnumAdapterModes(uint32_t adapter, uint32_t index, DisplayMode* out) const;
    Status GetDeviceCaps(uint32_t adapter, Caps* out) const;
    // Fails for a full-screen back buffer in any format but X8R8G8B8 or R5G6B5.
    Status CreateDevice(uint32_t adapter, const PresentParameters& params, Device** out) const;
    void Release() { delete this; }
};

// The probe: true when the video layer starts (or there is no display and the frame stays in memory).
bool GraphicsAvailable();
// The graphics system for that interface version, or null.
Graphics* CreateGraphics(uint32_t sdkVersion);
using CreateGraphicsFunction = Graphics* (*)(uint32_t);

namespace testing {
// Failures tests can ask for, each in force until cleared.
struct Faults {
    bool unavailable = false;         // the probe fails
    bool createReturnsNull = false;   // CreateGraphics gives null
    bool displayModeFails = false;    // GetAdapterDisplayMode fails
    bool deviceCreationFails = false;
    bool vertexBufferFails = false;   // Device::CreateVertexBuffer fails
    bool fontCreationFails = false;   // DiagnosticFont::Create gives null
};
Faults& InjectedFaults();
// Replaces the adapter's mode list (empty: back to the real one).
void SetModeList(const std::vector<DisplayMode>& modes);
}  // namespace testing

}  // namespace platform::gfx
