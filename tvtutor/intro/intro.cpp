#include "tvtutor/intro/intro.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "tvtutor/toolkit/random.h"
#include "tvtutor/toolkit/bitmap_font.h"

namespace tvt {

namespace {
constexpr int kWidth = 320;

// Phase lengths in 18.2 Hz ticks.
constexpr uint32_t kSparkleTicks = 100;  // about 5.5 s, shortened by a key
constexpr uint32_t kFadeTicks = 22;      // about 1.2 s
constexpr uint32_t kPauseTicks = 120;    // about 6.6 s, shortened by a key

void Plot(int x, int y, uint8_t colour) {
  platform::Screen& s = platform::TheScreen();
  const long at = static_cast<long>(y) * kWidth + x;
  if (x >= 0 && x < kWidth && at >= 0 && static_cast<size_t>(at) < s.pixels.size()) s.pixels[at] = colour;
}

// One 2x2 block of the sparkle rectangle (100,27)-(209,94).
void Block(uint8_t colour) {
  const int a = Random(55), b = Random(34);
  const int x = 100 + 2 * a, y = 27 + 2 * b;
  Plot(x, y, colour);
  Plot(x + 1, y, colour);
  Plot(x, y + 1, colour);
  Plot(x + 1, y + 1, colour);
}

bool Elapsed(uint32_t start, uint32_t ticks) { return platform::TickCount() - start > ticks; }

void DiscardKeys() {
  while (platform::KeyPressed()) platform::ReadKey();
}

struct Stroke { int x1, y1, x2, y2; };
// The letters "TV": the T's bar and stem, the V's two strokes, each four or five lines wide.
constexpr Stroke kLetters[] = {
    {114, 40, 144, 40}, {114, 41, 144, 41}, {114, 42, 144, 42}, {114, 39, 144, 39},
    {127, 43, 127, 80}, {128, 43, 128, 80}, {129, 43, 129, 80}, {130, 43, 130, 80},
    {131, 43, 131, 80},
    {153, 39, 173, 80}, {154, 39, 174, 80}, {155, 39, 175, 80}, {156, 39, 176, 80},
    {193, 39, 173, 80}, {194, 39, 174, 80}, {195, 39, 175, 80}, {196, 39, 176, 80},
};
}  // namespace

void DecodeIntroPicture(std::span<const uint8_t> file, IntroPicture& out) {
  out = IntroPicture{};
  const size_t pal = std::min(file.size(), kIntroPaletteBytes);
  std::copy_n(file.begin(), pal, out.palette.begin());
  if (file.size() > kIntroPaletteBytes) {
    const size_t n = std::min(file.size() - kIntroPaletteBytes, kIntroPictureBytes);
    std::copy_n(file.begin() + kIntroPaletteBytes, n, out.pixels.begin());
  }
}

void IntroLine(int x1, int y1, int x2, int y2, uint8_t colour) {
  const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  if (n == 0) return;
  const double sx = static_cast<double>(x2 - x1) / n, sy = static_cast<double>(y2 - y1) / n;
  double x = x1, y = y1;
  for (int i = 0; i < n; ++i) {
    Plot(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), colour);
    x += sx;
    y += sy;
  }
}

void ShowIntro() {
  std::vector<uint8_t> file;
  if (!platform::ReadDosFile("TV.SCR", file, kIntroPaletteBytes + kIntroPictureBytes)) return;
  auto pic = std::make_unique<IntroPicture>();
  DecodeIntroPicture(file, *pic);

  if (!platform::EnterGraphics(platform::VideoMode::Mcga320x200x256)) return;
  platform::SetDisplay(false);
  platform::Screen& s = platform::TheScreen();
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 3; ++c) s.dac[i][c] = static_cast<uint8_t>(pic->palette[3 * i + c] & 63);
  std::copy(pic->pixels.begin(), pic->pixels.end(), s.pixels.begin());
  DrawBitmapText13(152, 131, 255, "Brightvale");
  platform::SetDisplay(true);

  // Sparkles in the colours 1..254 in turn, until a key or 100 ticks.
  uint8_t colour = 0;
  uint32_t start = platform::TickCount();
  while (!platform::KeyPressed() && !Elapsed(start, kSparkleTicks)) {
    colour = static_cast<uint8_t>(colour % 254 + 1);
    Block(colour);
    platform::Delay(1);  // a thousand sparkles a second instead of a core kept busy
  }
  DiscardKeys();

  // They fade: blocks go black for 22 ticks, keys or not.
  start = platform::TickCount();
  while (!Elapsed(start, kFadeTicks)) {
    Block(0);
    platform::Delay(1);
  }

  for (int i = 1; i <= 68; ++i) IntroLine(100, 26 + i, 210, 26 + i, static_cast<uint8_t>(2 * i));
  for (const Stroke& k : kLetters) IntroLine(k.x1, k.y1, k.x2, k.y2, 255);

  start = platform::TickCount();
  while (!platform::KeyPressed() && !Elapsed(start, kPauseTicks)) platform::Delay(10);
  DiscardKeys();
}

}  // namespace tvt
