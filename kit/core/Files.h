// The data folder, folder listings and whole-file reading.
#pragma once

#include "kit/core/Result.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// Moves the data folder, which starts as "data" beside the executable. `folder` is absolute.
void ofSetDataPathRoot(const std::string& folder);

/// Resolves a relative path inside the data folder. An absolute or empty path comes back unchanged.
std::string ofToDataPath(const std::string& path);

/// The bytes of a file.
class ofBuffer {
public:
    ofBuffer() = default;
    explicit ofBuffer(std::string content) : bytes(std::move(content)) {}

    std::size_t size() const { return bytes.size(); }

    /// The content up to its first zero byte.
    std::string getText() const { return bytes.substr(0, bytes.find('\0')); }

private:
    std::string bytes;
};

/// Empty when the path is not a regular file or cannot be read.
ofBuffer ofBufferFromFile(const std::string& path);

/// One entry of a listing.
class ofFile {
public:
    explicit ofFile(std::string path) : absolutePath(std::move(path)) {}

    const std::string& getAbsolutePath() const { return absolutePath; }

private:
    std::string absolutePath;
};

/// The entries of a folder, unsorted, sub-folders included, without the names that begin with '.'.
class ofDirectory {
public:
    void open(const std::string& path);

    /// A folder that cannot be listed gets an error line and has no entries.
    void listDir();

    int numFiles() const { return static_cast<int>(files.size()); }
    const ofFile& operator[](int index) const { return files[index]; }

private:
    std::string folder;
    std::vector<ofFile> files;
};

namespace ofFilePath {

/// Creates the folder that will hold `filePath`, with its missing parents. Logs a failure.
ofResult createEnclosingDirectory(const std::string& filePath);

} // namespace ofFilePath
