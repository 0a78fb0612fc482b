#include "kit/window/Keyboard.h"

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <array>

namespace {

KeySym symbolOf(int code, int modifiers) {
    Display* display = glfwGetX11Display();
    XkbStateRec now{};
    XkbGetState(display, XkbUseCoreKbd, &now);
    // Shift and Num Lock decide what the keypad does, and may have changed since the key was hit.
    // Of the layout in use and its further levels GLFW says nothing, so they are taken as they are.
    const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    const unsigned held = (now.mods & ~(ShiftMask | numLock)) |
                          ((modifiers & GLFW_MOD_SHIFT) != 0 ? ShiftMask : 0) |
                          ((modifiers & GLFW_MOD_NUM_LOCK) != 0 ? numLock : 0);
    KeySym symbol = NoSymbol;
    XkbLookupKeySym(display, static_cast<KeyCode>(code), XkbBuildCoreState(held, now.group),
                    nullptr, &symbol);
    return symbol;
}

} // namespace

std::optional<ofKey> ofTranslateKey(int code, int modifiers) {
    switch (symbolOf(code, modifiers)) {
    case XK_BackSpace:
        return OF_KEY_BACKSPACE;
    case XK_Return:
    case XK_KP_Enter:
        return OF_KEY_RETURN;
    case XK_Escape:
        return OF_KEY_ESC;
    case XK_Delete:
    case XK_KP_Delete:
        return OF_KEY_DEL;
    case XK_Left:
    case XK_KP_Left:
        return OF_KEY_LEFT;
    case XK_Right:
    case XK_KP_Right:
        return OF_KEY_RIGHT;
    case XK_Home:
    case XK_KP_Home:
        return OF_KEY_HOME;
    case XK_End:
    case XK_KP_End:
        return OF_KEY_END;
    default:
        return std::nullopt;
    }
}

bool ofEscapeIsDown() {
    constexpr int keyCodes = 256;
    std::array<char, keyCodes / 8> down{};
    XQueryKeymap(glfwGetX11Display(), down.data());
    // A layout may have more than one Escape.
    for (int code = 0; code < keyCodes; ++code) {
        if ((down[code / 8] >> (code % 8) & 1) != 0 && symbolOf(code, 0) == XK_Escape) {
            return true;
        }
    }
    return false;
}
