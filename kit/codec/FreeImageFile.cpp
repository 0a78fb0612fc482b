/*
 * Lets FreeImage load from and save to an open C stream through callbacks. The object passes
 * itself as the handle, and fileOf() leads each callback back to it. Reads that yield nothing set
 * `dry`, which load() clears, while failed writes and seeks go to note(), which keeps the first
 * error.
 */
#include "kit/codec/FreeImageFile.h"

#include <cerrno>

namespace {

ofFreeImageFile& fileOf(fi_handle handle) {
    return *static_cast<ofFreeImageFile*>(handle);
}

} // namespace

ofBitmap ofFreeImageFile::load(FREE_IMAGE_FORMAT format, int flags) {
    FreeImageIO io = callbacks();
    // Makes repeated loads from one stream possible: it returns to the start and clears the
    // end-of-file and error marks.
    std::rewind(stream);
    dry = false;
    ofTakeFreeImageMessages();
    return ofBitmap(FreeImage_LoadFromHandle(format, &io, this, flags));
}

bool ofFreeImageFile::save(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, int flags) {
    FreeImageIO io = callbacks();
    ofTakeFreeImageMessages();
    const bool encoded = FreeImage_SaveToHandle(format, bitmap, &io, this, flags) != FALSE;
    // The returned value tells only whether the encoding went well. A write that failed has to be
    // looked up in `error`.
    note(std::ferror(stream) == 0);
    return encoded;
}

FreeImageIO ofFreeImageFile::callbacks() {
    FreeImageIO io{};
    io.read_proc = [](void* buffer, unsigned size, unsigned count, fi_handle handle) {
        const auto items = std::fread(buffer, size, count, fileOf(handle).stream);
        fileOf(handle).dry |= items == 0;
        return static_cast<unsigned>(items);
    };
    io.write_proc = [](void* buffer, unsigned size, unsigned count, fi_handle handle) {
        const auto written = std::fwrite(buffer, size, count, fileOf(handle).stream);
        // fwrite() returns 0 for items of size 0, which is not a failure.
        fileOf(handle).note(written == count || size == 0);
        // The failure is ours to report: told of it, the JPEG saver leaks on its way out.
        return count;
    };
    io.seek_proc = [](fi_handle handle, long offset, int origin) {
        const int result = std::fseek(fileOf(handle).stream, offset, origin);
        fileOf(handle).note(result == 0);
        return result;
    };
    io.tell_proc = [](fi_handle handle) { return std::ftell(fileOf(handle).stream); };
    return io;
}

void ofFreeImageFile::note(bool succeeded) {
    if (!succeeded && error == 0) {
        // Later failures do not replace the first. EIO stands in when errno is 0, because an
        // `error` of 0 means that nothing has failed.
        error = errno != 0 ? errno : EIO;
    }
}
