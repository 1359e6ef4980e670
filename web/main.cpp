// The page's program: TVTUTOR with its companions in one process. The page's address
// gives the switches and settings: `?Q` and `?E` (or `?QE`, `?Q&E`) pass /Q and /E, and a
// parameter TVT_NAME=value sets that setting (for example TVT_SEED=1 or TVT_AUDIO=0).
//
// The file system (preloaded from the package) is the current directory /tvt. The
// companions are there as files of their names, as on Linux, so PATRUN's renames of
// PATTERN2.DLL decide whether the card can be started. Printing: the printer's bytes go
// to the device /dev/printer, and each hardcopy is offered as a file to download (the
// printer's file PRINTER.PRN); a type-7 hardcopy's picture PRTSCnnn.PNG is offered by the
// built-in `download`, named as the print-screen command.
#include <emscripten.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "patrun/patrun.h"
#include "pcxshow/show.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "testcard/testcard.h"
#include "tvtutor/shell/tvtutor.h"
#include "web/query.h"

extern "C" {
// web/library.js
char* tvt_page_query();
void tvt_page_attach();
void tvt_make_printer(const char* path, const char* downloadName);
void tvt_offer_download(const char* name, const uint8_t* bytes, int size);
}

namespace {

int Pattern(int argc, char** argv) { testcard::PatternMain(argc, argv); }

// `download NAME...`: offers each file of the current directory as a download.
int Download(int argc, char** argv) {
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<uint8_t> bytes;
    if (!platform::ReadDosFile(argv[i], bytes)) {
      std::fprintf(stderr, "download: %s: no such file\n", argv[i]);
      status = 1;
      continue;
    }
    tvt_offer_download(argv[i], bytes.data(), static_cast<int>(bytes.size()));
  }
  return status;
}

}  // namespace

int main() {
  platform::RegisterProgram("PATRUN", patrun::PatrunMain);
  platform::RegisterProgram(patrun::kInstalledName, Pattern);
  platform::RegisterProgram(patrun::kRunName, Pattern);
  platform::RegisterProgram("PCXSHOW", pcxshow::ShowMain);
  platform::RegisterBuiltin("download", Download);

  char* query = tvt_page_query();
  const web::PageArguments page = web::FromQuery(query ? query : "");
  std::free(query);
  std::vector<std::string> args = {"TVTUTOR"};
  args.insert(args.end(), page.switches.begin(), page.switches.end());
  for (const auto& [name, value] : page.settings) setenv(name.c_str(), value.c_str(), 1);

  tvt_make_printer("/dev/printer", "PRINTER.PRN");
  setenv("TVT_PRINTER", "file:/dev/printer", 0);
  setenv("TVT_PRINTSCREEN", "download", 0);
  if (chdir("/tvt") != 0) std::fprintf(stderr, "TVTUTOR: the package's files are missing\n");
  tvt_page_attach();

  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  tvt::TvtutorMain(static_cast<int>(args.size()), argv.data());
}
