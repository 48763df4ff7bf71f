// The translation of one SDL event into messages and device states; real and scripted events
// both come through here.
#pragma once

#include <SDL.h>

namespace platform {

void TranslateSdlEvent(const SDL_Event& event);
// The virtual-key code of a key.
uint32_t VirtualKeyOf(SDL_Scancode scancode, SDL_Keycode keycode);
bool IsControlHeld();
void ResetEventTranslation();

}  // namespace platform
