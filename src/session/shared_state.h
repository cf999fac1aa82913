// The state every window of the program shares: one copy for the run, owned
// by the application (tests make a fresh one), with the names the program has
// always used.
#pragma once

#include <cstdint>
#include <string>

#include "exercise/drill.h"
#include "hangul/draw.h"
#include "hangul/jamo.h"
#include "hangul/typing.h"

namespace mestul {

// The conjugation engine's facts about the last base form, shared with the
// conjugation window.
struct ConjugationState {
  JamoString Stem;
  int16_t StemType = 0;       // 30 vowel, 20 ㄹ, 10 consonant stem
  int16_t FinalType = 0;      // 21 ㄷ, 22 ㅂ, 23 ㅅ, 24 ㅎ, 29 other
  int16_t Harmony = 0;        // 1 bright, 2 dark
  int16_t PartOfSpeech = 0;   // 1 動詞, 2 形容詞, 3 存在詞, 4 指定詞
  int16_t TableFontSize = 0;  // the conjugation window's font size in points, read when it loads
};

// The exercises' shared state.
struct ExerciseState {
  DrillState Drill;              // ExerciseKind, QuestionNumber, CorrectCount, the ten questions
  int16_t SoundEnabled = 0;      // 1 answer sounds on; 0 when the exercise window loads
  int16_t RecordMode = 0;        // 0 none, 1 start the record file afresh, 2 append
  int16_t DisplayMode = 0;       // 0 none, 1 simple, 2 detailed record display
  std::string ExerciseFileName;  // the exercise or record file chosen last
  // 間違えても止まらない: the one-second flow after a wrong answer too (off:
  // the drill waits for Enter, the feedback on the window).
  bool KeepGoingAfterWrongAnswer = false;
};

struct SharedState {
  DrawTarget Draw;     // DrawWindow, PenX, PenY, GlyphColor
  TypingState Typing;  // InputJamo, InputState, Syllable, CurrentInitialKeys, CurrentVowelKeys
  ConjugationState Conjugation;
  ExerciseState Exercise;
  bool DictionaryCheck = true;  // 辞書チェック: the dictionary marks in the analysis, the table and the drill
};

}  // namespace mestul
