// Circles, arcs, ellipses, pie slices and flood fill.
//
// Every curve is built from one quadrant of midpoint-ellipse points mirrored into the
// other three, so a circle, an arc of the same radius and the outline of a filled ellipse
// all put their pixels on the same places: an arc drawn over a circle covers it exactly,
// which the flood fills of the test card rely on.
#include <cmath>
#include <utility>
#include <vector>

#include "platform/graph_internal.h"

namespace gfx {

namespace {

using detail::Clip;

struct Pt {
  int x, y;
};

// First-quadrant points of the ellipse with radii a, b (x right, y up), an 8-connected
// run from (0, b) to (a, 0).
std::vector<Pt> QuadrantPoints(int a, int b) {
  std::vector<Pt> pts;
  if (a <= 0 || b <= 0) {
    for (int y = std::max(b, 0); y >= 0; --y) pts.push_back({0, y});
    for (int x = 1; x <= a; ++x) pts.push_back({x, 0});
    return pts;
  }
  const double a2 = static_cast<double>(a) * a, b2 = static_cast<double>(b) * b;
  int x = 0, y = b;
  double d = b2 - a2 * b + 0.25 * a2;
  while (b2 * x < a2 * y) {
    pts.push_back({x, y});
    if (d < 0) {
      d += b2 * (2.0 * x + 3);
    } else {
      d += b2 * (2.0 * x + 3) + a2 * (2 - 2.0 * y);
      --y;
    }
    ++x;
  }
  d = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
  while (y >= 0) {
    pts.push_back({x, y});
    if (d > 0) {
      d += a2 * (3 - 2.0 * y);
    } else {
      d += b2 * (2.0 * x + 2) + a2 * (3 - 2.0 * y);
      ++x;
    }
    --y;
  }
  return pts;
}

// Angles in degrees counter-clockwise from 3 o'clock. A span of 360 or more is a full
// turn; otherwise the arc runs from start counter-clockwise to end.
struct AngleRange {
  double start = 0, span = 360;
  bool full = true;
  double tolerance = 0;  // degrees an end may be passed by

  bool Contains(double deg) const {
    if (full) return true;
    double d = std::fmod(deg - start, 360.0);
    if (d < 0) d += 360;
    return d <= span + tolerance || d >= 360 - tolerance;
  }
};

// `slack` is how far, in pixels along the curve, an end may reach past its exact angle.
AngleRange MakeRange(int startAngle, int endAngle, int radius, double slack) {
  AngleRange r;
  const long long diff = static_cast<long long>(endAngle) - startAngle;
  if (diff >= 360 || diff <= -360) return r;
  r.full = false;
  r.start = ((startAngle % 360) + 360) % 360;
  r.span = static_cast<double>(((diff % 360) + 360) % 360);
  if (r.span == 0 && diff != 0) r.full = true;
  r.tolerance = slack * 57.29577951308232 / std::max(radius, 1);
  return r;
}

// An arc reaches up to a pixel past its ends, so that it meets a line drawn to (or next
// to) its end point without a gap a flood fill could pass: the test card closes its
// segments with a chord one row beyond the arc's ends. A pie slice has its own radii and
// keeps to half a pixel.
constexpr double kArcSlack = 1.0;
constexpr double kPieSlack = 0.5;

// The angle of a point on an ellipse, as the parameter t of (a cos t, b sin t).
double ParamAngle(int dx, int dy, int a, int b) {
  if (dx == 0 && dy == 0) return 0;
  double t = std::atan2(static_cast<double>(dy) * std::max(a, 1),
                        static_cast<double>(dx) * std::max(b, 1)) * 57.29577951308232;
  return t < 0 ? t + 360 : t;
}

void PlotCurvePoint(platform::Screen& s, const Clip& c, int x, int y, uint8_t colour,
                    bool thick) {
  detail::Plot(s, c, x, y, colour);
  if (thick) {
    detail::Plot(s, c, x - 1, y, colour);
    detail::Plot(s, c, x + 1, y, colour);
    detail::Plot(s, c, x, y - 1, colour);
    detail::Plot(s, c, x, y + 1, colour);
  }
}

// The outline of an ellipse (or part of it) in the drawing colour; cx, cy absolute.
void DrawEllipseArc(int cx, int cy, const AngleRange& range, int a, int b) {
  const GraphState& g = State();
  platform::Screen& s = platform::TheScreen();
  const Clip c = detail::CurrentClip();
  const bool thick = g.thickness == ThickWidth;
  for (const Pt& p : QuadrantPoints(a, b)) {
    const Pt mirrored[4] = {{p.x, p.y}, {-p.x, p.y}, {-p.x, -p.y}, {p.x, -p.y}};
    for (int q = 0; q < 4; ++q) {
      const Pt m = mirrored[q];
      // Points on an axis appear in two quadrants; draw them once.
      if ((q == 1 || q == 2) && m.x == 0) continue;
      if ((q == 2 || q == 3) && m.y == 0) continue;
      if (!range.Contains(ParamAngle(m.x, m.y, a, b))) continue;
      PlotCurvePoint(s, c, cx + m.x, cy - m.y, g.colour, thick);
    }
  }
}

// Half widths of the ellipse's rows: ext[dy] for dy = 0..b.
std::vector<int> RowExtents(int a, int b) {
  std::vector<int> ext(static_cast<size_t>(std::max(b, 0)) + 1, 0);
  for (const Pt& p : QuadrantPoints(a, b)) ext[p.y] = std::max(ext[p.y], p.x);
  return ext;
}

int Radius(int r) { return std::clamp(r, 0, 32767); }

}  // namespace

void Circle(int x, int y, int radius) {
  const Viewport& v = State().view;
  const int r = Radius(radius);
  DrawEllipseArc(v.x1 + detail::Clamp16(x), v.y1 + detail::Clamp16(y), AngleRange{}, r, r);
}

void Arc(int x, int y, int startAngle, int endAngle, int radius) {
  Ellipse(x, y, startAngle, endAngle, radius, radius);
}

void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
  const Viewport& v = State().view;
  const int a = Radius(xRadius), b = Radius(yRadius);
  DrawEllipseArc(v.x1 + detail::Clamp16(x), v.y1 + detail::Clamp16(y),
                 MakeRange(startAngle, endAngle, std::max(a, b), kArcSlack), a, b);
}

void FillEllipse(int x, int y, int xRadius, int yRadius) {
  const Viewport& v = State().view;
  const int cx = v.x1 + detail::Clamp16(x), cy = v.y1 + detail::Clamp16(y);
  const int a = Radius(xRadius), b = Radius(yRadius);
  platform::Screen& s = platform::TheScreen();
  const Clip c = detail::CurrentClip();
  const std::vector<int> ext = RowExtents(a, b);
  for (int dy = -b; dy <= b; ++dy) {
    const int e = ext[static_cast<size_t>(std::abs(dy))];
    detail::FillSpan(s, c, cx - e, cx + e, cy + dy);
  }
  DrawEllipseArc(cx, cy, AngleRange{}, a, b);
}

void PieSlice(int x, int y, int startAngle, int endAngle, int radius) {
  GraphState& g = State();
  const int cx = g.view.x1 + detail::Clamp16(x), cy = g.view.y1 + detail::Clamp16(y);
  const int r = Radius(radius);
  const AngleRange range = MakeRange(startAngle, endAngle, r, kPieSlack);
  platform::Screen& s = platform::TheScreen();
  const Clip c = detail::CurrentClip();
  const std::vector<int> ext = RowExtents(r, r);
  for (int dy = -r; dy <= r; ++dy) {
    const int py = cy + dy;
    if (py < c.y1 || py > c.y2) continue;
    const int e = ext[static_cast<size_t>(std::abs(dy))];
    for (int dx = std::max(-e, c.x1 - cx); dx <= std::min(e, c.x2 - cx); ++dx)
      if (range.Contains(ParamAngle(dx, -dy, r, r)))
        s.pixels[static_cast<size_t>(py) * s.width + cx + dx] = detail::FillColourAt(g, cx + dx, py);
  }
  DrawEllipseArc(cx, cy, range, r, r);
  if (range.full) return;
  // The two radii to the arc's ends, drawn solid.
  const uint16_t pattern = g.linePattern;
  g.linePattern = 0xFFFF;
  const int vx = detail::Clamp16(x), vy = detail::Clamp16(y);
  for (int angle : {startAngle, endAngle}) {
    const double t = (angle % 360) * 0.017453292519943295;
    Line(vx, vy, vx + static_cast<int>(std::lround(r * std::cos(t))),
         vy - static_cast<int>(std::lround(r * std::sin(t))));
  }
  g.linePattern = pattern;
}

void FloodFill(int x, int y, int border) {
  const GraphState& g = State();
  platform::Screen& s = platform::TheScreen();
  const Clip c = detail::CurrentClip();
  const int sx = g.view.x1 + detail::Clamp16(x), sy = g.view.y1 + detail::Clamp16(y);
  if (!c.Contains(sx, sy)) return;
  const uint8_t edge = static_cast<uint8_t>(border & MaxColour());
  const int w = c.x2 - c.x1 + 1, h = c.y2 - c.y1 + 1;
  // Pixels already filled are remembered apart from their colour: the fill colour may be
  // anything, the border colour included.
  std::vector<uint8_t> done(static_cast<size_t>(w) * h, 0);
  auto fillable = [&](int px, int py) {
    return !done[static_cast<size_t>(py - c.y1) * w + (px - c.x1)] &&
           s.pixels[static_cast<size_t>(py) * s.width + px] != edge;
  };
  std::vector<Pt> stack{{sx, sy}};
  while (!stack.empty()) {
    const Pt p = stack.back();
    stack.pop_back();
    if (!fillable(p.x, p.y)) continue;
    int l = p.x, r = p.x;
    while (l > c.x1 && fillable(l - 1, p.y)) --l;
    while (r < c.x2 && fillable(r + 1, p.y)) ++r;
    std::fill_n(&done[static_cast<size_t>(p.y - c.y1) * w + (l - c.x1)], r - l + 1, uint8_t{1});
    detail::FillSpan(s, c, l, r, p.y);
    for (int ny : {p.y - 1, p.y + 1}) {
      if (ny < c.y1 || ny > c.y2) continue;
      for (int i = l; i <= r; ++i) {
        if (!fillable(i, ny)) continue;
        stack.push_back({i, ny});
        while (i < r && fillable(i + 1, ny)) ++i;
      }
    }
  }
}

}  // namespace gfx
