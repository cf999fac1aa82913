// A file's whole content, read and written as bytes, for the tests of the
// files a program keeps (what it wrote, and what a test puts in their place).
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace mestul::testing {

// The file's bytes ("" when it cannot be read).
inline std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Writes `content` as the whole file.
inline void Put(const std::filesystem::path& path, std::string_view content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace mestul::testing
