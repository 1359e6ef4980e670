// Where the cell grid goes and where input comes from. Two backends:
//   terminal  - ncursesw on the controlling terminal (UTF-8, colours, xterm mouse)
//   headless  - TVT_VIDEO=headless: the input script TVT_INPUT in, `shot FILE` and
//               TVT_SHOT write the screen as UTF-8 text
// Call order: OpenBackend() once; then any number of Present(grid) / NextEvent();
// CloseBackend() (also run on exit and on the fatal signals) restores the terminal.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "textui/cells.h"
#include "textui/event.h"

namespace textui {

enum class PaletteKind : uint8_t { Colour, BlackWhite, Monochrome };

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the grid (with the cursor at (cx, cy) when cx >= 0).
  virtual void Present(const Grid& g, int cx, int cy) = 0;
  // Waits for the next event. A headless run whose script is used up ends the process
  // with status 3 here.
  virtual Event NextEvent() = 0;
  // A tone of `hz` for `ms` milliseconds (a terminal can only ring its bell).
  virtual void Tone(unsigned hz, unsigned ms) = 0;
  // Whether the screen can show the PC's characters through UTF-8.
  virtual bool Unicode() const = 0;
  virtual PaletteKind Palette() const = 0;
  virtual void Close() = 0;
  void SetCharset(const Charset& cs) { charset_ = cs; }
  const Charset& charset() const { return charset_; }

 protected:
  Charset charset_ = MakeCharset(nullptr);
};

// The backend chosen by TVT_VIDEO (`headless`, anything else the terminal).
Backend& OpenBackend();
// The open backend; aborts if none is open.
Backend& TheBackend();
void CloseBackend();
// Tests install their own backend (not owned).
void SetBackendForTest(Backend* b);

std::unique_ptr<Backend> MakeTerminalBackend();
std::unique_ptr<Backend> MakeHeadlessBackend();

}  // namespace textui
