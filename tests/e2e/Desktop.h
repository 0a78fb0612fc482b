// An X server of its own with a window manager on it, worked through xdotool.
#pragma once

#include "kit/core/Color.h"
#include "tests/e2e/Process.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Spot {
    int x = 0;
    int y = 0;
};

class Desktop {
public:
    using WindowId = unsigned long;

    explicit Desktop(const std::vector<std::string>& serverOptions = {});
    ~Desktop();

    /// What a program needs to appear here, and to leave the user's own settings alone.
    std::vector<std::string> environment() const;

    /// Runs xdotool with the blank-separated words of `script`, then `text` as one more if given.
    std::string xdotool(const std::string& script, const std::string& text = "") const;

    /// The window that has the keyboard, if any has.
    std::optional<WindowId> focusedWindow() const;
    std::string titleOf(WindowId window) const;
    bool isShown(WindowId window) const;
    Spot originOf(WindowId window) const;
    int widthOf(WindowId window) const;
    ofColor colorAt(Spot spot) const;

    /// Returns once nothing on the screen is changing any more.
    void waitUntilStill() const;

private:
    struct Connection;

    TempFolder home;
    Process server;
    std::string display;
    std::unique_ptr<Connection> connection;
    std::optional<Process> windowManager;
};
