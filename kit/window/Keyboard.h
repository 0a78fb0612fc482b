// What a key means in the person's keyboard layout. GLFW's own key numbers go by position alone.
#pragma once

#include "kit/window/Events.h"

#include <optional>

/// Takes GLFW's scan code and modifiers. Knows only the keys that type nothing; the others arrive
/// as characters.
std::optional<ofKey> ofTranslateKey(int code, int modifiers);

/// Asks the X server, so it also holds while another window has the keyboard.
bool ofEscapeIsDown();
