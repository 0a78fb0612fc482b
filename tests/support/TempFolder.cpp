/*
 * Gives a test its own directory under the system's temporary folder and, in the derived class,
 * points the data path at it until the object is destroyed.
 */
#include "tests/support/TempFolder.h"

#include "kit/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

TempFolder::TempFolder() : root(fs::canonical(fs::temp_directory_path()) / "quillmere-XXXXXX") {
    // mkdtemp replaces the X's inside `root` itself, so from here on it holds the real name.
    if (mkdtemp(root.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), root);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view content) const {
    std::string file = *this / name;
    fs::create_directories(fs::path(file).parent_path());
    // The unnamed stream closes at the end of the statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(root)) {
        found.push_back(entry.path().filename());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string readFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// The current root has no getter here, so it is derived as the parent of a resolved name, before
// the root changes.
TempDataFolder::TempDataFolder() : previous(fs::path(ofToDataPath("any")).parent_path()) {
    ofSetDataPathRoot(path());
}

TempDataFolder::~TempDataFolder() {
    ofSetDataPathRoot(previous);
}
