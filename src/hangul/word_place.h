// Where a word drawn in Hangul ends: the print position a mark printed right
// after it takes (the dictionary marks of the analysis and the table).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hangul/jamo.h"
#include "hangul/surface.h"

namespace mestul {

struct WordPlace {
  JamoString Word;
  Point MarkAt;
};

// Prints mark(word) at the mark place of each word (nothing where it is
// empty) and puts the print position back; returns how many marks it printed.
inline int PrintWordMarks(DrawingSurface& surface, const std::vector<WordPlace>& places,
                          const std::function<std::string(const JamoString&)>& mark) {
  const Point kept = surface.PrintPosition();
  int printed = 0;
  for (const WordPlace& place : places)
    if (const std::string text = mark(place.Word); !text.empty()) {
      surface.SetPrintPosition(place.MarkAt);
      surface.PrintText(text);
      ++printed;
    }
  surface.SetPrintPosition(kept);
  return printed;
}

}  // namespace mestul
