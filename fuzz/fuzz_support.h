// What the fuzz targets share: stopping on a broken invariant, and turning
// fuzz bytes into JamoStrings of any shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "hangul/jamo.h"

namespace mestul::fuzz {

// Reports what no longer holds and stops the run, so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// Every byte becomes a jamo, the filler x or an ASCII character.

inline JamoString JamoFromBytes(const uint8_t* data, std::size_t size) {
  JamoString text;
  text.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    uint8_t b = data[i];
    if (b < 51)
      text.push_back(static_cast<char>(b < 21 ? kFirstVowelByte + b : kFirstConsonantByte + (b - 21)));
    else if (b < 56)
      text.push_back('x');
    else if (b < 60)
      text.push_back(static_cast<char>(' ' + (b - 56)));
    else
      text.push_back(static_cast<char>(IsJamoByte(b) ? b : kFirstConsonantByte + b % 30));
  }
  return text;
}

}  // namespace mestul::fuzz
