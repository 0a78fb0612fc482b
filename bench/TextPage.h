// The benchmark's input: something like a long capture of a page of text.
#pragma once

#include <string>

/// Writes an RGBA PNG, the same on every run. Returns false when it could not be written.
bool writeTextPage(const std::string& path, int width, int height);
