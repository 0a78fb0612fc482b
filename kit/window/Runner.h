// Opening the window and running an application in it.
#pragma once

#include "kit/window/BaseApp.h"

#include <memory>
#include <string>

class ofWindow;

enum ofWindowMode { OF_WINDOW };

/// Returns false, after one error line, when there is no display or no usable GL context.
[[nodiscard]] bool ofSetupOpenGL(int width, int height, ofWindowMode mode);

/// Calls setup and runs frames until the window is closed. The application is destroyed before the
/// window, since what it owns needs the GL context.
void ofRunApp(std::unique_ptr<ofBaseApp> app);

/// For a caller that drives the frames itself, in place of ofRunApp.
void ofCloseWindow();

/// These need the window.
ofWindow& ofGetWindow();
int ofGetWidth();
int ofGetHeight();
void ofSetWindowTitle(const std::string& title);
