// tvtool: compiles the readable sources under content/ into the package's data files and
// turns the data files back into sources. One table lists the commands; each handler gets
// its parsed arguments. Problems in inputs are reported as FILE:LINE: message (FILE:
// message for binary inputs), and any error ends the run with exit code 1.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mazovia.h"
#include "tools/tvtool/bvf.h"
#include "tools/tvtool/cgv.h"
#include "tools/tvtool/diag.h"
#include "tools/tvtool/grs.h"
#include "tools/tvtool/help.h"
#include "tools/tvtool/image.h"
#include "tools/tvtool/lint.h"
#include "tools/tvtool/pcx_write.h"
#include "tools/tvtool/preview.h"
#include "tools/tvtool/psf.h"
#include "tools/tvtool/scr.h"
#include "tools/tvtool/script.h"

using namespace tvtool;

namespace {

struct Option {
  std::string_view name;
  int values;  // how many words follow the option
  std::string_view help;
  bool required = false;
};

struct Args {
  std::vector<std::string> positional;
  std::map<std::string, std::vector<std::string>, std::less<>> options;

  bool Has(std::string_view o) const { return options.find(o) != options.end(); }
  const std::string& Value(std::string_view o, size_t k = 0) const {
    return options.find(o)->second[k];
  }
};

struct Command {
  std::string_view name;      // one or more words
  std::string_view synopsis;  // what follows the name
  std::string_view help;      // one line
  std::span<const Option> options;
  size_t positional;          // exact number of operands
  int (*run)(const Args&);
};

constexpr int kFail = 1;

int Report(const std::vector<std::string>& messages) {
  for (const std::string& m : messages) std::fprintf(stderr, "%s\n", m.c_str());
  return messages.empty() ? 0 : kFail;
}

int Fail(const std::string& file, const std::string& message) {
  return Report({file + ": " + message});
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool Load(const std::string& path, std::vector<uint8_t>& bytes) {
  if (ReadWholeFile(path, bytes)) return true;
  Fail(path, "cannot read the file");
  return false;
}

int Save(const std::string& path, std::span<const uint8_t> bytes) {
  return WriteWholeFile(path, bytes) ? 0 : Fail(path, "cannot write the file");
}

int SaveText(const Args& a, std::string_view text) {
  if (!a.Has("-o")) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  return WriteTextFile(a.Value("-o"), text) ? 0 : Fail(a.Value("-o"), "cannot write the file");
}

// A colour number 0..15 or a 16-bit integer option.
bool IntOption(const Args& a, std::string_view name, size_t k, int lo, int hi, int& out) {
  const std::string& s = a.Value(name, k);
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < lo || v > hi) {
    std::fprintf(stderr, "tvtool: %.*s wants a number %d..%d, not '%s'\n", int(name.size()),
                 name.data(), lo, hi, s.c_str());
    return false;
  }
  out = int(v);
  return true;
}

bool LoadPng(const std::string& path, int width, int height, bool dither, Image16& out) {
  std::vector<uint8_t> bytes;
  if (!Load(path, bytes)) return false;
  RgbImage rgb;
  std::string why;
  if (!DecodePng(bytes, rgb, &why)) {
    Fail(path, why);
    return false;
  }
  if (rgb.width != width || rgb.height != height) {
    Fail(path, "the picture is " + std::to_string(rgb.width) + "x" + std::to_string(rgb.height) +
                   ", not " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  out = ReduceToStandardColours(rgb, dither);
  return true;
}

// ---------------------------------------------------------------------------------------

int GrsBuild(const Args& a) {
  GrsContent content;
  std::vector<std::string> errors;
  if (!ReadGrsSources(a.positional[0], content, errors)) return Report(errors);
  return Save(a.Value("-o"), EncodeGrs(content));
}

int GrsDump(const Args& a) {
  std::vector<uint8_t> bytes;
  if (!Load(a.positional[0], bytes)) return kFail;
  GrsContent content;
  std::string why;
  if (!DecodeGrs(bytes, content, &why)) return Fail(a.positional[0], why);
  if (!WriteGrsSources(content, a.Value("-o"), &why)) return Report({why});
  return 0;
}

// From a console font (PSF1, gzip or plain) or from the glyph art that bvf dump writes.
int BvfBuild(const Args& a) {
  const std::string& path = a.positional[0];
  std::vector<uint8_t> bytes;
  if (!Load(path, bytes)) return kFail;
  BvfFont font;
  const bool psf = bytes.size() >= 2 && ((bytes[0] == 0x1F && bytes[1] == 0x8B) ||
                                         (bytes[0] == 0x36 && bytes[1] == 0x04));
  if (psf) {
    PsfFont console;
    std::string why;
    if (!DecodePsf(bytes, console, &why)) return Fail(path, why);
    if (console.height > kMaxCell) return Fail(path, "glyphs taller than 50 rows");
    font = BitmapFontFromPsf(console, "");
  } else {
    Diag diag(path);
    if (!ParseBvfText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      diag, font))
      return Report(diag.messages);
  }
  if (a.Has("--description")) font.description = mazovia::ToMazovia(a.Value("--description"));
  return Save(a.Value("-o"), EncodeBvf(font));
}

int BvfDump(const Args& a) {
  std::vector<uint8_t> bytes;
  if (!Load(a.positional[0], bytes)) return kFail;
  BvfFont font;
  std::string why;
  if (!DecodeBvf(bytes, font, &why)) return Fail(a.positional[0], why);
  return SaveText(a, FormatBvf(font));
}

// A picture from a source (.cgvs) or a compiled file.
bool LoadPicture(const std::string& path, CgvPicture& picture) {
  std::vector<uint8_t> bytes;
  if (!Load(path, bytes)) return false;
  if (EndsWith(path, ".cgvs")) {
    Diag diag(path);
    if (CompileCgvSource(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         diag, picture))
      return true;
    Report(diag.messages);
    return false;
  }
  std::string why;
  if (DecodeCgv(bytes, picture, &why)) return true;
  Fail(path, why);
  return false;
}

int CgvBuild(const Args& a) {
  std::string source;
  if (!ReadTextFile(a.positional[0], source)) return Fail(a.positional[0], "cannot read the file");
  Diag diag(a.positional[0]);
  CgvPicture picture;
  if (!CompileCgvSource(source, diag, picture)) return Report(diag.messages);
  return Save(a.Value("-o"), EncodeCgv(picture));
}

int CgvDecompile(const Args& a) {
  std::vector<uint8_t> bytes;
  if (!Load(a.positional[0], bytes)) return kFail;
  CgvPicture picture;
  std::string why;
  if (!DecodeCgv(bytes, picture, &why))
    std::fprintf(stderr, "%s: kept as raw bytes: %s\n", a.positional[0].c_str(), why.c_str());
  return SaveText(a, DecompileCgv(picture));
}

int CgvRender(const Args& a) {
  CgvPicture picture;
  if (!LoadPicture(a.positional[0], picture)) return kFail;
  int w = 640, h = 480, dx = 0, dy = 0, ink = 15, paper = 0, hot = -1;
  if (a.Has("--size") &&
      (!IntOption(a, "--size", 0, 1, 4096, w) || !IntOption(a, "--size", 1, 1, 4096, h)))
    return kFail;
  if (a.Has("--offset") && (!IntOption(a, "--offset", 0, -32768, 32767, dx) ||
                            !IntOption(a, "--offset", 1, -32768, 32767, dy)))
    return kFail;
  if ((a.Has("--ink") && !IntOption(a, "--ink", 0, 0, 15, ink)) ||
      (a.Has("--background") && !IntOption(a, "--background", 0, 0, 15, paper)) ||
      (a.Has("--hotareas") && !IntOption(a, "--hotareas", 0, 0, 15, hot)))
    return kFail;
  Image16 canvas(w, h, uint8_t(paper));
  RenderCgv(picture, canvas, dx, dy, uint8_t(ink), hot);
  return Save(a.Value("-o"), EncodePng(canvas));
}

constexpr int kMenuWidth = 640, kMenuHeight = 180;

int MnuBuild(const Args& a) {
  Image16 image;
  if (!LoadPng(a.positional[0], kMenuWidth, kMenuHeight, a.Has("--dither"), image)) return kFail;
  return Save(a.Value("-o"), EncodeSavedImage(image));
}

int SavedImageToPng(const Args& a, int width, int height) {
  std::vector<uint8_t> bytes;
  if (!Load(a.positional[0], bytes)) return kFail;
  Image16 image;
  std::string why;
  if (!DecodeSavedImage(bytes, image, &why)) return Fail(a.positional[0], why);
  if (image.width != width || image.height != height)
    return Fail(a.positional[0], "the image is " + std::to_string(image.width) + "x" +
                                     std::to_string(image.height) + ", not " + std::to_string(width) +
                                     "x" + std::to_string(height));
  return Save(a.Value("-o"), EncodePng(image));
}

int MnuDump(const Args& a) { return SavedImageToPng(a, kMenuWidth, kMenuHeight); }

// A lesson's PCX picture: the full 640x480 screen in the 16 standard colours.
int PcxBuild(const Args& a) {
  Image16 image;
  if (!LoadPng(a.positional[0], 640, 480, a.Has("--dither"), image)) return kFail;
  return Save(a.Value("-o"), EncodePcx16(image));
}

int InfoBuild(const Args& a) {
  Image16 image;
  if (!LoadPng(a.positional[0], kInfoPictureSide, kInfoPictureSide, a.Has("--dither"), image))
    return kFail;
  if (EndsWith(a.Value("-o"), ".txt")) {
    std::string text = FormatColourArt(image, "InfoPicture, 33x33, colours 0..F");
    return WriteTextFile(a.Value("-o"), text) ? 0 : Fail(a.Value("-o"), "cannot write the file");
  }
  return Save(a.Value("-o"), EncodeSavedImage(image));
}

int InfoDump(const Args& a) {
  const std::string& path = a.positional[0];
  std::vector<uint8_t> bytes;
  if (!Load(path, bytes)) return kFail;
  Image16 image;
  if (EndsWith(path, ".txt")) {
    Diag diag(path);
    if (!ParseColourArt(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        kInfoPictureSide, kInfoPictureSide, diag, image))
      return Report(diag.messages);
    return Save(a.Value("-o"), EncodePng(image));
  }
  if (bytes.size() >= kGrsSignature.size() &&
      std::equal(kGrsSignature.begin(), kGrsSignature.end(), bytes.begin())) {
    GrsContent content;
    std::string why;
    if (!DecodeGrs(bytes, content, &why)) return Fail(path, why);
    return Save(a.Value("-o"), EncodePng(content.info));
  }
  return SavedImageToPng(a, kInfoPictureSide, kInfoPictureSide);
}

constexpr Option kOut[] = {{"-o", 1, "the file to write", true}};
constexpr Option kOutDir[] = {{"-o", 1, "the folder to write the sources into", true}};
constexpr Option kOutText[] = {{"-o", 1, "the file to write (default: standard output)"}};
constexpr Option kBvfBuild[] = {
    {"-o", 1, "the file to write", true},
    {"--description", 1, "the description stored in the header"}};
constexpr Option kImageBuild[] = {
    {"-o", 1, "the file to write (InfoPicture: .txt writes the hex art of the icon sources)",
     true},
    {"--dither", 0, "Floyd-Steinberg error diffusion instead of the nearest colour alone"}};
constexpr Option kRender[] = {
    {"-o", 1, "the PNG to write", true},
    {"--size", 2, "W H of the canvas (default 640 480)"},
    {"--offset", 2, "X Y added to every coordinate, as the program's pen position"},
    {"--ink", 1, "colour 0..15 of the lines and points (default 15)"},
    {"--background", 1, "colour 0..15 of the canvas (default 0)"},
    {"--hotareas", 1, "also outline the hot areas in this colour"}};

constexpr Option kScriptBuild[] = {
    {"-o", 1, "the .DAT or .TST file to write", true},
    {"--unchecked", 0, "skip the linter's checks of the script (pages, values, text places)"}};
constexpr Option kPreview[] = {
    {"-o", 1, "the PNG file to write", true},
    {"--package", 1, "the folder with TV.GRS, EXTFONT1.BVF, TV.HYP and the pictures (default: the script's)"}};
constexpr Option kSheet[] = {
    {"-o", 1, "the PNG file to write", true},
    {"--package", 1, "the folder with TV.GRS, EXTFONT1.BVF, TV.HYP and the pictures (default: the script's)"},
    {"--columns", 1, "pages a row (default 3)"},
    {"--shrink", 1, "2 draws the pages at half size (default 1)"}};
constexpr Option kEval[] = {{"--a", 1, "value of register A (default 0)"},
                            {"--b", 1, "value of register B (default 0)"},
                            {"--c", 1, "value of register C (default 0)"},
                            {"--d", 1, "value of register D (default 0)"}};
constexpr Option kLint[] = {
    {"--have", 1, "a folder whose files count as files of the package (for PICTURE)"},
    {"--summary", 0, "count the course-style findings by rule"},
    {"--brief", 0, "count the warnings of each file instead of listing them"}};
constexpr Option kScrBuild[] = {
    {"-o", 1, "the TV.SCR to write", true},
    {"--dither", 0, "Floyd-Steinberg error diffusion when the colours must be reduced"}};

// name, operands, one line of help, options, operand count, handler
constexpr Command kCommands[] = {
    {"grs build", "DIR -o TV.GRS", "icon file from 32x32 icon art and the 33x33 InfoPicture",
     kOut, 1, GrsBuild},
    {"grs dump", "TV.GRS -o DIR", "icon file back to its sources", kOutDir, 1, GrsDump},
    {"bvf build", "FONT.psf[.gz]|FONT.txt -o EXTFONT1.BVF",
     "bitmap font from a console font (at the Mazovia codes) or from glyph art", kBvfBuild, 1,
     BvfBuild},
    {"bvf dump", "EXTFONT1.BVF [-o FILE]", "bitmap font as glyph art", kOutText, 1, BvfDump},
    {"cgv build", "PICTURE.cgvs -o PICTURE.CGV", "compile a vector picture source", kOut, 1,
     CgvBuild},
    {"cgv decompile", "PICTURE.CGV [-o PICTURE.cgvs]",
     "a source that compiles to the same bytes", kOutText, 1, CgvDecompile},
    {"cgv render", "PICTURE.CGV|PICTURE.cgvs -o PICTURE.png", "draw a picture into a PNG",
     kRender, 1, CgvRender},
    {"image pcx build", "PICTURE.png -o PICTURE.PCX",
     "a lesson's PCX picture (640x480, 16 colours) from a PNG", kImageBuild, 1, PcxBuild},
    {"image mnu build", "MENU.png -o TV.MNU", "menu image (640x180) from a PNG, 16 colours",
     kImageBuild, 1, MnuBuild},
    {"image mnu dump", "TV.MNU -o MENU.png", "menu image back to a PNG", kOut, 1, MnuDump},
    {"image info build", "INFO.png -o FILE", "InfoPicture (33x33) from a PNG, 16 colours",
     kImageBuild, 1, InfoBuild},
    {"image info dump", "FILE -o INFO.png",
     "InfoPicture (raw 666 bytes, info.txt or a TV.GRS) back to a PNG", kOut, 1, InfoDump},
    {"image scr build", "INTRO.png -o TV.SCR",
     "intro picture (320x200, 256 colours, 6-bit palette) from a PNG", kScrBuild, 1,
     RunScrBuild<Args>},
    {"image scr dump", "TV.SCR -o INTRO.png", "intro picture back to a palette PNG", kOut, 1,
     RunScrDump<Args>},
    {"script build", "SOURCE.dats|.tsts -o FILE.DAT|.TST", "compile a lesson or test script",
     kScriptBuild, 1, RunScriptBuild<Args>},
    {"script decompile", "FILE.DAT|.TST [-o SOURCE]", "a source that compiles to the same bytes",
     kOutText, 1, RunScriptDecompile<Args>},
    {"help build", "SOURCE.hyps -o TV.HYP", "compile the help file", kOut, 1,
     RunHelpBuild<Args>},
    {"help decompile", "TV.HYP [-o SOURCE.hyps]", "a source that compiles to the same bytes",
     kOutText, 1, RunHelpDecompile<Args>},
    {"eval", "EXPRESSION", "evaluate as a script does: value and ErrorPosition", kEval, 1,
     RunEval<Args>},
    {"lint", "PATH", "check every source under PATH (scripts, help, pictures)", kLint, 1,
     RunLint<Args>},
    {"preview", "FILE.DAT|.TST PAGE -o PAGE.png", "draw a lesson page or a test question as the program does", kPreview, 2,
     RunPreview<Args>},
    {"sheet", "FILE.DAT|.TST -o SHEET.png", "every page of a lesson or question of a test on one contact sheet",
     kSheet, 1, RunSheet<Args>},
};

void Usage(const Command& c, FILE* f) {
  std::fprintf(f, "usage: tvtool %.*s %.*s\n  %.*s\n", int(c.name.size()), c.name.data(),
               int(c.synopsis.size()), c.synopsis.data(), int(c.help.size()), c.help.data());
  for (const Option& o : c.options)
    std::fprintf(f, "  %-16.*s %.*s\n", int(o.name.size()), o.name.data(), int(o.help.size()),
                 o.help.data());
}

void List(std::string_view prefix) {
  std::printf("usage: tvtool COMMAND ... (tvtool COMMAND --help for its options)\n\n");
  for (const Command& c : kCommands) {
    if (c.name.substr(0, prefix.size()) != prefix) continue;
    std::string head = std::string(c.name) + " " + std::string(c.synopsis);
    std::printf("  %-52s %.*s\n", head.c_str(), int(c.help.size()), c.help.data());
  }
}

// How many leading words of args name the command; 0 if they do not.
size_t Matches(const Command& c, const std::vector<std::string>& args) {
  size_t words = 0, pos = 0;
  std::string_view name = c.name;
  while (pos < name.size()) {
    size_t end = name.find(' ', pos);
    if (end == std::string_view::npos) end = name.size();
    if (words >= args.size() || args[words] != name.substr(pos, end - pos)) return 0;
    ++words;
    pos = end + 1;
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" ||
      (args[0] == "help" && args.size() == 1)) {
    List("");
    return args.empty() ? kFail : 0;
  }
  const Command* cmd = nullptr;
  size_t words = 0;
  for (const Command& c : kCommands)
    if (size_t n = Matches(c, args); n > words) {
      cmd = &c;
      words = n;
    }
  if (!cmd) {
    // A first word alone ("tvtool grs --help") lists that group.
    std::string group = args[0] + " ";
    bool known = false;
    for (const Command& c : kCommands) known |= c.name.substr(0, group.size()) == group;
    if (known) {
      List(group);
      return args.size() >= 2 && (args[1] == "--help" || args[1] == "-h") ? 0 : kFail;
    }
    std::fprintf(stderr, "tvtool: unknown command '%s' (tvtool --help lists them)\n",
                 args[0].c_str());
    return kFail;
  }
  Args parsed;
  bool operandsOnly = false;  // after "--" every word is an operand
  for (size_t i = words; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (operandsOnly) {
      parsed.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      operandsOnly = true;
      continue;
    }
    if (word == "--help" || word == "-h") {
      Usage(*cmd, stdout);
      return 0;
    }
    // An option is "-x" or "--name"; "-5", "-(1+2)" or "-%A*2" is an operand (an
    // expression or a negative number).
    const bool option = word.size() > 1 && word[0] == '-' &&
                        (word[1] == '-' || std::isalpha(uint8_t(word[1])));
    if (option) {
      const Option* opt = nullptr;
      for (const Option& o : cmd->options)
        if (o.name == word) opt = &o;
      if (!opt) {
        std::fprintf(stderr, "tvtool %.*s: unknown option %s (an operand that starts with '-' "
                     "goes after --)\n", int(cmd->name.size()), cmd->name.data(), word.c_str());
        return kFail;
      }
      if (i + size_t(opt->values) >= args.size() && opt->values > 0) {
        std::fprintf(stderr, "tvtool %.*s: %s wants %d value(s)\n", int(cmd->name.size()),
                     cmd->name.data(), word.c_str(), opt->values);
        return kFail;
      }
      std::vector<std::string>& values = parsed.options[word];
      values.assign(args.begin() + ptrdiff_t(i) + 1, args.begin() + ptrdiff_t(i) + 1 + opt->values);
      i += size_t(opt->values);
      continue;
    }
    parsed.positional.push_back(word);
  }
  bool missing = false;
  for (const Option& o : cmd->options) missing |= o.required && !parsed.Has(o.name);
  if (parsed.positional.size() != cmd->positional || missing) {
    Usage(*cmd, stderr);
    return kFail;
  }
  return cmd->run(parsed);
}
