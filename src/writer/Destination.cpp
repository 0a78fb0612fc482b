/*
 * Tells whether two paths lead to one file, so that a save cannot overwrite its source. Each path
 * is first resolved part by part, following symbolic links, and the results are then compared.
 */
#include "src/writer/Destination.h"

#include <deque>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

/// The system's own limit for one path.
constexpr int mostLinks = 40;

} // namespace

std::optional<std::string> resolveDestination(const std::string& path) {
    const fs::path start(path);
    std::deque<fs::path> pending(start.begin(), start.end());
    fs::path resolved;
    int links = 0;
    while (!pending.empty()) {
        const fs::path part = pending.front();
        pending.pop_front();
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            resolved = resolved.parent_path();
            continue;
        }
        std::error_code notALink;
        // A part that does not exist yet also fails here and is kept as it is, so a new file's
        // path resolves too.
        const fs::path target = fs::read_symlink(resolved / part, notALink);
        if (notALink) {
            resolved /= part;
        } else if (++links > mostLinks) {
            return std::nullopt;
        } else {
            // An absolute target begins with the root, which replaces `resolved` when appended.
            pending.insert(pending.begin(), target.begin(), target.end());
        }
    }
    return resolved.string();
}

bool leadsToSameFile(const std::string& path, const std::string& other) {
    const std::optional<std::string> destination = resolveDestination(path);
    std::error_code missing;
    // This also catches hard links; a missing file yields false.
    return destination && (destination == resolveDestination(other) ||
                           fs::equivalent(*destination, other, missing));
}
