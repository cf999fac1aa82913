// mestul-cli analyze --kind 1|2|3|any [--json] FORM: the analysis of a
// conjugated form, as the analysis window prints it (--terms textbook: in the textbook terms).
#include <iostream>
#include <string>
#include <string_view>

#include "analysis/analyze.h"
#include "analysis/analyze_any.h"
#include "cli_common.h"
#include "dict_flag.h"

namespace mestul::cli {
namespace {

// Appends text escaped for a JSON string.  The texts are the system's own
// labels and jamo, but anything is escaped properly.
void AppendJsonEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::size_t plainFrom = 0;  // runs without anything to escape are appended whole
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    out.append(text, plainFrom, i - plainFrom);
    plainFrom = i + 1;
    if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += '\\';
      out += static_cast<char>(byte);
    }
  }
  out.append(text, plainFrom);
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  AppendJsonEscaped(out, text);
  out += '"';
}

// Appends a JamoString as a JSON string of compatibility jamo, one character a jamo.
void AppendJsonJamo(std::string& out, std::string_view jamo) {
  for (const char c : jamo) {
    if (!IsJamoByte(static_cast<unsigned char>(c))) {
      AppendJsonString(out, JamoToCompatUtf8(jamo));  // the filler or another character: the general way
      return;
    }
  }
  out += '"';
  for (const char c : jamo) {
    const char32_t compat = CompatFromJamoByte(static_cast<unsigned char>(c));  // U+3131..U+3163: three bytes
    out += static_cast<char>(0xE0 | (compat >> 12));
    out += static_cast<char>(0x80 | ((compat >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (compat & 0x3F));
  }
  out += '"';
}

// {"input": ..., "kind": K, "beeps": N, "lines": [...]} on one line.  With a
// dictionary, "inputKnown" says whether the typed form itself is a word (a
// rule-made form of a real predicate, 돕았습니다 read as 돕다, is not), and
// each line with a base form whether the base form is one.
std::string AnalysisJson(const JamoString& input, int kind, const AnalysisResult& result, const Dictionary* dictionary,
                         TermStyle terms) {
  std::string json;
  json.reserve(1024);
  json += "{\"input\": ";
  AppendJsonJamo(json, input);
  if (dictionary) json += ", \"inputKnown\": " + KnownValue(*dictionary, input).dump();
  json += ", \"kind\": " + std::to_string(kind) + ", \"beeps\": " + std::to_string(result.Beeps) + ", \"lines\": [";
  bool first = true;
  for (const AnalysisLine& line : result.Lines) {
    if (!first) json += ", ";
    first = false;
    if (line.HasMessage()) {
      json += "{\"message\": ";
      AppendJsonString(json, InTerms(line.Message, terms));
    } else {
      json += "{\"base\": ";
      AppendJsonJamo(json, line.Base);
      json += ", \"label\": ";
      json += '"';
      if (terms == TermStyle::Textbook)
        AppendJsonEscaped(json, line.LabelIn(terms));
      else
        for (const std::string& piece : line.LabelPieces) AppendJsonEscaped(json, piece);
      json += '"';
      if (dictionary && !line.Base.empty()) json += ", \"known\": " + HeadwordValue(*dictionary, line.Base).dump();
    }
    json += line.Gap ? ", \"gap\": true}" : ", \"gap\": false}";
  }
  json += "]}\n";
  return json;
}

// The window's look: the typed form after its label, then the analysis lines,
// base forms in Hangul, with the empty lines between them.  With a
// dictionary, a typed form it does not know is followed by "?" and a known
// base form by ★.
std::string AnalysisText(const JamoString& input, const AnalysisResult& result, const Dictionary* dictionary,
                         TermStyle terms) {
  std::string text = "活用形：" + JamoToComposedUtf8(input);
  if (dictionary && !input.empty()) text += UnknownMark(*dictionary, input);
  text += '\n';
  for (const AnalysisLine& line : result.Lines) {
    if (line.Gap) text += '\n';
    text += kAnalysisPrefix;
    if (line.HasMessage()) {
      text += InTerms(line.Message, terms);
    } else if (line.BaseShown || !line.LabelPieces.empty()) {
      text += JamoToComposedUtf8(line.Base);
      if (dictionary && !line.Base.empty()) text += KnownMark(*dictionary, line.Base);
      text += " " + line.LabelIn(terms);
    }
    text += '\n';
  }
  return text;
}

// --kind any: one object per reading, {"base", "label", "form", "known"}
// ("known" null without a dictionary), or one {"message"} line (nothing builds
// back, or how many readings the dictionary left out).
std::string AnyAnalysisJson(const AnyAnalysis& analysis) {
  std::string json;
  for (const AnyReading& reading : analysis.Readings) {
    json += "{\"base\": ";
    AppendJsonJamo(json, reading.Base);
    json += ", \"label\": ";
    AppendJsonString(json, reading.Label);
    json += ", \"form\": ";
    AppendJsonString(json, reading.Form->Id);
    json += ", \"known\": ";
    json += analysis.Dictionary ? (reading.Headword ? "true" : "false") : "null";
    json += "}\n";
  }
  const auto message = [&](std::string_view text) {
    json += "{\"message\": ";
    AppendJsonString(json, text);
    json += "}\n";
  };
  if (analysis.LeftOut > 0) message(LeftOutMessage(analysis.LeftOut));
  if (analysis.Readings.empty() && analysis.LeftOut == 0) message(kEndingNotCovered);
  return json;
}

int RunAnalyze(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--kind", "--terms"}, {"--json", "--dict"});
  const auto kindText = args.Option("--kind");
  if (!kindText) throw UsageError("--kind 1|2|3|any is required");
  const bool any = *kindText == "any";
  const int kind = any ? kAnalyzeAnyEnding : ParseIntOption("--kind", *kindText);
  const bool json = args.Has("--json");
  const TermStyle terms = ParseTermsOption(args.Option("--terms"));
  const Dictionary* dictionary = DictionaryForFlag(args, "analyze");
  std::cin.tie(nullptr);  // reading the next line of a batch need not flush every answer
  if (any)                // a batch on every core: the analysis of any ending builds many candidates
    return RunOnWordsInParallel(args, json, [&](const std::string& word) {
      const JamoString input = ParseKorean(word);
      const AnyAnalysis analysis = AnalyzeAnyEnding(input, dictionary);
      return json ? AnyAnalysisJson(analysis) : AnalysisText(input, AnyAnalysisLines(analysis), dictionary, terms);
    });
  return RunOnWords(args, json, [&](const std::string& word) {
    const JamoString input = ParseKorean(word);
    const AnalysisResult result = AnalyzeInput(input, kind);
    std::cout << (json ? AnalysisJson(input, kind, result, dictionary, terms)
                       : AnalysisText(input, result, dictionary, terms));
  });
}

const CommandRegistration kReg{
    "analyze", "analyze --kind 1|2|3|any [--json] [--dict] [--terms textbook|traditional] FORM", RunAnalyze};

}  // namespace
}  // namespace mestul::cli
