// A fresh folder that is removed, with all it holds, when the object goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return root; }
    std::string operator/(const std::string& name) const { return root + "/" + name; }

    /// Writes a file, creating the folders on its way, and returns its path.
    std::string write(const std::string& name, std::string_view content) const;

    /// What the folder holds directly, hidden names included, sorted.
    std::vector<std::string> names() const;

private:
    std::string root;
};

/// All the bytes of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

/// Makes a temporary folder the data folder for a while.
class TempDataFolder : public TempFolder {
public:
    TempDataFolder();
    ~TempDataFolder();

private:
    std::string previous;
};
