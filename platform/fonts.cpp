// Look-ups into the generated font tables (see fonts.h).
#include "platform/fonts.h"

namespace fonts {

const StrokeGlyph* FindGlyph(const StrokeFont& font, uint8_t code) {
  const int i = code - font.firstCode;
  if (i < 0 || i >= font.glyphCount) return nullptr;
  return &font.glyphs[i];
}

}  // namespace fonts
