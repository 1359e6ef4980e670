// PCXSHOW picture-file LAUNCHWORD: shows one PCX picture full-screen in the mode that
// matches it, waits for a key and ends with exit code 0 (also after an error, which is
// reported on the text screen). Without the launch word in second place it does nothing.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "pcxshow/pcx.h"
#include "pcxshow/show.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

// The name as given, cut to 80 characters (UTF-8 sequences are kept whole).
std::string ShortName(std::string_view name) {
  size_t chars = 0, i = 0;
  while (i < name.size() && chars < 80) {
    ++i;
    while (i < name.size() && (static_cast<uint8_t>(name[i]) & 0xC0) == 0x80) ++i;
    ++chars;
  }
  return std::string(name.substr(0, i));
}

[[noreturn]] void Fail(const std::string& message) {
  platform::LeaveGraphics();
  std::printf("ERROR\n%s\n", message.c_str());
  platform::Exit(0);
}

enum class Load { Ok, CannotOpen, ReadError, CloseError };

Load LoadFile(const std::string& name, std::vector<uint8_t>& out) {
  const std::string path = platform::FindDosFile(name).value_or(name);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Load::CannotOpen;
  uint8_t buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  const bool failed = std::ferror(f);
  if (std::fclose(f) != 0 && !failed) return Load::CloseError;
  return failed ? Load::ReadError : Load::Ok;
}

}  // namespace

int pcxshow::ShowMain(int argc, char** argv) {
  platform::Start(argc, argv, "PCXSHOW");
  if (argc != 3 || std::string_view(argv[2]) != TVT_LAUNCH_WORD) platform::Exit(0);

  const std::string name = ShortName(argv[1]);
  std::vector<uint8_t> bytes;
  switch (LoadFile(argv[1], bytes)) {
    case Load::CannotOpen: Fail("Can't open file - " + name);
    case Load::ReadError: Fail("Error reading file - " + name);
    case Load::CloseError: Fail("Error closing file - " + name + " - disk may be full");
    case Load::Ok: break;
  }
  pcx::Picture pic;
  switch (pcx::ReadPicture(bytes, pic)) {
    case pcx::Status::ReadError: Fail("Error reading file - " + name);
    case pcx::Status::NotPcx: Fail("This is not a valid PCX image file.");
    case pcx::Status::WrongFormat:
      Fail("PCX file is in wrong format - It must be a CGA, EGA, VGA, or MCGA image");
    case pcx::Status::Ok: break;
  }
  if (!platform::EnterGraphics(pic.mode)) Fail("Can't open the display");
  // The picture is built with the display off and appears complete.
  platform::SetDisplay(false);
  pcx::DrawPicture(bytes, pic, platform::TheScreen());
  platform::SetDisplay(true);

  while (platform::KeyPressed()) platform::ReadKey();
  platform::ReadKey();
  while (platform::KeyPressed()) platform::ReadKey();
  platform::Exit(0);
}
