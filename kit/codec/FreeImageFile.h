// An open file for FreeImage to read or write. It remembers the trouble that FreeImage passes over.
#pragma once

#include "kit/codec/FreeImageBridge.h"

#include <cstdio>

class ofFreeImageFile {
public:
    /// The stream stays the caller's.
    explicit ofFreeImageFile(std::FILE* openStream) : stream(openStream) {}

    /// These two forget FreeImage's earlier messages. A load starts at the file's beginning.
    ofBitmap load(FREE_IMAGE_FORMAT format, int flags);
    bool save(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, int flags);

    /// Whether the last load asked for more than the file holds.
    bool ranDry() const { return dry; }

    /// The errno of the first write or seek that failed, or 0.
    int firstError() const { return error; }

private:
    static FreeImageIO callbacks();
    void note(bool succeeded);

    std::FILE* stream;
    bool dry = false;
    int error = 0;
};
