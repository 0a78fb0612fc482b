/*
 * Turns a path into a queue entry by matching its ending, in either case, against a table that
 * also gives the result's ending.
 */
#include "src/app/FileData.h"

#include "kit/core/Strings.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::size_t shortestPath = 4;

struct Ending {
    std::string_view inSource;
    const char* inResult;
};

constexpr std::array<Ending, 6> endings{{
    {"png", "png"},
    {"jpg", "jpg"},
    {"tif", "tif"},
    {"bmp", "bmp"},
    {"jpeg", "jpg"},
    {"tiff", "tiff"},
}};

} // namespace

std::optional<FileData> FileData::fromPath(const std::string& path) {
    for (const Ending& ending : endings) {
        if (path.size() >= shortestPath && ofEndsWithIgnoringCase(path, ending.inSource)) {
            // The extra one takes the dot: "a/b.jpeg" loses 5 characters and leaves "a/b". The
            // minimum covers a bare "jpeg".
            const std::size_t cut = std::min(ending.inSource.size() + 1, path.size());
            return FileData{ofLastPathComponent(path), path.substr(0, path.size() - cut),
                            ending.inResult, path};
        }
    }
    return std::nullopt;
}
