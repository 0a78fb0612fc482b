/*
 * Runs a virtual X screen with a window manager, which tests act on and look at. The constructor
 * starts the server, reads the display number from its output, connects to it and then starts
 * openbox, waiting for each program to be ready before it goes on. Input goes out through separate
 * xdotool processes, while window states and colours are read over one Xlib connection.
 */
#include "tests/e2e/Desktop.h"

#include "kit/core/Handle.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr unsigned screenWidth = 1400;
constexpr unsigned screenHeight = 900;

/// No mouse bindings: for those the manager freezes the pointer at every press, and a quick second
/// click then lands where the first one did.
constexpr const char* windowManagerSettings = R"(
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <mouse/>
</openbox_config>)";

std::vector<std::string> serverCommand(std::vector<std::string> options) {
    const std::string size =
        std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
    // The server picks a free display number itself and writes it to descriptor 1, so several can
    // run side by side. Without -noreset it would start afresh whenever its last client left.
    options.insert(options.begin(), {"Xvfb", "-displayfd", "1", "-screen", "0", size, "-noreset"});
    return options;
}

// XDestroyImage is a macro, so it cannot serve as ofHandle's deleter itself.
void destroyImage(XImage* image) {
    XDestroyImage(image);
}

} // namespace

struct Desktop::Connection {
    ofHandle<Display, XCloseDisplay> handle;

    Display* get() const { return handle.get(); }
    Window root() const { return XDefaultRootWindow(get()); }

    ofHandle<XImage, destroyImage> capture(Spot corner, unsigned width, unsigned height) const {
        ofHandle<XImage, destroyImage> image(
            XGetImage(get(), root(), corner.x, corner.y, width, height, AllPlanes, ZPixmap));
        if (!image) {
            throw std::runtime_error("couldn't read the screen");
        }
        return image;
    }
};

Desktop::Desktop(const std::vector<std::string>& serverOptions)
    : server(serverCommand(serverOptions), {}), connection(std::make_unique<Connection>()) {
    // The newline shows that the number is complete; without it, "1" might be the start of "12".
    waitFor("the X server", [this] { return server.out().ends_with('\n'); });
    display.append(":").append(std::to_string(std::stoi(server.out())));
    connection->handle.reset(XOpenDisplay(display.c_str()));
    if (!connection->handle) {
        throw std::runtime_error("couldn't open display " + display);
    }
    // A window may go between two questions about it, which by default would end this process.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

    // Has to be there before openbox starts, which finds it through XDG_CONFIG_HOME. The startup
    // command runs once openbox is up, so the file it makes is the sign to go on.
    home.write("openbox/rc.xml", windowManagerSettings);
    windowManager.emplace(
        std::vector<std::string>{"openbox", "--startup", "touch " + home / "ready"}, environment());
    waitFor("the window manager", [this] { return std::filesystem::exists(home / "ready"); });
}

// Defaulted here, where Connection is complete. Members go in reverse order, so the window manager
// and the connection end before the server does.
Desktop::~Desktop() = default;

std::vector<std::string> Desktop::environment() const {
    return {"DISPLAY=" + display,
            "XDG_CACHE_HOME=" + home.path(),
            "XDG_CONFIG_HOME=" + home.path(),
            "XDG_DATA_HOME=" + home.path(),
            "LC_ALL=C.UTF-8",
            "DBUS_SESSION_BUS_ADDRESS=disabled:",
            "GSETTINGS_BACKEND=memory",
            "NO_AT_BRIDGE=1"};
}

std::string Desktop::xdotool(const std::string& script, const std::string& text) const {
    // Splits at blanks and knows no quotes, so an argument that holds blanks has to come in as
    // `text`.
    std::istringstream words("xdotool " + script);
    std::vector<std::string> command{std::istream_iterator<std::string>(words), {}};
    if (!text.empty()) {
        command.push_back(text);
    }
    Process tool(command, environment());
    if (tool.exitStatus() != 0) {
        throw std::runtime_error("xdotool " + script + ": " + tool.err());
    }
    return tool.out();
}

std::optional<Desktop::WindowId> Desktop::focusedWindow() const {
    Process tool({"xdotool", "getactivewindow"}, environment());
    return tool.exitStatus() == 0 ? std::optional(std::stoul(tool.out())) : std::nullopt;
}

std::string Desktop::titleOf(WindowId window) const {
    char* name = nullptr;
    XFetchName(connection->get(), window, &name);
    // A window that has gone gives an empty title, like one without a name.
    const ofHandle<char, XFree> owner(name);
    return name != nullptr ? name : "";
}

bool Desktop::isShown(WindowId window) const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(connection->get(), window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

Spot Desktop::originOf(WindowId window) const {
    Spot origin;
    Window child = 0;
    XTranslateCoordinates(connection->get(), window, connection->root(), 0, 0, &origin.x, &origin.y,
                          &child);
    return origin;
}

int Desktop::widthOf(WindowId window) const {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(connection->get(), window, &attributes) == 0) {
        throw std::runtime_error("the window has gone");
    }
    return attributes.width;
}

ofColor Desktop::colorAt(Spot spot) const {
    const auto image = connection->capture(spot, 1, 1);
    return ofColorFromHex(XGetPixel(image.get(), 0, 0));
}

void Desktop::waitUntilStill() const {
    // Looks are at least 10 ms apart, so 15 matches in a row mean at least 150 ms without a change
    // seen; one difference starts the count again.
    constexpr int looksInARow = 15;
    std::string last;
    int alike = 0;
    waitFor("the screen to come to rest", [&] {
        const auto image = connection->capture({}, screenWidth, screenHeight);
        const std::string_view now(image->data, std::size_t{screenHeight} * image->bytes_per_line);
        alike = now == last ? alike + 1 : 0;
        // Copied, since `now` points into an image that is freed when this look ends.
        last = now;
        return alike == looksInARow;
    });
}
