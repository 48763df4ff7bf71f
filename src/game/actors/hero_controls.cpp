// The hero's controls: the game controller, the keyboard bindings and the mouse, read once per
// update step.
#include "game/actors/hero_controls.h"

#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/renderer/renderer.h"
#include "frontend/gamedata/frontend_globals.h"
#include "game/actors/hero.h"
#include "game/world/game_globals.h"

#include <algorithm>

int CursorX = 0;
int CursorY = 0;
platform::MouseState PlayMouse;
platform::MouseState PlayMousePrevious;
uint8_t MouseWalkActive = 0;

namespace {

// The slots of KeyBindings; each "Alt" twin sits seven slots further on.
enum Binding { kBindLeft, kBindRight, kBindUp, kBindDown, kBindDigLeft, kBindDigRight, kBindUseItem };
constexpr int kAltOffset = 7;

constexpr double kItemCooldown = 60.0;
constexpr int kControllerButtons = 128;

bool Pressed(uint8_t state) { return (state & platform::kDown) != 0; }

// An unbound slot (65535) or any code past the key table is never down.
bool BindingDown(const platform::KeyboardState& keys, int binding) {
    const int code = KeyBindings[static_cast<size_t>(binding)];
    return code >= 0 && code < 256 && Pressed(keys.keys[code]);
}

bool EitherDown(const platform::KeyboardState& keys, int binding) {
    return BindingDown(keys, binding) || BindingDown(keys, binding + kAltOffset);
}

// A button number the controller cannot have, an unbound -1 among them, is never down.
bool ButtonDown(const platform::JoystickState& joy, int button) {
    return button >= 0 && button < kControllerButtons && Pressed(joy.buttons[button]);
}

// The state is cleared before the read; a device that is not acquired is acquired and the cleared
// state stands for this step.
template <typename State>
void ReadDevice(InputDevice* device, State& state) {
    state = State{};
    if (device->GetDeviceState(sizeof(State), &state) == platform::kErrNotAcquired) device->Acquire();
}

}  // namespace

void Hero::ReadMouse() {
    if (!pMouse || GamePaused) return;
    PlayMousePrevious = PlayMouse;
    ReadDevice(pMouse, PlayMouse);
    CursorX += PlayMouse.x;
    CursorY += PlayMouse.y;
    if (PlayMouse.x != 0 || PlayMouse.y != 0) CursorVisible = 1;
    CursorX = std::clamp(CursorX, 0, ScreenWidth);
    CursorY = std::clamp(CursorY, 0, ScreenHeight);
    if (Pressed(PlayMouse.buttons[0])) MouseWalkActive = 1;
    if (Pressed(PlayMousePrevious.buttons[0]) && !Pressed(PlayMouse.buttons[0])) MouseWalkActive = 0;
}

void Hero::ReadInput() {
    movingRight = movingLeft = movingUp = movingDown = 0;
    if (hold) return;
    // Once per step whatever device is read, so two uses are 60 time units apart on any device.
    itemCooldown = std::max(itemCooldown - StepTime, 0.0);
    // Tested after the step's commands, which may have put him onto a ladder.
    auto standing = [this] { return OnGround && !OnLadder && !OnHBar; };

    bool controllerUsed = false;
    if (pJoystick) {
        pJoystick->Poll();
        ReadDevice(pJoystick, joystickState);
        const int lx = joystickState.x, ly = joystickState.y;
        int axis = -1;
        if (lx < -JoyMinusX) axis = kLeft;
        else if (lx > JoyPlusX) axis = kRight;
        else if (ly < -JoyMinusY) axis = kUp;
        else if (ly > JoyPlusY) axis = kDown;
        if (axis >= 0) {
            Command(axis);
            controllerUsed = true;
        }
        if (ButtonDown(joystickState, JoyDigLeft)) {
            Command(kDigLeft);
            controllerUsed = true;
        }
        if (ButtonDown(joystickState, JoyDigRight)) {
            Command(kDigRight);
            controllerUsed = true;
        }
        if (standing() && ButtonDown(joystickState, JoyUseItem) && itemCooldown <= 0.0) {
            useItemRequest = 1;
            itemCooldown = kItemCooldown;
            controllerUsed = true;
        }
    }

    // A controller that gave anything in this step keeps the keyboard unread.
    if (!controllerUsed && pKeyboard) {
        ReadDevice(pKeyboard, keyState);
        struct Choice {
            int binding;
            int action;
        };
        static constexpr Choice kOrder[] = {{kBindDigLeft, kDigLeft}, {kBindDigRight, kDigRight},
                                            {kBindLeft, kLeft},       {kBindRight, kRight},
                                            {kBindUp, kUp},           {kBindDown, kDown}};
        for (const Choice& choice : kOrder) {
            if (!EitherDown(keyState, choice.binding)) continue;
            Command(choice.action);
            if (choice.action <= kDown) CursorVisible = 0;
            MouseWalkActive = 0;
            break;
        }
        if (standing() && EitherDown(keyState, kBindUseItem) && itemCooldown <= 0.0) {
            useItemRequest = 1;
            itemCooldown = kItemCooldown;
        }
    }
    ReadMouseCommands();
}

void Hero::ReadMouseCommands() {
    if (MouseWalkActive) {
        const int c = ColumnOf(posx);
        const int r = BodyRowOf(posy_ground);
        const int tc = (CursorX + CameraTargetX) / 40;
        const int tr = (CursorY + CameraTargetY) / 40;
        const bool onLadder = GetTile(column, row) == tile::Ladder;
        // On a ladder he climbs toward the cursor's row first; elsewhere he only walks sideways.
        auto toward = [&](int sideways) {
            if (!onLadder) Command(sideways);
            else if (tr < r) Command(kUp);
            else if (tr > r) Command(kDown);
            else Command(sideways);
        };
        if (c < tc) {
            toward(kRight);
        } else if (c > tc) {
            toward(kLeft);
        } else {
            if (DistanceToColumnCentre(c, posx, 0) > 10) {
                if (posx < c * 40 + 10) Command(kRight);
                else if (posx > c * 40 + 30) Command(kLeft);
            }
            if (tr < r) Command(kUp);
            else if (tr > r) Command(kDown);
        }
    }
    // A held right button digs toward the cursor's side in every step.
    if (Pressed(PlayMouse.buttons[1])) {
        if (CursorX + CameraTargetX < posx) {
            facingLeft = 1;
            Command(kDigLeft);
        } else {
            facingLeft = 0;
            Command(kDigRight);
        }
    }
}
