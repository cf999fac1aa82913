// The engines as the page sees them (embind): the answers of mestul-cli's
// forms, analyze --kind any, type and pronounce as JSON text, which page.js
// parses into window.mestul's objects; the surfaces the page draws (the
// typing pad with its analysis, the 全活用表, the drill of drill_view.h); the
// check of a record file the learner gives the page.
#include <emscripten/bind.h>

#include <algorithm>
#include <string>

#include "analysis/analysis_layout.h"
#include "cli/cli_common.h"
#include "cli/json_answers.h"
#include "conjugation/forms.h"
#include "conjugation/full_forms_layout.h"
#include "drill_view.h"
#include "exercise/records_format.h"
#include "hangul/draw.h"
#include "hangul/keymap.h"
#include "hangul/null_surface.h"
#include "hangul/typing.h"
#include "pixel_surface.h"

namespace mestul::web {
namespace {

// {"error": MESSAGE}: what mestul-cli says on standard error, for page.js to throw.
std::string ErrorJson(const std::string& message) {
  std::string json = "{\"error\": ";
  cli::AppendJsonString(json, message);
  return json + "}";
}

template <typename Answer>
std::string Answered(Answer answer) {
  try {
    return answer();
  } catch (const cli::UsageError& error) {
    return ErrorJson(error.what());
  }
}

std::string FormsJson(const std::string& word, const std::string& pos) {
  return Answered([&] {
    const PartOfSpeech part = cli::ParsePartOption(pos);
    const JamoString base = cli::ParseKorean(word);
    if (base.empty()) throw cli::UsageError("no base form");
    return cli::FormsJson(base, part, BuildAllForms(base, part), nullptr, false).dump();
  });
}

// One object a line, as analyze --kind any --json prints them.
std::string AnalyzeJson(const std::string& word) {
  return Answered([&] { return cli::AnyAnalysisJson(AnalyzeAnyEnding(cli::ParseKorean(word))); });
}

struct CountingBeeper : Beeper {
  void Beep() override { ++beeps; }
  int beeps = 0;
};

std::string TypeJson(const std::string& modeName, const std::string& keys) {
  return Answered([&] {
    const KeyboardMode mode = cli::ParseModeOption(modeName);
    std::u32string characters, codes;
    cli::ParseTypedKeys(keys, characters, codes);
    NullSurface surface;
    TypingState typing;
    UseKeyboardMode(typing, mode);
    DrawTarget draw{&surface, 0, 0};
    CountingBeeper beeper;
    TypingContext context{typing, draw, beeper};
    for (const char32_t key : codes) TypeKey(context, key);
    std::string json;
    cli::AppendTypeJson(json, keys, mode, typing, beeper.beeps, draw);
    return json;
  });
}

std::string PronounceJson(const std::string& word) {
  return Answered([&] {
    const JamoString jamo = cli::ParseKorean(word);
    const std::optional<Pronunciation> said = Pronounce(jamo);
    if (!said) {
      if (jamo.empty()) throw cli::UsageError("no word to pronounce");
      throw cli::UsageError("not a word of Hangul syllables: " + cli::Shown(word));
    }
    std::string json;
    cli::AppendPronunciationJson(json, jamo, *said);
    return json;
  });
}

// The sixteen rows of the cell of one syllable or jamo as the engine composes
// it, for the test hook that reads the canvas back (empty: no Hangul).
emscripten::val CellOf(const std::string& text) {
  emscripten::val rows = emscripten::val::array();
  const std::optional<JamoString> jamo = JamoFromKorean(text);
  if (!jamo || jamo->empty()) return rows;
  PixelSurface surface(16, 16, kBlack);
  DrawTarget draw{&surface, 0, 0};
  DrawJamoText(draw, *jamo);
  const uint8_t* pixels = surface.Pixels();
  for (int y = 0; y < 16; ++y) {
    unsigned bits = 0;
    for (int x = 0; x < 16; ++x)
      if (pixels[(y * 16 + x) * 4] != 0) bits |= 0x8000u >> x;
    rows.call<void>("push", bits);
  }
  return rows;
}

// The typing line of the page: the automaton drawing into pixels.
class TypingPad {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kStartX = kContinuationLineX;
  static constexpr int kStartY = 8;
  static constexpr int kHeight = 240;

  TypingPad() : surface_(kWidth, kHeight, kDarkBlue) { Reset(); }

  bool SetMode(const std::string& name) {
    const std::optional<KeyboardMode> mode = KeyboardModeFromName(name);
    if (!mode) return false;
    mode_ = *mode;
    UseKeyboardMode(typing_, mode_);
    Reset();
    return true;
  }
  void Reset() {
    ResetTyping(typing_);
    surface_.Clear();
    surface_.SetPrintPosition({16, kStartY});
    surface_.PrintText("入力：");
    draw_ = DrawTarget{&surface_, kStartX, kStartY};
    keys_.clear();
    beeper_.beeps = 0;
    analysed_ = false;
  }
  // One key (Backspace is 8); Enter and Esc are the page's.  The first key
  // after an analysis begins a new input.  Returns the beeps so far.
  int Key(int code) {
    if (code <= 0 || code == static_cast<int>(kEnterKey) || code == static_cast<int>(kEscKey)) return beeper_.beeps;
    if (analysed_) Reset();
    TypingContext context{typing_, draw_, beeper_};
    TypeKey(context, static_cast<char32_t>(code));
    if (code == static_cast<int>(kBackspaceKey))
      keys_ += "{BS}";
    else
      AppendUtf8(keys_, static_cast<char32_t>(code));
    return beeper_.beeps;
  }
  // {"keys", "mode", "jamo", "state", "beeps", "pen"} as type --json gives them
  // for the keys typed since the last reset.
  std::string State() const {
    std::string json;
    cli::AppendTypeJson(json, keys_, mode_, typing_, beeper_.beeps, draw_);
    return json;
  }
  // The cell 発音ローマ字 underlines (the syllable being composed), or null.
  emscripten::val Underlined() const {
    if (!typing_.Romaja.on || !typing_.Romaja.underlined) return emscripten::val::null();
    emscripten::val at = emscripten::val::object();
    at.set("x", typing_.Romaja.underlined->x);
    at.set("y", typing_.Romaja.underlined->y);
    return at;
  }
  // The analysis of the typed form under it, as the analysis window shows
  // it for すべての語尾; returns the beeps it sounds.
  int Analyze() {
    if (analysed_ || typing_.InputJamo.empty()) return 0;
    const AnalysisResult result = AnyAnalysisLines(AnalyzeAnyEnding(typing_.InputJamo));
    surface_.SetPrintPosition({0, draw_.PenY});
    ShowAnalysis(result, draw_, AnalysisFontMetrics{PixelSurface::kTextHeight, 0});
    analysed_ = true;
    return result.Beeps;
  }
  // What was typed, in Hangul syllables.
  std::string Text() const { return JamoToComposedUtf8(typing_.InputJamo); }
  PixelSurface* Screen() { return &surface_; }

 private:
  static void AppendUtf8(std::string& out, char32_t c) { out += U32ToUtf8(std::u32string(1, c)); }

  PixelSurface surface_;
  TypingState typing_;
  KeyboardMode mode_ = KeyboardMode::Romaja;
  DrawTarget draw_;
  CountingBeeper beeper_;
  std::string keys_;
  bool analysed_ = false;
};

// The 全活用表 of a base form, a page at a time, as the desktop's window draws it.
class FormsSheet {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  FormsSheet() : surface_(kWidth, kHeight, kDarkBlue) {
    pen_.DrawWindow = &surface_;
    pen_.GlyphColor = kWhite;
  }

  // Builds the forms of `word` (Hangul) as part of speech `pos` ("1".."4")
  // and draws the first page; the error message, or "" when it is drawn.
  std::string Show(const std::string& word, const std::string& pos) {
    try {
      part_ = cli::ParsePartOption(pos);
      base_ = cli::ParseKorean(word);
      if (base_.empty()) throw cli::UsageError("no base form");
    } catch (const cli::UsageError& error) {
      return error.what();
    }
    forms_ = BuildAllForms(base_, part_);
    std::vector<std::string> lines;
    said_.clear();
    for (const BuiltForm& form : forms_) {
      // The line under the form's words, as the desktop's 全活用表 draws it.
      std::optional<FormPronunciation> said;
      if (!form.Result.Words.empty()) said = PronounceForm(form.Result.Words.front().Jamo, EndingStartInWord(form));
      said_.push_back(said ? said->text : std::string());
      lines.push_back(said ? PronunciationLine(form.Result.Words.front().Jamo, EndingStartInWord(form)) : "");
    }
    pages_ = LayOutFullForms(forms_, SheetSize{kWidth, kHeight, 0}, lines);
    GoTo(0);
    return "";
  }
  int Pages() const { return static_cast<int>(pages_.size()); }
  int Page() const { return static_cast<int>(page_); }
  void GoTo(int page) {
    if (pages_.empty()) return;
    page_ = static_cast<std::size_t>(std::clamp(page, 0, Pages() - 1));
    surface_.Clear();
    DrawFullFormsPage(base_, part_, forms_, pages_, page_, pen_, SheetSize{kWidth, kHeight, 0},
                      "PageDown・Space：次の頁　PageUp：前の頁　P：発音を聞く");
  }
  // How the forms of the page are said, for speech.
  std::string PageSaid() const {
    std::string words;
    if (page_ < pages_.size())
      for (const SheetLine& line : pages_[page_])
        if (line.Pronunciation && line.Said.starts_with("発音") && !said_[line.Form].empty())
          words += (words.empty() ? "" : ", ") + said_[line.Form];
    return words;
  }
  PixelSurface* Screen() { return &surface_; }

 private:
  PixelSurface surface_;
  DrawTarget pen_;
  JamoString base_;
  PartOfSpeech part_ = PartOfSpeech::Verb;
  std::vector<BuiltForm> forms_;
  std::vector<std::string> said_;
  std::vector<SheetPage> pages_;
  std::size_t page_ = 0;
};

emscripten::val TextsOf(const PixelSurface& surface) {
  emscripten::val texts = emscripten::val::array();
  for (const PrintedText& text : surface.Texts()) {
    emscripten::val item = emscripten::val::object();
    item.set("x", text.x);
    item.set("y", text.y);
    item.set("text", text.text);
    const Rgb rgb = PaletteRgb(text.color);
    item.set("color", "rgb(" + std::to_string(rgb.r) + "," + std::to_string(rgb.g) + "," + std::to_string(rgb.b) + ")");
    texts.call<void>("push", item);
  }
  return texts;
}
uintptr_t PixelsOf(const PixelSurface& surface) { return reinterpret_cast<uintptr_t>(surface.Pixels()); }

// The name of a drill's kind (1..6): its form's name ("現在終止形").
std::string KindName(int kind) {
  const FormRow* form = FormOfKind(kind);
  return form ? std::string(form->Name) : std::string();
}

// What is wrong with a record file given to the page (its bytes as they
// are), in the words the desktop uses; "" when it can be taken whole.
std::string RecordFileProblem(const std::string& name, const std::string& content) {
  const RecordFile file = ParseRecordFile(content);
  if (!file.readable) return file.error;
  return DescribeRecordFileProblems(name, file);
}

}  // namespace
}  // namespace mestul::web

EMSCRIPTEN_BINDINGS(mestul) {
  using namespace mestul::web;
  emscripten::function("formsJson", &FormsJson);
  emscripten::function("analyzeJson", &AnalyzeJson);
  emscripten::function("typeJson", &TypeJson);
  emscripten::function("pronounceJson", &PronounceJson);
  emscripten::function("cellOf", &CellOf);
  emscripten::function("recordFileProblem", &RecordFileProblem);
  emscripten::function("kindName", &KindName);
  emscripten::function(
      "textHeight", +[] { return PixelSurface::kTextHeight; });
  emscripten::value_object<Rect>("Rect")
      .field("x", &Rect::x)
      .field("y", &Rect::y)
      .field("width", &Rect::width)
      .field("height", &Rect::height);
  emscripten::class_<PixelSurface>("Screen")
      .function("width", &PixelSurface::Width)
      .function("height", &PixelSurface::Height)
      .function("pixels", &PixelsOf)
      .function("texts", &TextsOf)
      .function("textsVersion", &PixelSurface::TextsVersion)
      .function("takeChanged", &PixelSurface::TakeChanged);
  emscripten::class_<TypingPad>("TypingPad")
      .constructor<>()
      .function("setMode", &TypingPad::SetMode)
      .function("reset", &TypingPad::Reset)
      .function("key", &TypingPad::Key)
      .function("analyze", &TypingPad::Analyze)
      .function("text", &TypingPad::Text)
      .function("state", &TypingPad::State)
      .function("underlined", &TypingPad::Underlined)
      .function("screen", &TypingPad::Screen, emscripten::allow_raw_pointers());
  emscripten::class_<FormsSheet>("FormsSheet")
      .constructor<>()
      .function("show", &FormsSheet::Show)
      .function("pages", &FormsSheet::Pages)
      .function("page", &FormsSheet::Page)
      .function("goTo", &FormsSheet::GoTo)
      .function("pageSaid", &FormsSheet::PageSaid)
      .function("screen", &FormsSheet::Screen, emscripten::allow_raw_pointers());
  emscripten::class_<DrillView>("DrillView")
      .constructor<>()
      .function("loadList", &DrillView::LoadList)
      .function("listSize", &DrillView::ListSize)
      .function("setLearner", &DrillView::SetLearner)
      .function("setWaitAfterWrongAnswer", &DrillView::SetWaitAfterWrongAnswer)
      .function("start", &DrillView::Start)
      .function("startTodaysReview", &DrillView::StartTodaysReview)
      .function("startReview", &DrillView::StartReview)
      .function("startWeakExercise", &DrillView::StartWeakExercise)
      .function("setMode", &DrillView::SetMode)
      .function("key", &DrillView::Key)
      .function("enter", &DrillView::Enter)
      .function("confirm", &DrillView::Confirm)
      .function("title", &DrillView::Title)
      .function("takeMessage", &DrillView::TakeMessage)
      .function("nextShown", &DrillView::NextShown)
      .function("questionOpen", &DrillView::QuestionOpen)
      .function("waiting", &DrillView::Waiting)
      .function("question", &DrillView::Question)
      .function("lastSaid", &DrillView::LastSaid)
      .function("dueText", &DrillView::DueText)
      .function("frameCount", &DrillView::FrameCount)
      .function("frame", &DrillView::Frame, emscripten::allow_raw_pointers())
      .function("dropFrames", &DrillView::DropFrames)
      .function("screen", &DrillView::Screen, emscripten::allow_raw_pointers());
}
