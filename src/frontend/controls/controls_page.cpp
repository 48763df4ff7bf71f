// The controls page's life: laying out, loading and saving the bindings, the defaults.
#include "frontend/controls/controls_page.h"

#include "engine/uini/uini.h"
#include "frontend/gamedata/control_slots.h"
#include "frontend/gamedata/frontend_globals.h"
#include "platform/os/ini.h"

#include <cstdio>

uint8_t PointerHover = 0;

namespace {

constexpr const char* kButtonsIni = "Data\\Config\\MenuButtons.ini";
constexpr const char* kCaptions = "data\\config\\unistring.uini";
constexpr const char* kKeyPicture = "data\\menu\\buttons\\key.dds";
constexpr const char* kReadSection = "Controls";
// A slot with no binding in the file: no key has this code, so its label stays empty.
constexpr int kMissingBinding = 600;

// Where each slot sits, in the page's order.
constexpr const char* kSlotSections[kControlsPageSlots] = {
    "CBMoveUp",      "CBMoveDown",     "CBMoveLeft",    "CBMoveRight",    "CBDigLeft",   "CBDigRight",
    "CBUseItem",     "CBMap",          "CBAltMoveUp",   "CBAltMoveDown",  "CBAltMoveLeft", "CBAltMoveRight",
    "CBAltDigLeft",  "CBAltDigRight",  "CBAltUseItem",  "CBAltMap",       "JoyDigLeft",  "JoyDigRight",
    "JoyUseItem",    "JoyMap",         "JoyESC"};

std::string ControlsFile() { return DataFolder + "Controls.ini"; }

}  // namespace

ControlsPage::~ControlsPage() { codes_.clear(); }

void ControlsPage::Init(BitmapFont& menuFont) {
    font_ = &menuFont;
    for (auto& name : names_) name.fill(0);
    for (int i = 0; i < kControlsPageSlots; ++i) {
        positions_[size_t(i)].x = platform::GetProfileInt(kSlotSections[i], "Xpos", 600, kButtonsIni);
        positions_[size_t(i)].y = platform::GetProfileInt(kSlotSections[i], "Ypos", 600, kButtonsIni);
    }
    Load();
    pageAlpha_ = 0.0;
    enabled_.fill(true);
    hovered_.fill(false);
    pressed_.fill(false);
    waiting_.fill(false);
    offsets_.fill(0.0);
    Capturing = false;
    LoadTexture(&keyPicture_, kKeyPicture, nullptr);
    GetUnicodeProfileString("Buttons", "PressButton", u"PLAY", pressButtonText_.data(), kSlotNameUnits, kCaptions);
    GetUnicodeProfileString("Buttons", "PressKey", u"PLAY", pressKeyText_.data(), kSlotNameUnits, kCaptions);
}

void ControlsPage::ReleaseResources() {
    if (keyPicture_.texture) keyPicture_.texture->Release();
    keyPicture_ = TextureRecord{};
    pressKeyText_.fill(0);
    pressButtonText_.fill(0);
    for (auto& name : names_) name.fill(0);
    codes_.clear();
    enabled_.fill(false);
    hovered_.fill(false);
    pressed_.fill(false);
    waiting_.fill(false);
    Capturing = false;
    font_ = nullptr;
}

void ControlsPage::Load() {
    codes_.clear();
    waiting_.fill(false);
    Capturing = false;
    const std::string file = ControlsFile();
    for (int i = 0; i < kControlsPageSlots; ++i) {
        int value = platform::GetProfileInt(kReadSection, kControlSlots[size_t(i)].Key, kMissingBinding, file);
        // A number that does not fit the stored 16 bits reads as a missing binding, never as some
        // other key after wrapping.
        if (value < INT16_MIN || value > INT16_MAX) value = kMissingBinding;
        codes_.push_back(int16_t(value));
        BuildName(i);
    }
}

void ControlsPage::BuildName(int slot) {
    auto& name = names_[size_t(slot)];
    name.fill(0);
    const int16_t code = codes_[size_t(slot)];
    if (slot < kFirstControllerSlot) {
        input_.GetKeyName(code, name.data(), kSlotNameUnits);
    } else if (code == -1 || (code >= 0 && code < 128)) {
        // A button number past the controller's 128 has no name, like a key without a code.
        input_.GetJoyButtonName(code, name.data(), kSlotNameUnits);
    }
}

void ControlsPage::Save() {
    if (codes_.size() < 8) return;
    waiting_.fill(false);
    Capturing = false;
    const std::string file = ControlsFile();
    for (size_t i = 0; i < codes_.size() && i < size_t(kControlsPageSlots); ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", int(codes_[i]));
        platform::WriteProfileString(kControlsSection, kControlSlots[i].Key, text, file);
    }
}

void ControlsPage::ResetDefaults() {
    if (codes_.size() < size_t(kControlsPageSlots)) return;
    for (int i = 0; i < kControlsPageSlots; ++i) codes_[size_t(i)] = int16_t(kControlSlots[size_t(i)].Default);
    Save();
    Load();
}
