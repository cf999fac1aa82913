// The analysis of any ending on several threads at once, as mestul-cli runs a
// batch: the rules learned on first use by whichever thread comes first, and
// each thread's own stems, give every thread the readings of Korean grammar,
// the same as one thread alone.
#include <string>
#include <thread>
#include <vector>

#include "analysis/analyze_any.h"
#include "analysis_cases.h"

namespace mestul::testing {
namespace {

struct Reading {
  const char* input;
  const char* base;
  const char* form;
  std::uint8_t markers;
};

const Reading kReadings[] = {
    {"갑니다", "가다", "seumnida", 0},
    {"했어요", "하다", "asseoyo", 0},
    {"먹었습니다", "먹다", "asseumnida", 0},
    {"읽으면", "읽다", "eumyeon", 0},
    {"좋아요", "좋다", "ayo", 0},
    {"도와요", "돕다", "ayo", 0},
    {"빨개요", "빨갛다", "ayo", 0},
    {"가셨습니다", "가다", "asseumnida", kHonorificMarker},
    {"먹었지만", "먹다", "jiman", kPastMarker},
};

// Every reading of every input, one line each: "input base/form/markers ... ".
std::string Readings() {
  std::string text;
  for (const Reading& r : kReadings) {
    text += r.input;
    for (const AnyReading& reading : AnalyzeAnyEnding(Jamo(r.input)).Readings)
      text += " " + JamoToComposedUtf8(reading.Base) + "/" + std::string(reading.Form->Id) + "/" +
              std::to_string(reading.Markers);
    text += " \n";
  }
  return text;
}

TEST(AnyEndingThreads, EveryThreadReadsAsOne) {
  constexpr int kThreads = 6;
  std::vector<std::string> seen(kThreads);
  {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&seen, t] { seen[static_cast<std::size_t>(t)] = Readings(); });
    for (std::thread& thread : threads) thread.join();
  }
  const std::string alone = Readings();
  for (const std::string& text : seen) EXPECT_EQ(text, alone);
  for (const Reading& r : kReadings) {
    const std::string expected = " " + std::string(r.base) + "/" + r.form + "/" + std::to_string(r.markers) + " ";
    const std::size_t line = alone.find(std::string(r.input) + " ");
    ASSERT_NE(line, std::string::npos) << r.input << " has no reading";
    EXPECT_NE(alone.substr(line, alone.find('\n', line) - line).find(expected), std::string::npos)
        << r.input << ": " << alone;
  }
}

}  // namespace
}  // namespace mestul::testing
