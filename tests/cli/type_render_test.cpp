// mestul-cli type and render, run as the built program: golden outputs,
// input errors, batch mode and the pixels of a rendered image.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "hangul/draw.h"
#include "support/cli_runner.h"

namespace {

namespace fs = std::filesystem;

using mestul::testing::CliResult;
using mestul::testing::ReadWholeFile;

// Each test hands an argument list, and sometimes standard input, to Run and judges the command by
// what comes back: exit status, standard output and standard error. Typing answers are compared as
// exact text or parsed as JSON lines. Render tests have the command write an image to a path from
// File, read the bytes back and decode them with ReadPpm or PngSize, so no image library is
// involved. Texts near the 16-bit pen limit are built by repeating a syllable.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// GoogleTest constructs a new fixture for every TEST_F, so tests share no runner; several calls to
// Run within one test do share it.
class CliTest : public ::testing::Test {
 protected:
  CliResult Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return runner_.Run(arguments, input);
  }
  fs::path File(const std::string& name) const { return runner_.File(name); }

 private:
  mestul::testing::CliRunner runner_{"type-render"};
};

// ---- type ----

TEST_F(CliTest, TypeGoldenOutputs) {
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  // The pen in an answer is where the last, still open syllable starts: dlfrj gives 일거 and [16,0],
  // not [32,0]. Starting from 578,40, the second syllable wraps to x 130 and one line step of 18
  // down, hence [130,58]. The four Backspaces after kalka clear five jamo, so one press can take
  // more than one.
  const Case cases[] = {
      {{"type", "--mode", "korean2", "--json", "dlfrj"},
       R"({"keys":"dlfrj","mode":"korean2","jamo":"ㅇㅣㄹㄱㅓ","state":3,"beeps":0,"pen":[16,0]})"
       "\n"},
      {{"type", "--mode", "korean2", "dlfrj"}, "일거\n"},
      {{"type", "--mode", "roman", "koai"}, "괘\n"},
      {{"type", "--mode", "roman", "--json", "k a"},  // a blank is a key, refused
       R"({"keys":"k a","mode":"roman","jamo":"ㄱㅏ","state":3,"beeps":1,"pen":[0,0]})"
       "\n"},
      {{"type", "--mode", "koa2", "--pen", "578,40", "--json", "rkrk"},
       R"({"keys":"rkrk","mode":"koa2","jamo":"ㄱㅏㄱㅏ","state":3,"beeps":0,"pen":[130,58]})"
       "\n"},
      {{"type", "--mode", "roman", "--json", "kalka{BS}{BS}{BS}{BS}"},
       R"({"keys":"kalka{BS}{BS}{BS}{BS}","mode":"roman","jamo":"","state":1,"beeps":1,"pen":[0,0]})"
       "\n"},
      {{"type", "--mode", "roman", "--pen", "32767,0", "--json", "kaka"},  // the pen at the 16-bit limit still wraps
       R"({"keys":"kaka","mode":"roman","jamo":"ㄱㅏㄱㅏ","state":3,"beeps":0,"pen":[130,18]})"
       "\n"},
      {{"type", "--mode", "romaja", "annyeonghaseyo"}, "안녕하세요\n"},
      {{"type", "--mode", "romaja", "--json", "han-gug-eo{BS}"},  // Backspace takes back one letter
       R"({"keys":"han-gug-eo{BS}","mode":"romaja","jamo":"ㅎㅏㄴㄱㅜㄱㅇㅔ","state":3,"beeps":0,"pen":[32,0]})"
       "\n"},
      {{"type", "--mode", "roman", "--json", "{BS"},  // not the token: three refused keys after {
       R"({"keys":"{BS","mode":"roman","jamo":"","state":1,"beeps":3,"pen":[0,0]})"
       "\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = Run(c.arguments);
    EXPECT_EQ(r.status, 0) << c.arguments.back() << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(CliTest, BadInputIsOneLineOnStandardErrorAndExitTwo) {
  // The literal "k\x1b" "a" is split because a hex escape takes every hex digit that follows;
  // unsplit, the a would become part of the escape. The last text needs 2100 × 16 = 33600 pixels,
  // over the limit of 32767.
  const std::vector<std::vector<std::string>> cases = {
      {"type", "--mode", "hangul", "dlfrj"},
      {"type", "dlfrj"},
      {"type", "--mode", "roman", "--pen", "1", "ka"},
      {"type", "--mode", "roman", "--pen", "a,b", "ka"},
      {"type", "--mode", "roman", "--pen", "1,2,3", "ka"},
      {"type", "--mode", "roman", "--pen", "40000,0", "ka"},
      {"type", "--mode", "roman", "--pen", ",", "ka"},
      {"type", "--mode", "roman", "ka\r"},
      {"type", "--mode", "roman",
       "k\x1b"
       "a"},
      {"type", "--mode", "roman", "--colour", "ka"},
      {"render", "--scale", "0", "-o", "x.png", "가"},
      {"render", "--scale", "two", "-o", "x.png", "가"},
      {"render", "가"},
      {"render", "-o", "x.png", "가\t나"},
      {"render", "-o", "x.png", "\xff\xfe"},
      {"render", "-o", "x.png", Repeated("가", 2100)},  // wider than the 16-bit pen reaches
  };
  for (const auto& arguments : cases) {
    const CliResult r = Run(arguments);
    std::string shown;
    for (const auto& a : arguments) shown += a + " ";
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    // Must come before the newline check: for an empty string both find and size() - 1 give npos,
    // and the comparison would pass.
    ASSERT_FALSE(r.err.empty()) << shown;
    // The first newline is also the last character, which proves exactly one terminated line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << ": " << r.err;
  }
}

TEST_F(CliTest, TypeBatchAnswersEveryLineAndGoesOnAfterABadOne) {
  // Four lines: ka ending in CR LF, an empty one, one with an escape character, and kalka. The
  // carriage return is dropped here, though the same character inside an argument is refused. One
  // bad line is enough to make the exit status 2.
  const CliResult r = Run({"type", "--mode", "roman", "--json"}, "ka\r\n\nkal\x1b\nkalka\n");
  EXPECT_EQ(r.status, 2);
  std::istringstream lines(r.out);
  std::vector<nlohmann::json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["jamo"], "ㄱㅏ");
  EXPECT_EQ(answers[1]["state"], 1);
  EXPECT_EQ(answers[2]["input"], "kal\x1b");
  EXPECT_TRUE(answers[2].contains("error"));
  EXPECT_EQ(answers[3]["jamo"], "ㄱㅏㄹㄱㅏ");
  // 갈 is finished and 가 open, so a fresh start gives 16; a pen carried over from the earlier lines
  // would stand further right.
  EXPECT_EQ(answers[3]["pen"], nlohmann::json::array({16, 0})) << "every line starts from the given pen";
}

TEST_F(CliTest, TypeBatchOfHundredThousandLines) {
  const char* words[] = {"dlfrj", "rkqtsldk", "dkssudgktpdy", "rk{BS}{BS}"};
  std::string input;
  for (int i = 0; i < 100000; ++i) input += std::string(words[i % 4]) + "\n";
  const auto start = std::chrono::steady_clock::now();
  const CliResult r = Run({"type", "--mode", "korean2", "--json"}, input);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    // Only the second of the four rotating words is compared; the other lines are just counted.
    if (count % 4 != 1) continue;
    EXPECT_EQ(line, R"({"keys":"rkqtsldk","mode":"korean2","jamo":"ㄱㅏㅄㄴㅣㅇㅏ","state":3,"beeps":0,"pen":[32,0]})");
    // Stops after the first failure instead of reporting up to 25000 of them. The count then falls
    // short too, so the check below also fails.
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(count, 100000);
  // The time is recorded in the test report only; no limit is enforced.
  RecordProperty("seconds", std::to_string(seconds));
}

// ---- render ----

struct Image {
  int width = 0, height = 0;
  std::string rgb;  // 3 bytes a pixel
  bool IsWhite(int x, int y) const {
    return rgb.compare(static_cast<std::size_t>((y * width + x) * 3), 3, "\xff\xff\xff") == 0;
  }
  bool IsBackground(int x, int y) const {
    // The length is given explicitly because the colour starts with zero bytes, which would end a
    // plain C string at once.
    return rgb.compare(static_cast<std::size_t>((y * width + x) * 3), 3, std::string("\x00\x00\x80", 3)) == 0;
  }
};

// Binary PPM (P6) as the render command writes it for a .ppm file.
Image ReadPpm(const std::string& data) {
  std::istringstream in(data);
  std::string magic;
  int maxValue = 0;
  Image image;
  in >> magic >> image.width >> image.height >> maxValue;
  // Exactly one whitespace byte separates the header from the pixels; left unread, it would shift
  // every colour by one byte.
  in.get();
  // The empty image has width 0, so the caller's size assertions fail before any pixel is looked
  // up.
  if (magic != "P6" || maxValue != 255) return {};
  image.rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return image;
}

// A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, 4 bytes each, so
// width is at byte 16 and height at 20. Anything shorter than 24 bytes gives {0, 0}, which matches
// no expected size.
std::pair<int, int> PngSize(const std::string& data) {
  if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return {0, 0};
  // Big-endian: 00 00 2B C0 is 11200. The casts keep bytes from 0x80 up from being sign-extended.
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(data[at]) << 24) | (static_cast<unsigned char>(data[at + 1]) << 16) |
           (static_cast<unsigned char>(data[at + 2]) << 8) | static_cast<unsigned char>(data[at + 3]);
  };
  return {word(16), word(20)};
}

TEST_F(CliTest, RenderWritesOneLineAsWideAsThePenAdvances) {
  struct Case {
    std::vector<std::string> options;
    std::string text;
    std::pair<int, int> size;
  };
  const Case cases[] = {
      {{}, "갑니다", {48, 16}},
      {{}, "ㄱㅏㅂㄴㅣㄷㅏ", {48, 16}},
      {{"--scale", "3"}, "가", {48, 48}},
      {{}, "ㄹ", {16, 16}},    // a lone jamo leaves the pen: one cell
      {{}, "가A", {24, 16}},   // ASCII advances 8
      {{}, "가あ", {32, 16}},  // other characters 16
      {{}, "", {16, 16}},
      // The line is limited by how far the pen advances, not by the number of jamo.
      {{}, Repeated("각", 700), {11200, 16}},  // 2100 jamo
      {{}, Repeated("가", 2047) + "A", {32760, 16}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"render"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.insert(arguments.end(), {"-o", File("out.png").string(), c.text});
    const CliResult r = Run(arguments);
    EXPECT_EQ(r.status, 0) << c.text << r.err;
    EXPECT_EQ(PngSize(ReadWholeFile(File("out.png"))), c.size) << c.text;
    // The cases share one file name; without the removal, a run that wrote nothing could pass on
    // the previous image.
    fs::remove(File("out.png"));
  }
}

TEST_F(CliTest, RenderRefusesALineWiderThanThePenReaches) {
  // 2047 × 16 + 2 × 8 = 32768, one pixel too many; with a single A the line is 32760 wide and
  // accepted.
  const CliResult r = Run({"render", "-o", File("wide.png").string(), Repeated("가", 2047) + "AB"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("the pen would advance 32768 pixels, at most 32767"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(File("wide.png")));
}

TEST_F(CliTest, RenderDrawsTheGlyphPixelsScaledOnTheTypingBackground) {
  const CliResult r = Run({"render", "--scale", "2", "-o", File("ga.ppm").string(), "가"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Image image = ReadPpm(ReadWholeFile(File("ga.ppm")));
  ASSERT_EQ(image.width, 32);
  ASSERT_EQ(image.height, 32);
  const mestul::CellRows ga = mestul::ComposeOpenSyllable(1, 1);
  int mismatches = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Bit 15 is the leftmost pixel, and halving undoes the scale: x = 5 tests 0x8000 >> 2 =
      // 0x2000.
      const bool set = ga.row[y / 2] & (0x8000u >> (x / 2));
      // A set pixel must be exactly white and a clear one exactly the background, so any blended
      // colour counts as a mismatch.
      if (set ? !image.IsWhite(x, y) : !image.IsBackground(x, y)) ++mismatches;
    }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(CliTest, RenderReadsTheTextFromStandardInput) {
  const CliResult r = Run({"render", "-o", File("in.png").string()}, "읽다\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Two cells: the newline ending the input adds no width.
  EXPECT_EQ(PngSize(ReadWholeFile(File("in.png"))), (std::pair{32, 16}));
  EXPECT_EQ(Run({"render", "-o", File("two.png").string(), "-"}, "가\n나\n").status, 2);
}

}  // namespace
