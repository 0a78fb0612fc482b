// One queued image, as far as its path tells.
#pragma once

#include <optional>
#include <string>

struct FileData {
    std::string fileName;
    /// The path less its ending and the character before that, which is normally a dot.
    std::string basePath;
    /// The ending for the result's name, in lower case.
    std::string extension;
    std::string fullPath;

    /// None when the path has no supported ending. The file system is not consulted.
    static std::optional<FileData> fromPath(const std::string& path);

    std::string outputPath(const std::string& suffix) const {
        return basePath + suffix + "." + extension;
    }
};
