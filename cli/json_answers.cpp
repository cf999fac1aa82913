/*
 * Builds JSON for analyses, conjugated forms, typing and pronunciation, partly as ordered_json
 * values and partly as hand-written text. The Append functions add to the caller's string without
 * clearing it and write no line end, while AnyAnalysisJson ends each object with one. Dictionary
 * answers have three states: true, false, and null when the question could not be put.
 */
#include "json_answers.h"

#include "hangul/keymap.h"

namespace mestul::cli {

void AppendJsonEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::size_t plainFrom = 0;  // runs without anything to escape are appended whole
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Bytes from 0x80 up pass unchanged, so the output is valid UTF-8 only if the text is.
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    out.append(text, plainFrom, i - plainFrom);
    // For a"b the quote at index 1 first appends the run "a", then plainFrom becomes 2, and the
    // final append after the loop adds "b".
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

void AppendJsonJamo(std::string& out, std::string_view jamo) {
  // The whole string is checked before anything is written, so the fallback never follows a
  // half-written value.
  for (const char c : jamo) {
    if (!IsJamoByte(static_cast<unsigned char>(c))) {
      AppendJsonString(out, JamoToCompatUtf8(jamo));  // the filler or another character: the general way
      return;
    }
  }
  out += '"';
  for (const char c : jamo) {
    const char32_t compat = CompatFromJamoByte(static_cast<unsigned char>(c));  // U+3131..U+3163: three bytes
    // U+3131 gives the bytes E3 84 B1: the top four bits, the middle six and the low six.
    out += static_cast<char>(0xE0 | (compat >> 12));
    out += static_cast<char>(0x80 | ((compat >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (compat & 0x3F));
  }
  out += '"';
}

namespace {
template <typename Test>
nlohmann::ordered_json Value(const Dictionary& dictionary, const JamoString& word, Test test) {
  // Tested before the lookup runs, so a missing dictionary or an empty word gives null, not false.
  if (!dictionary.Installed() || word.empty()) return nullptr;
  return test();
}
}  // namespace

nlohmann::ordered_json KnownValue(const Dictionary& dictionary, const JamoString& word) {
  return Value(dictionary, word, [&] { return dictionary.Knows(word); });
}

nlohmann::ordered_json HeadwordValue(const Dictionary& dictionary, const JamoString& word) {
  return Value(dictionary, word, [&] { return dictionary.IsHeadword(word); });
}

nlohmann::ordered_json FormKnownValue(const Dictionary& dictionary, const JamoString& form, const JamoString& base) {
  return Value(dictionary, form, [&] { return dictionary.KnowsAsFormOf(form, base); });
}

// Splits the form at spaces and asks about each part: true only if all are known, but null as soon
// as one part gives null.
nlohmann::ordered_json FormKnown(const Dictionary& dictionary, const JamoString& form) {
  bool known = true;
  std::size_t begin = 0;
  // With <= an empty form, or the empty part after a trailing space, is still looked up and makes
  // the result null. After the last part begin is size + 1, which ends the loop.
  while (begin <= form.size()) {
    std::size_t end = form.find(' ', begin);
    if (end == JamoString::npos) end = form.size();
    const nlohmann::ordered_json value = KnownValue(dictionary, form.substr(begin, end - begin));
    if (value.is_null()) return nullptr;
    known = known && value.get<bool>();
    begin = end + 1;
  }
  return known;
}

nlohmann::ordered_json FormsJson(const JamoString& base, PartOfSpeech part, const std::vector<BuiltForm>& forms,
                                 const Dictionary* dictionary, bool explain) {
  const Predicate predicate = PredicateFromAnalysis(AnalyzeStem(base), part);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const BuiltForm& form : forms) {
    nlohmann::ordered_json words = nlohmann::ordered_json::array(), known = nlohmann::ordered_json::array();
    for (const FormWord& word : form.Result.Words) {
      words.push_back(JamoToCompatUtf8(word.Jamo));
      // Kept parallel to words: known[i] answers for words[i]. Without a dictionary pointer the
      // key is left out altogether; with one that is not installed its items are null.
      if (dictionary) known.push_back(FormKnown(*dictionary, word.Jamo));
    }
    nlohmann::ordered_json item{{"id", form.Row->Id}, {"name", form.Row->Name}, {"words", std::move(words)}};
    if (explain) item["explanation"] = FormExplanationSteps(predicate, form.Result);
    if (dictionary) item["known"] = std::move(known);
    list.push_back(std::move(item));
  }
  return {{"base", JamoToCompatUtf8(base)}, {"partOfSpeech", static_cast<int>(part)}, {"forms", std::move(list)}};
}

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
    // Null here means that the analysis was made without the dictionary, so Headword says nothing.
    json += analysis.Dictionary ? (reading.Headword ? "true" : "false") : "null";
    json += "}\n";
  }
  const auto message = [&](std::string_view text) {
    json += "{\"message\": ";
    AppendJsonString(json, text);
    json += "}\n";
  };
  if (analysis.LeftOut > 0) message(LeftOutMessage(analysis.LeftOut));
  // When readings were left out, the message above already explains an empty list, so this one is
  // for an analysis that found nothing at all.
  if (analysis.Readings.empty() && analysis.LeftOut == 0) message(kEndingNotCovered);
  return json;
}

void AppendTypeJson(std::string& out, std::string_view keys, KeyboardMode mode, const TypingState& typing, int beeps,
                    const DrawTarget& draw) {
  // Written by hand in the order of the contract; only the keys need JSON
  // escaping (the jamo are compatibility jamo, the rest numbers).
  out += "{\"keys\":";
  // With the replace handler, invalid UTF-8 in the keys becomes U+FFFD; the default handler would
  // throw.
  out += nlohmann::json(keys).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  out += ",\"mode\":\"";
  out += KeyboardModeName(mode);
  out += "\",\"jamo\":\"";
  out += JamoToCompatUtf8(typing.InputJamo);
  out += "\",\"state\":" + std::to_string(static_cast<int>(typing.InputState));
  out += ",\"beeps\":" + std::to_string(beeps);
  out += ",\"pen\":[" + std::to_string(draw.PenX) + "," + std::to_string(draw.PenY) + "]}";
}

// The text and rule names go in unescaped, so they must never hold a quote, a backslash or a
// control character. A word with no rules gets an empty array.
void AppendPronunciationJson(std::string& out, const JamoString& word, const Pronunciation& said) {
  // Written by hand in the order of the contract; every value is Hangul or a rule name.
  out += "{\"word\": \"";
  AppendComposedUtf8(out, word);
  out += "\", \"pronunciation\": \"" + said.text + "\", \"rules\": [";
  for (std::size_t i = 0; i < said.rules.size(); ++i) {
    if (i > 0) out += ", ";
    out += "{\"name\": \"";
    out += said.rules[i].name;
    out += "\", \"syllable\": " + std::to_string(said.rules[i].syllable) + "}";
  }
  out += "]}";
}

}  // namespace mestul::cli
