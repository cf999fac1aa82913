// Whole-file reading and safe writing for the exercise subsystem's files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mestul {

// The whole content of a file, or nullopt when it cannot be opened or read
// (missing, a folder, no permission).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces the file by content: writes a temporary file beside it, flushes it
// to the disk and renames it over the old one, so the old content stays
// whole until the new one is complete.  false on any failure (the old file
// is then untouched).
bool ReplaceFile(const std::string& path, std::string_view content);

// Appends content in one write and flushes it to the disk; false on failure.
// A failed append is cut back to the old length, so no part-block stays.
bool AppendToFile(const std::string& path, std::string_view content);

}  // namespace mestul
