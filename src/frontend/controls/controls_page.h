// The menu's controls page: the 21 bindings of Controls.ini as slots a player clicks and then
// presses a new key or controller button for, with saving, reloading and the defaults.
#pragma once

#include "engine/drawable/drawable.h"
#include "engine/font/bitmap_font.h"
#include "engine/input/input.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kControlsPageSlots = 21;
inline constexpr int kFirstControllerSlot = 16;  // slots 16 to 20 hold controller buttons
inline constexpr int kSlotNameUnits = 100;

// Set by the page's drawing while the pointer is over a slot it can press; the menu's pointer
// takes it as the direction of its animation and clears it every frame.
extern uint8_t PointerHover;

class ControlsPage : public Drawable {
public:
    ControlsPage() = default;
    ControlsPage(const ControlsPage&) = delete;
    ControlsPage& operator=(const ControlsPage&) = delete;
    ~ControlsPage();

    // Lays out the slots, loads the key picture and the prompts, then the bindings.
    void Init(BitmapFont& menuFont);
    void ReleaseResources();
    // The bindings from Controls.ini in the data folder, with their shown names.
    void Load();
    // Writes the bindings back; nothing while fewer than 8 are loaded.
    void Save();
    // The shipped bindings into every slot, saved and read back.
    void ResetDefaults();

    // Hover flags for the point; with `press` also the pressed flags.
    void HitTest(int x, int y, bool press);
    // A release over the slot that was pressed starts waiting for its new binding.
    void OnMouseUp(int x, int y);
    // While a slot waits: the first key or controller button down that the slot can take.
    void CaptureKey();
    // The slots at the panel's offset; the pointer decides which one is raised.
    void Draw(int pointerX, int pointerY, int offsetX, int offsetY);

    bool Capturing = false;

    // What the page holds, for the menu's state report and the tests.
    int SlotCount() const { return int(codes_.size()); }
    int16_t Code(int slot) const { return slot >= 0 && slot < SlotCount() ? codes_[size_t(slot)] : int16_t(-1); }
    const char16_t* Name(int slot) const { return names_[size_t(slot)].data(); }
    bool Waiting(int slot) const { return waiting_[size_t(slot)]; }
    double Offset(int slot) const { return offsets_[size_t(slot)]; }
    double PageAlpha() const { return pageAlpha_; }

private:
    void BuildName(int slot);
    // Gives the slot its new binding and unbinds every other slot of its kind that held it.
    void Assign(int slot, int16_t code);
    int WaitingSlot() const;

    Input input_;
    BitmapFont* font_ = nullptr;
    TextureRecord keyPicture_;
    std::array<char16_t, kSlotNameUnits> pressKeyText_{};
    std::array<char16_t, kSlotNameUnits> pressButtonText_{};
    struct Position {
        int x = 600, y = 600;
    };
    std::array<Position, kControlsPageSlots> positions_{};
    std::vector<int16_t> codes_;
    std::array<std::array<char16_t, kSlotNameUnits>, kControlsPageSlots> names_{};
    std::array<bool, kControlsPageSlots> enabled_{}, hovered_{}, pressed_{}, waiting_{};
    std::array<double, kControlsPageSlots> offsets_{};
    double pageAlpha_ = 0.0;
    double blinkTimer_ = 0.0;
    bool blinkOn_ = false;
};
