// The graphics system.
#include "platform/gfx/graphics.h"

#include "platform/window/display.h"

namespace platform::gfx {

namespace {
// Answers adapter queries from the display layer and checks the parameters before a device is
// made. Only adapter 0 exists. Injected faults and a replacement mode list are file-wide state
// consulted on each call, so a test's change affects Graphics objects that already exist.
testing::Faults g_faults;
std::vector<DisplayMode> g_modeOverride;

// Any depth other than 16 is reported as X8R8G8B8, including 24.
Format FormatForBits(int bits) { return bits == 16 ? Format::R5G6B5 : Format::X8R8G8B8; }

std::vector<DisplayMode> Modes() {
    // A non-empty replacement hides the real list entirely; the two are not merged.
    if (!g_modeOverride.empty()) return g_modeOverride;
    std::vector<DisplayMode> modes;
    for (const display::Mode& m : display::ListModes())
        modes.push_back({uint32_t(m.width), uint32_t(m.height), uint32_t(m.refreshRate), FormatForBits(m.bitsPerPixel)});
    return modes;
}
}  // namespace

// Callers get the live object, so a field set through the reference stays in force until it is
// reset.
testing::Faults& testing::InjectedFaults() { return g_faults; }
void testing::SetModeList(const std::vector<DisplayMode>& modes) { g_modeOverride = modes; }

bool GraphicsAvailable() { return !g_faults.unavailable && display::InitVideo(); }

Graphics* CreateGraphics(uint32_t sdkVersion) {
    // The video layer is started last, so a wrong version fails without touching it.
    if (g_faults.createReturnsNull || sdkVersion != kSdkVersion || !GraphicsAvailable()) return nullptr;
    return new Graphics();
}

Status Graphics::GetAdapterDisplayMode(uint32_t adapter, DisplayMode* out) const {
    if (adapter != 0 || !out || g_faults.displayModeFails) return kFail;
    const display::Mode m = display::DesktopMode();
    *out = {uint32_t(m.width), uint32_t(m.height), uint32_t(m.refreshRate), FormatForBits(m.bitsPerPixel)};
    return kOk;
}

uint32_t Graphics::GetAdapterModeCount(uint32_t adapter) const { return adapter == 0 ? uint32_t(Modes().size()) : 0; }

Status Graphics::EnumAdapterModes(uint32_t adapter, uint32_t index, DisplayMode* out) const {
    // The list is rebuilt on each call, so an index is checked against the current modes, not an
    // earlier count.
    const std::vector<DisplayMode> modes = Modes();
    if (adapter != 0 || !out || index >= modes.size()) return kFail;
    *out = modes[index];
    return kOk;
}

Status Graphics::GetDeviceCaps(uint32_t adapter, Caps* out) const {
    if (adapter != 0 || !out) return kFail;
    *out = {4096, 4096, 1};
    return kOk;
}

Status Graphics::CreateDevice(uint32_t adapter, const PresentParameters& params, Device** out) const {
    if (!out) return kFail;
    *out = nullptr;
    if (adapter != 0 || g_faults.deviceCreationFails) return kFail;
    if (params.backBufferFormat != Format::X8R8G8B8 && params.backBufferFormat != Format::R5G6B5) return kFail;
    // A zero size is accepted only for a windowed device; the limit below applies to both kinds,
    // with 8192 itself allowed.
    if (!params.windowed && (params.backBufferWidth == 0 || params.backBufferHeight == 0)) return kFail;
    if (params.backBufferWidth > 8192 || params.backBufferHeight > 8192) return kFail;
    *out = new Device(params);
    return kOk;
}

}  // namespace platform::gfx
