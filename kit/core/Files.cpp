/*
 * Resolves paths against one data folder, and reads files, lists folders and creates them there.
 * The root is shared by the whole process, so changing it affects later lookups, while an
 * ofDirectory keeps the folder it resolved in open(). File system errors come back as error codes
 * and end in an empty buffer, an empty listing or a failed result.
 */
#include "kit/core/Files.h"

#include "kit/core/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path& dataRoot() {
    // Worked out once, on first use. If the link cannot be read, the root becomes the relative
    // path "data".
    static fs::path root = [] {
        std::error_code error;
        return fs::read_symlink("/proc/self/exe", error).parent_path() / "data";
    }();
    return root;
}

} // namespace

void ofSetDataPathRoot(const std::string& folder) {
    dataRoot() = folder;
}

std::string ofToDataPath(const std::string& path) {
    return path.empty() || path.front() == '/' ? path : (dataRoot() / path).string();
}

ofBuffer ofBufferFromFile(const std::string& path) {
    const std::string resolved = ofToDataPath(path);
    // Opening a pipe would block, and a device may never end.
    std::error_code error;
    if (!fs::is_regular_file(resolved, error)) {
        return {};
    }
    std::ostringstream content;
    // An unopened or empty file inserts nothing, which leaves the buffer empty.
    content << std::ifstream(resolved, std::ios::binary).rdbuf();
    return ofBuffer(std::move(content).str());
}

void ofDirectory::open(const std::string& path) {
    folder = ofToDataPath(path);
    files.clear();
}

void ofDirectory::listDir() {
    files.clear();
    std::error_code error;
    // A failure to open the folder or to advance makes the iterator equal to the end, so the check
    // after the loop catches both.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with('.')) {
            files.emplace_back(entry->path().string());
            ofLogVerbose("ofDirectory") << name;
        }
    }
    if (error) {
        // Drops a partial listing.
        files.clear();
        ofLogError("ofDirectory") << "listDir(): couldn't list \"" << folder
                                  << "\": " << error.message();
        return;
    }
    ofLogVerbose("ofDirectory") << "listed " << files.size() << " files in \"" << folder << '"';
}

ofResult ofFilePath::createEnclosingDirectory(const std::string& filePath) {
    const fs::path folder = fs::path(ofToDataPath(filePath)).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that already exists is not an error.
    if (error) {
        ofLogError("ofFilePath") << "createEnclosingDirectory(): couldn't create \""
                                 << folder.string() << "\": " << error.message();
        return ofResult::failure("its folder cannot be created (" + error.message() + ")");
    }
    return ofResult::success();
}
