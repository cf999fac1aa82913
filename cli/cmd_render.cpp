// mestul-cli render: draws text with the system's own Hangul drawing into an
// image of one text line.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli_common.h"
#include "exercise/field_reader.h"
#include "exercise/text_file.h"
#include "hangul/draw.h"
#include "image_surface.h"

namespace mestul::cli {
namespace {

constexpr int kMaxScale = 64;
// The pen is a 16-bit coordinate: a line may move it from 0 to at most this.
constexpr long long kMaxPenAdvance = 32767;
// The largest image written: at most 1,000,000 pixels a side (the PNG
// library's limit, which PNG readers apply too) and 64 Mi pixels in all
// (256 MB in memory), checked before any pixel is allocated.
constexpr long long kMaxImageSide = 1000000;
constexpr long long kMaxImagePixels = 64LL << 20;

// The text to draw: syllables decomposed into their jamo, compatibility jamo
// kept, everything else kept to be printed as the drawing operation prints it.
MixedText DrawableText(const std::string& utf8) {
  const std::string trimmed(Trim(utf8, kAsciiWhiteSpace));

  CheckText(trimmed, "text");
  const std::u32string characters = Utf8ToU32(trimmed);
  MixedText text;
  for (char32_t c : characters) {
    if (c < 0x20 || c == 0x7F) throw UsageError("text holds a control character: " + Shown(utf8));
    if (auto jamo = JamoFromKorean(U32ToUtf8(std::u32string_view(&c, 1))))
      text += ToMixedText(*jamo);
    else
      text.push_back(c);
  }
  return text;
}

bool NeedsFonts(const MixedText& text) {
  for (const JamoGroup& group : GroupSyllables(text))
    if (group.kind == GroupKind::Other) return true;
  return false;
}

// How far DrawJamoText moves the pen for this text, counted without drawing
// (and without the 16-bit pen, which would wrap): a cell for every syllable
// group, 8 for an ASCII character and 16 for any other; a text of one
// character is drawn at the pen and leaves it.
long long PenAdvance(const MixedText& text) {
  if (text.size() <= 1) return 0;
  long long advance = 0;
  for (const JamoGroup& group : GroupSyllables(text)) {
    if (group.kind != GroupKind::Other)
      advance += kCellSize;
    else
      advance += text[group.start] < 128 ? 8 : 16;
  }
  return advance;
}

// Printing text needs fonts, and fonts need a QGuiApplication; the offscreen
// platform needs no display.  Made only when the text holds such characters.
std::unique_ptr<QGuiApplication> MakeFontApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
  });
  static int argc = 1;
  static char name[] = "mestul-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

std::string ReadTextFromStandardInput() {
  // One line with its line end (and perhaps a few empty lines after it), read
  // no further than that.
  constexpr std::size_t kMaxInputBytes = kMaxInputLineBytes + 64;
  std::string text;
  std::streambuf& in = *std::cin.rdbuf();
  for (int c; (c = in.sbumpc()) != std::char_traits<char>::eof();) {
    if (text.size() == kMaxInputBytes)
      throw UsageError("standard input is longer than one line of " + std::to_string(kMaxInputLineBytes) + " bytes");
    text.push_back(static_cast<char>(c));
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.find('\n') != std::string::npos)
    throw UsageError("render draws one line of text; standard input holds several");
  return text;
}

const char* ImageFormatFor(const std::string& path) {
  auto endsWith = [&](const char* suffix) {
    const std::string s = suffix;
    return path.size() >= s.size() && QString::fromStdString(path.substr(path.size() - s.size()))
                                              .compare(QString::fromStdString(s), Qt::CaseInsensitive) == 0;
  };
  if (endsWith(".ppm")) return "PPM";
  if (endsWith(".bmp")) return "BMP";
  return "PNG";
}

int RunRender(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--scale", "-o"}, {});
  const int scale = args.Option("--scale") ? ParseIntOption("--scale", *args.Option("--scale")) : 1;
  if (scale < 1 || scale > kMaxScale) throw UsageError("--scale must be from 1 to " + std::to_string(kMaxScale));
  const auto output = args.Option("-o");
  if (!output || output->empty()) throw UsageError("-o FILE.png is required");
  if (args.positionals.size() > 1)
    throw UsageError("expected one text, got " + std::to_string(args.positionals.size()));
  const bool fromInput = args.positionals.empty() || args.positionals[0] == "-";
  const MixedText text = DrawableText(fromInput ? ReadTextFromStandardInput() : args.positionals[0]);
  const long long advance = PenAdvance(text);
  if (advance > kMaxPenAdvance)
    throw UsageError("text too wide for one line: the pen would advance " + std::to_string(advance) +
                     " pixels, at most " + std::to_string(kMaxPenAdvance));

  std::unique_ptr<QGuiApplication> application;
  if (NeedsFonts(text)) application = MakeFontApplication();

  // One text line: as wide as the pen advances, at least one cell.
  const int width = std::max(static_cast<int>(advance), kCellSize);
  const long long imageWidth = static_cast<long long>(width) * scale, imageHeight = 1LL * kCellSize * scale;
  if (imageWidth > kMaxImageSide || imageWidth * imageHeight > kMaxImagePixels)
    throw UsageError("the image would be " + std::to_string(imageWidth) + " x " + std::to_string(imageHeight) +
                     " pixels; at most " + std::to_string(kMaxImageSide) + " pixels a side and " +
                     std::to_string(kMaxImagePixels) + " pixels in all");
  ImageSurface surface(width, kCellSize, kDarkBlue);
  DrawTarget target{&surface, 0, 0, kWhite};
  DrawJamoText(target, text);

  const QImage image = scale == 1 ? surface.Image()
                                  : surface.Image().scaled(width * scale, kCellSize * scale, Qt::IgnoreAspectRatio,
                                                           Qt::FastTransformation);
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, ImageFormatFor(*output))) {
    std::cerr << "mestul-cli render: cannot encode the image for \"" << *output << "\"\n";
    return 1;
  }
  // As the other files the program writes: all or nothing, a link followed to its file.
  if (const WriteResult written = ReplaceFileAtomically(
          *output, std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size())));
      !written) {
    std::cerr << "mestul-cli render: cannot write \"" << *output << "\": " << WriteFailureText(written) << '\n';
    return 1;
  }
  return 0;
}

const CommandRegistration kRegistration{"render", "render [--scale N] -o FILE.png TEXT", RunRender};

}  // namespace
}  // namespace mestul::cli
