#include "src/writer/ReplacementFile.h"

#include "kit/core/Handle.h"
#include "src/writer/Destination.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <tuple>

namespace fs = std::filesystem;

namespace {

using FileStatus = struct stat;

constexpr mode_t anyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr int mostNameAttempts = 100;

/// A new hidden file that is removed again unless it is renamed.
class HiddenFile {
public:
    HiddenFile() = default;
    HiddenFile(const HiddenFile&) = delete;
    HiddenFile& operator=(const HiddenFile&) = delete;

    ~HiddenFile() {
        if (!path.empty()) {
            unlink(path.c_str());
        }
    }

    /// Like all that follow, it leaves errno set when it returns false.
    bool create(const fs::path& folder) {
        std::random_device random;
        for (int attempt = 0; attempt < mostNameAttempts; ++attempt) {
            // Not derived from the target's name, which may already be as long as a name can be.
            const fs::path candidate = folder / (".quillmere-" + std::to_string(random()));
            file.reset(std::fopen(candidate.c_str(), "w+xe"));
            if (file) {
                path = candidate;
                return true;
            }
            if (errno != EEXIST) {
                break;
            }
        }
        return false;
    }

    bool takeAccessRightsOf(const FileStatus& old) {
        const int descriptor = fileno(file.get());
        // Only root may give a file away, but anyone may keep a group that they belong to.
        if (fchown(descriptor, old.st_uid, old.st_gid) != 0) {
            std::ignore = fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
        }
        // File systems without permissions refuse the call, and show one mode on all their files.
        FileStatus own{};
        return (fstat(descriptor, &own) == 0 && own.st_mode == old.st_mode) ||
               fchmod(descriptor, old.st_mode & ACCESSPERMS) == 0;
    }

    std::FILE* stream() { return file.get(); }

    bool syncAndRenameTo(const fs::path& target) {
        if (std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0 ||
            std::fclose(file.release()) != 0 || std::rename(path.c_str(), target.c_str()) != 0) {
            return false;
        }
        path.clear();
        return true;
    }

private:
    fs::path path;
    ofHandle<std::FILE, std::fclose> file;
};

ofResult checkReplaceable(const std::string& target, const FileStatus& status) {
    if (!S_ISREG(status.st_mode)) {
        return ofResult::failure("something other than a file has that name");
    }
    // The bits are looked at too, since root passes the access test for any file.
    if ((status.st_mode & anyWriteBit) == 0) {
        return ofResult::failure("the existing file is write-protected");
    }
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return systemFailure(errno);
    }
    return ofResult::success();
}

/// Makes a rename last. The file is whole either way, so a folder that cannot be synced is let be.
void syncFolder(const fs::path& folder) {
    if (const ofHandle<DIR, closedir> listing{opendir(folder.c_str())}) {
        fsync(dirfd(listing.get()));
    }
}

} // namespace

ofResult replaceFile(const std::string& path, const std::function<ofResult(std::FILE*)>& write) {
    const std::optional<std::string> target = resolveDestination(path);
    if (!target) {
        return systemFailure(ELOOP);
    }
    FileStatus old{};
    const bool exists = stat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return systemFailure(errno);
    }
    if (exists) {
        if (ofResult replaceable = checkReplaceable(*target, old); !replaceable) {
            return replaceable;
        }
    }

    const fs::path folder = fs::path(*target).parent_path();
    HiddenFile hidden;
    if (!hidden.create(folder) || (exists && !hidden.takeAccessRightsOf(old))) {
        return systemFailure(errno);
    }
    if (ofResult written = write(hidden.stream()); !written) {
        return written;
    }
    if (!hidden.syncAndRenameTo(*target)) {
        return systemFailure(errno);
    }
    syncFolder(folder);
    return ofResult::success();
}

ofResult systemFailure(int error) {
    return ofResult::failure(std::generic_category().message(error));
}
