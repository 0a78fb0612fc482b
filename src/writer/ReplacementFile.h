// Writing a file so that the old content or the new is there, whole, whatever happens meanwhile.
#pragma once

#include "kit/core/Result.h"

#include <cstdio>
#include <functional>
#include <string>

/// Has `write` fill a hidden file in the target's folder, syncs it and renames it into place; after
/// a failure the target is untouched and the hidden file gone. As with a plain write, a symbolic
/// link is followed, an existing file keeps its permissions, a new one obeys the umask, and a
/// write-protected one is not replaced. `path` is absolute.
ofResult replaceFile(const std::string& path, const std::function<ofResult(std::FILE*)>& write);

/// A failure that gives the system's wording for an errno value.
ofResult systemFailure(int error);
