// Making and comparing test images. Files go through GdkPixbuf, which shares no code with our own
// loading and saving, so a mistake made on both of those roads cannot cancel out.
#pragma once

#include "kit/core/Color.h"
#include "kit/core/Pixels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

enum class Opacity { opaque, varied };

/// RGBA noise, the same on every run: any shift, flip or blur changes it.
ofPixels noiseImage(int width, int height, Opacity opacity = Opacity::opaque);

ofPixels plainImage(int width, int height, ofColor color);

/// `type` is "png", "jpeg", "tiff" or "bmp". Returns `path`.
std::string writeWithPixbuf(const ofPixels& pixels, const std::string& path,
                            const char* type = "png");

/// RGB or RGBA as the file has it; empty when the file cannot be decoded.
ofPixels readWithPixbuf(const std::string& path);

/// Compares `count` whole rows as colours and names the first pixel that differs.
testing::AssertionResult sameRows(const ofPixels& actual, int actualTop, const ofPixels& expected,
                                  int expectedTop, int count);

testing::AssertionResult sameImage(const ofPixels& actual, const ofPixels& expected);

/// Whether rows [top, top + count) hold nothing but `color`.
testing::AssertionResult rowsAre(const ofPixels& actual, int top, int count, ofColor color);

/// Whether no channel differs by more than `tolerance`.
testing::AssertionResult colorNear(ofColor actual, ofColor expected, int tolerance);

std::ostream& operator<<(std::ostream& stream, const ofColor& color);
