// Linked into every program of a sanitizer build. Once the graphics driver is unloaded, all that
// its globals pointed to looks leaked, and from a library that no suppression can name any more.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}
