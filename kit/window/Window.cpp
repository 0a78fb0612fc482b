/*
 * Opens a GLFW window with an OpenGL context and runs the frame loop. Each round draws and shows a
 * frame, sleeps until there is input or a need to repaint, and then delivers the input to the
 * handlers. While a dialog holds up a handler, keepAlive repaints from a copy of the last kept
 * frame, and discardInput afterwards drops what was clicked or typed meanwhile. The flag
 * needsRepaint links these parts: callbacks and discardInput set it, and beginFrame clears it.
 */
#include "kit/window/Window.h"

#include "kit/core/Log.h"
#include "kit/graphics/Drawing.h"
#include "kit/graphics/Gl.h"
#include "kit/window/Keyboard.h"

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr double keyWaitSeconds = 0.01;

ofResult glfwFailure(const std::string& what) {
    const char* description = nullptr;
    glfwGetError(&description);
    // Joined into a new string, because GLFW owns the description and may free it at the next
    // error. It is null when GLFW has no error to report.
    return ofResult::failure(what +
                             (description != nullptr ? std::string(": ") + description : ""));
}

std::optional<ofMouseButton> translateButton(int button) {
    switch (button) {
    case GLFW_MOUSE_BUTTON_LEFT:
        return OF_MOUSE_BUTTON_LEFT;
    case GLFW_MOUSE_BUTTON_MIDDLE:
        return OF_MOUSE_BUTTON_MIDDLE;
    case GLFW_MOUSE_BUTTON_RIGHT:
        return OF_MOUSE_BUTTON_RIGHT;
    default:
        return std::nullopt;
    }
}

// Works only once installCallbacks has stored the user pointer.
ofWindow& ownerOf(GLFWwindow* window) {
    return *static_cast<ofWindow*>(glfwGetWindowUserPointer(window));
}

} // namespace

void ofWindow::Destroyer::operator()(GLFWwindow* window) const {
    glfwDestroyWindow(window);
}

ofWindow::~ofWindow() {
    // The kept frame and the renderer go while the context still exists. The handle goes before
    // glfwTerminate, which destroys any window that is left and would make the handle destroy it a
    // second time.
    lastFrame.clear();
    renderer.reset();
    handle.reset();
    glfwTerminate();
}

ofResult ofWindow::open(int initialWidth, int initialHeight) {
    if (glfwInit() == GLFW_FALSE) {
        return glfwFailure("cannot open the display");
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 1);
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    // The window manager reads the class when the window appears, and GLFW would take it from the
    // title, which is not known yet.
    glfwWindowHintString(GLFW_X11_CLASS_NAME, program_invocation_short_name);
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, program_invocation_short_name);
    handle.reset(glfwCreateWindow(initialWidth, initialHeight, "", nullptr, nullptr));
    if (!handle) {
        return glfwFailure("cannot create a window with an OpenGL context");
    }
    glfwMakeContextCurrent(handle.get());
    // GLEW looks up functions in the current context, so this comes after glfwMakeContextCurrent.
    // The two extension flags mean something only once glewInit has run, hence the order of the
    // tests.
    if (glewInit() != GLEW_OK || !GLEW_ARB_framebuffer_object || !GLEW_ARB_texture_rectangle) {
        return ofResult::failure("the OpenGL driver lacks frame buffers or rectangle textures");
    }
    glfwSwapInterval(1);
    installCallbacks();
    // The size callback reports only changes, so the first size has to be asked for.
    glfwGetFramebufferSize(handle.get(), &width, &height);
    renderer.emplace();
    return ofResult::success();
}

void ofWindow::setTitle(const std::string& title) {
    glfwSetWindowTitle(handle.get(), title.c_str());
}

void ofWindow::runUntilClosed() {
    while (!input.closeRequested()) {
        renderFrame();
        // A dialog in the middle of the frame has spoilt its picture, and asked for another.
        if (!needsRepaint) {
            // Copied before the swap, since OpenGL leaves the back buffer undefined after it.
            keepFrame();
            showFrame();
        }
        glfwPollEvents();
        // A loop, because glfwWaitEvents also returns for events that queue nothing. After a
        // button press, deliver may leave input waiting, and then the next frame follows without a
        // sleep.
        while (input.empty() && !needsRepaint) {
            glfwWaitEvents();
        }
        input.deliver();
    }
}

void ofWindow::renderFrame() {
    ofNotifyEvent(ofEvents().update, {});
    beginFrame();
    ofNotifyEvent(ofEvents().draw, {});
    renderer->flush();
}

void ofWindow::showFrame() {
    glfwSwapBuffers(handle.get());
}

unsigned long ofWindow::nativeId() const {
    return glfwGetX11Window(handle.get());
}

void ofWindow::keepAlive() {
    // Callbacks run in here: they may queue input, which waits for the frame loop, or ask for the
    // repaint tested next.
    glfwPollEvents();
    if (!needsRepaint) {
        return;
    }
    // The application is in the middle of a handler and cannot be asked to draw.
    beginFrame();
    const ofScopedStyle untinted;
    const auto frameHeight = static_cast<float>(lastFrame.getHeight());
    // OpenGL stores rows from the bottom up, so the copy is drawn upside down: one 600 high starts
    // at y 600 with a height of -600. It keeps its own size, so a resized window does not stretch
    // it.
    lastFrame.draw({0, frameHeight, static_cast<float>(lastFrame.getWidth()), -frameHeight});
    renderer->flush();
    showFrame();
}

void ofWindow::discardInput() {
    // The Escape that dismissed the dialog would go on repeating into this window and close it.
    while (ofEscapeIsDown()) {
        // The timeout bounds the wait, so the state of Escape is asked for again even when no
        // event reaches this window.
        glfwWaitEventsTimeout(keyWaitSeconds);
        keepAlive();
    }
    // Fetches what has already arrived, so that discardActions can drop it too.
    glfwPollEvents();
    input.discardActions();
    // Makes the loop skip a frame that the dialog interrupted and draw a new one without waiting
    // for input.
    needsRepaint = true;
}

// The callbacks only queue: no handler runs, and no exception flies, inside GLFW.
void ofWindow::installCallbacks() {
    GLFWwindow* window = handle.get();
    glfwSetWindowUserPointer(window, this);
    glfwSetCursorPosCallback(window, [](GLFWwindow* w, double x, double y) noexcept {
        ownerOf(w).input.push(ofInputQueue::Motion{{static_cast<float>(x), static_cast<float>(y)}});
    });
    glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int button, int action, int) noexcept {
        if (const std::optional<ofMouseButton> known = translateButton(button)) {
            ownerOf(w).input.push(ofInputQueue::Button{*known, action == GLFW_PRESS});
        }
    });
    // Without this, a key's modifiers would not tell of Num Lock.
    glfwSetInputMode(window, GLFW_LOCK_KEY_MODS, GLFW_TRUE);
    glfwSetKeyCallback(window, [](GLFWwindow* w, int, int code, int action, int mods) noexcept {
        if (const std::optional<ofKey> known = ofTranslateKey(code, mods)) {
            // A repeat counts as a press, so holding Backspace keeps sending keyPressed.
            ownerOf(w).input.push(ofInputQueue::Key{*known, action != GLFW_RELEASE});
        }
    });
    glfwSetCharCallback(window, [](GLFWwindow* w, unsigned codePoint) noexcept {
        // GLFW reports a character without a release, so both halves are queued at once.
        ownerOf(w).input.push(ofInputQueue::Key{static_cast<int>(codePoint), true});
        ownerOf(w).input.push(ofInputQueue::Key{static_cast<int>(codePoint), false});
    });
    glfwSetCursorEnterCallback(window, [](GLFWwindow* w, int entered) noexcept {
        ownerOf(w).input.push(ofEntryEventArgs{entered});
    });
    glfwSetDropCallback(window, [](GLFWwindow* w, int count, const char** paths) noexcept {
        // The paths belong to GLFW and last only for this call, so they are copied into strings.
        ownerOf(w).input.push(ofDragInfo{{paths, paths + count}});
    });
    glfwSetWindowCloseCallback(window, [](GLFWwindow* w) noexcept {
        ownerOf(w).input.push(ofInputQueue::CloseRequest{});
    });
    glfwSetWindowRefreshCallback(window,
                                 [](GLFWwindow* w) noexcept { ownerOf(w).needsRepaint = true; });
    glfwSetFramebufferSizeCallback(window, [](GLFWwindow* w, int newWidth, int newHeight) noexcept {
        ofWindow& self = ownerOf(w);
        // A size of 0 becomes 1 for drawing, while the event carries the size as reported.
        self.width = std::max(newWidth, 1);
        self.height = std::max(newHeight, 1);
        self.needsRepaint = true;
        self.input.push(ofResizeEventArgs{newWidth, newHeight});
    });
}

void ofWindow::keepFrame() {
    // Dialogs open on a press, so the frames of a drag need not pay for the copy.
    if (!input.buttonHeld() && !lastFrame.loadScreenData(width, height)) {
        ofLogWarning("ofWindow") << "no memory to keep the frame for repainting";
    }
}

void ofWindow::beginFrame() {
    // Cleared before the drawing, so that a request made during it is still there when the frame
    // is done.
    needsRepaint = false;
    renderer->setWindowSize(width, height);
    ofClear(renderer->background);
}
