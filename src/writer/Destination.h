// Where a write to a path would land.
#pragma once

#include <optional>
#include <string>

/// The absolute `path` with every symbolic link followed, a dangling one too, and with folders that
/// do not exist yet taken as if they had been created. None when the links run in a circle.
std::optional<std::string> resolveDestination(const std::string& path);

/// Whether a write to `path` would reach the file `other`, by any link or spelling.
bool leadsToSameFile(const std::string& path, const std::string& other);
