// EXTFONT1.BVF: any bytes are decoded; a sound file is drawn as text.
#include <cstddef>
#include <cstdint>

#include "platform/screen.h"
#include "tvtutor/toolkit/bitmap_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (platform::SetScreenMode(platform::VideoMode::Vga640x480x16), true);
  (void)ready;
  tvt::BitmapFont& f = tvt::Font();
  if (tvt::DecodeBitmapFont({data, size}, f)) {
    f.FontLoaded = true;
    tvt::DrawBitmapText(600, 470, 15, "AB\x86\x92 z");
    tvt::DrawBitmapText(0, 0, 15, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ");
  }
  uint8_t out[tvt::kGlyphBytes];
  tvt::UnpackGlyph({data, size}, size % (tvt::kGlyphBytes + 1), out);
  return 0;
}
