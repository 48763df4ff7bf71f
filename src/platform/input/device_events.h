// What the window layer's event translation tells the devices: every real or scripted event
// changes the states through these, so both behave alike.
#pragma once

#include <cstdint>

namespace platform {

// `dik` is the DirectInput key code of the key's position.
void OnKeyboardKey(uint8_t dik, bool down);
void OnMouseMotion(int32_t dx, int32_t dy);
void OnMouseWheel(int32_t notches);
// `button` in the record's numbering (0 left, 1 right, 2 middle).
void OnMouseButton(int button, bool down);
// `value` in SDL's axis range -32768..32767.
void OnJoystickAxis(int axis, int32_t value);
void OnJoystickButton(int button, bool down);
// `pov` in hundredths of degrees or kPovCentred.
void OnJoystickHat(int hat, uint32_t pov);
// The window lost the focus: foreground devices are unacquired and the keys read as released.
void OnInputFocusLost();
// Forgets every state (tests).
void ResetInputDevices();
// A script moves a controller: reading it works even without a real one.
void SetScriptedJoystick(bool present);
// The SDL instance id of the open controller, or -1 (scripted or none).
int32_t OpenJoystickInstance();

}  // namespace platform
