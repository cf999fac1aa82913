// Hangul benchmarks: one key through the automaton with its cell redrawn, one
// letter in 発音ローマ字, a megabyte paste refused, and
// DrawJamoText of a ten-syllable word, drawing to an in-memory surface.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "buffer_surface.h"
#include "hangul/draw.h"
#include "hangul/typed_text.h"
#include "hangul/typing.h"

namespace {

using namespace mestul;

using bench::BufferSurface;

struct SilentBeeper : Beeper {
  void Beep() override {}
};

// Keys of 읽어 안녕하세요 in the Korean two-set layout: every state and most transitions.
constexpr std::u32string_view kKeys = U"dlfrj dkssudgktpdy";

void BM_OneKeyThroughTheAutomaton(benchmark::State& state) {
  BufferSurface surface(kDarkBlue);
  DrawTarget draw{&surface, 130, 40};
  TypingState typing;
  UseKeyboardMode(typing, KeyboardMode::Korean);
  SilentBeeper beeper;
  TypingContext context{typing, draw, beeper};
  std::size_t next = 0;
  for (auto _ : state) {
    TypeKey(context, kKeys[next]);
    if (++next == kKeys.size()) {  // a fresh input line, as a typing window would start one
      next = 0;
      ResetTyping(typing);
      draw.PenX = 130;
      draw.PenY = 40;
    }
    benchmark::DoNotOptimize(surface.At(draw.PenX, draw.PenY));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneKeyThroughTheAutomaton);

void BM_DrawJamoTextTenSyllables(benchmark::State& state) {
  BufferSurface surface(kDarkBlue);
  const JamoString word = *JamoFromKorean("안녕하세요반갑습니다");
  DrawTarget draw{&surface, 0, 0};
  for (auto _ : state) {
    draw.PenX = 100;
    draw.PenY = 200;
    DrawJamoText(draw, word);
    benchmark::DoNotOptimize(draw.PenX);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawJamoTextTenSyllables);

// One letter in 発音ローマ字: the letters read again and the cells that changed redrawn.
void BM_RomajaLetterReadAndRedrawn(benchmark::State& state) {
  constexpr std::u32string_view kLetters = U"meog-eoss-seub-ni-da annyeonghaseyo";
  BufferSurface surface(kDarkBlue);
  DrawTarget draw{&surface, 130, 40};
  TypingState typing;
  UseKeyboardMode(typing, KeyboardMode::Romaja);
  SilentBeeper beeper;
  TypingContext context{typing, draw, beeper};
  std::size_t next = 0;
  for (auto _ : state) {
    if (kLetters[next] == U' ') {  // a fresh input line
      ResetTyping(typing);
      draw.PenX = 130;
    } else {
      TypeKey(context, kLetters[next]);
    }
    if (++next == kLetters.size()) next = 0;
    benchmark::DoNotOptimize(surface.At(draw.PenX, draw.PenY));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RomajaLetterReadAndRedrawn);

// A megabyte of Hangul pasted: refused as longer than the input line before any of it is typed.
void BM_PasteOfAMegabyteRefused(benchmark::State& state) {
  std::string text;
  while (text.size() < (1u << 20)) text += "가";
  BufferSurface surface(kDarkBlue);
  const DrawTarget pen{&surface, 130, 40};
  TypingState typing;
  UseKeyboardMode(typing, KeyboardMode::Korean);
  for (auto _ : state) {
    const TypedTextKeys typed = KeysForTypedText(typing, &pen, text);
    benchmark::DoNotOptimize(typed.refusal);
  }
}
BENCHMARK(BM_PasteOfAMegabyteRefused)->Unit(benchmark::kMillisecond);

}  // namespace
