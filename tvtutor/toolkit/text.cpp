#include "tvtutor/toolkit/text.h"

#include "platform/graph.h"

namespace tvt {

namespace {
TextState g_text;

// The marks, relative to the top-left corner (x, y) of the character cell.
enum MarkKind : uint8_t { NoMark, Ogonek, SmallAcute, CapitalAcute, SmallZAcute,
                          CapitalZAcute, SmallDot, CapitalDot, SmallStroke, CapitalStroke };

struct PolishGlyph { unsigned char byte; char base; MarkKind mark; };
constexpr PolishGlyph kPolishGlyphs[] = {
    {0x86, 'a', Ogonek},       {0x91, 'e', Ogonek},       {0x8F, 'A', Ogonek},
    {0x90, 'E', Ogonek},       {0x8D, 'c', SmallAcute},   {0xA4, 'n', SmallAcute},
    {0xA2, 'o', SmallAcute},   {0x9E, 's', SmallAcute},   {0x95, 'C', CapitalAcute},
    {0xA5, 'N', CapitalAcute}, {0xA3, 'O', CapitalAcute}, {0x98, 'S', CapitalAcute},
    {0xA6, 'z', SmallZAcute},  {0xA0, 'Z', CapitalZAcute}, {0xA7, 'z', SmallDot},
    {0xA1, 'Z', CapitalDot},   {0x92, 'l', SmallStroke},  {0x9C, 'L', CapitalStroke},
};
static_assert(sizeof(kPolishGlyphs) / sizeof(kPolishGlyphs[0]) == 18);

}  // namespace

KeepTextState::KeepTextState(bool program) {
  const gfx::GraphState& g = gfx::State();
  polish_ = g_text.PolishLetters;
  font_ = uint8_t(g.font);
  direction_ = uint8_t(g.direction);
  hJustify_ = uint8_t(g.hJustify);
  vJustify_ = uint8_t(g.vJustify);
  charSize_ = g.charSize;
  userMulX_ = g.userMulX;
  userDivX_ = g.userDivX;
  userMulY_ = g.userMulY;
  userDivY_ = g.userDivY;
  if (program) g_text.PolishLetters = true;
}

KeepTextState::~KeepTextState() {
  g_text.PolishLetters = polish_;
  gfx::SetTextStyle(gfx::Font(font_), gfx::TextDir(direction_), charSize_);
  gfx::SetTextJustify(gfx::HJustify(hJustify_), gfx::VJustify(vJustify_));
  gfx::GraphState& g = gfx::State();
  g.userMulX = userMulX_;
  g.userDivX = userDivX_;
  g.userMulY = userMulY_;
  g.userDivY = userDivY_;
}

namespace {

const PolishGlyph* FindPolish(unsigned char c) {
  if (c < 0x80) return nullptr;
  for (const PolishGlyph& g : kPolishGlyphs)
    if (g.byte == c) return &g;
  return nullptr;
}

void Pixels(int x, int y, int colour, std::initializer_list<std::pair<int, int>> offsets) {
  for (auto [dx, dy] : offsets) gfx::PutPixel(x + dx, y + dy, colour);
}

void DrawMark(MarkKind mark, int x, int y, int colour) {
  switch (mark) {
    case Ogonek: Pixels(x, y, colour, {{5, 7}, {5, 8}, {6, 8}}); break;
    case SmallAcute: Pixels(x, y, colour, {{3, 0}, {4, 0}, {4, -1}, {5, -1}}); break;
    case CapitalAcute: Pixels(x, y, colour, {{3, -1}, {4, -1}, {4, -2}, {5, -2}}); break;
    case SmallZAcute: Pixels(x, y, colour, {{2, 0}, {3, 0}, {3, -1}, {4, -1}}); break;
    case CapitalZAcute: Pixels(x, y, colour, {{2, -1}, {3, -1}, {3, -2}, {4, -2}}); break;
    case SmallDot:
      gfx::Line(x + 2, y, x + 3, y);
      gfx::Line(x + 2, y - 1, x + 3, y - 1);
      break;
    case CapitalDot:
      gfx::Line(x + 3, y - 2, x + 4, y - 2);
      gfx::Line(x + 3, y - 3, x + 4, y - 3);
      break;
    case SmallStroke: gfx::Line(x + 2, y + 4, x + 5, y + 1); break;
    case CapitalStroke:
      gfx::Line(x, y + 4, x + 3, y + 1);
      gfx::Line(x, y + 5, x + 3, y + 2);
      break;
    case NoMark: break;
  }
}
}  // namespace

TextState& Text() { return g_text; }
void ResetText() { g_text = TextState{}; }

void PolishOutText(std::string_view text) {
  const int colour = gfx::GetColour();
  for (char ch : text) {
    const int x = gfx::GetX(), y = gfx::GetY();
    char drawn = ch;
    if (const PolishGlyph* g = FindPolish(static_cast<unsigned char>(ch))) {
      DrawMark(g->mark, x, y, colour);
      drawn = g->base;
    }
    gfx::MoveTo(x, y);
    gfx::OutText(std::string_view(&drawn, 1));
  }
}

void PolishOutTextXY(int16_t x, int16_t y, std::string_view text) {
  const int oldX = gfx::GetX(), oldY = gfx::GetY();
  gfx::MoveTo(x, y);
  PolishOutText(text);
  gfx::MoveTo(oldX, oldY);
}

void WriteText(std::string_view text) {
  if (g_text.PolishLetters)
    PolishOutText(text);
  else
    gfx::OutText(text);
}

void WriteTextXY(int16_t x, int16_t y, std::string_view text) {
  if (g_text.PolishLetters)
    PolishOutTextXY(x, y, text);
  else
    gfx::OutTextXY(x, y, text);
}

}  // namespace tvt
