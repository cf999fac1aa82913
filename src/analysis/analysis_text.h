// Small text helpers of the recognisers: joining JamoStrings and label texts,
// base forms, and the labels "の" + level + tense + type that most readings carry.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "hangul/jamo.h"

namespace mestul {

// The parts one after the other (JamoStrings and label texts alike).
inline std::string Concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (std::string_view part : parts) text += part;
  return text;
}

// A base form: the stem followed by its tail (mostly "ㄷㅏ").
inline JamoString Base(std::string_view stem, std::string_view tail) { return Concat({stem, tail}); }

// "の" + level + tense + type: present(L), past(L), future(L).
inline std::string PresentLabel(std::string_view level, std::string_view type) {
  return Concat({"の", level, "現在", type});
}
inline std::string PastLabel(std::string_view level, std::string_view type) {
  return Concat({"の", level, "過去", type});
}
inline std::string FutureLabel(std::string_view level, std::string_view type) {
  return Concat({"の", level, "未来", type});
}

}  // namespace mestul
