// Whole-file reading for the exercise files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mestul {

// The whole content of a file, or nullopt when it cannot be opened or read
// (missing, a folder, no permission).
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace mestul
