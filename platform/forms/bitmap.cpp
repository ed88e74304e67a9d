/*
 * Keeps a picture as opaque pixels plus a separate list of texts. Lines, frames, rectangles and
 * ellipses all end in SetPixel, whose bounds test does the clipping, so shapes may reach past the
 * edges. Texts are only queued, in call order, so a fill made after TextOut leaves them in place.
 */
#include "platform/forms/bitmap.h"

#include <algorithm>
#include <cstdlib>

namespace korv::forms {
namespace {

std::uint32_t Opaque(Color color) { return 0xFF000000u | color.Rgb(); }

}  // namespace

// Negative sizes become 0. The pixel count reads width_ and height_, so both must stay declared
// before pixels_.
Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Opaque(fill)) {}

// Outside the bitmap the result is 0, alpha included, which no stored pixel can equal because
// Opaque sets the alpha to FF.
std::uint32_t Bitmap::PixelRgba(int x, int y) const {
  if (!Inside(x, y)) return 0;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Bitmap::Pixel(int x, int y) const { return Color::FromRgb(PixelRgba(x, y)); }

void Bitmap::SetPixel(int x, int y, Color color) {
  if (!Inside(x, y)) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
      Opaque(color);
}

void Bitmap::FillRect(const Rect& rect, Color color) {
  for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, height_); ++y) {
    for (int x = std::max(rect.Left, 0); x < std::min(rect.Right, width_); ++x)
      SetPixel(x, y, color);
  }
}

void Bitmap::FrameRect(const Rect& rect, Color color) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  // Right and Bottom are exclusive: Left 2 and Right 5 frame columns 2 to 4.
  DrawLine(rect.Left, rect.Top, rect.Right - 1, rect.Top, color);
  DrawLine(rect.Left, rect.Bottom - 1, rect.Right - 1, rect.Bottom - 1, color);
  DrawLine(rect.Left, rect.Top, rect.Left, rect.Bottom - 1, color);
  DrawLine(rect.Right - 1, rect.Top, rect.Right - 1, rect.Bottom - 1, color);
}

void Bitmap::DrawLine(int x0, int y0, int x1, int y1, Color color) {
  // Bresenham's line, both end points included.
  int dx = std::abs(x1 - x0);
  int dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1;
  int sy = y0 < y1 ? 1 : -1;
  // From (0,0) to (3,1) the error starts at 3 - 1 = 2, and the pixels set are (0,0), (1,0), (2,1),
  // (3,1).
  int error = dx + dy;
  while (true) {
    SetPixel(x0, y0, color);
    if (x0 == x1 && y0 == y1) return;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void Bitmap::FillEllipse(const Rect& bounds, Color color) {
  double rx = bounds.Width() / 2.0;
  double ry = bounds.Height() / 2.0;
  if (rx <= 0 || ry <= 0) return;
  double cx = bounds.Left + rx;
  double cy = bounds.Top + ry;
  for (int y = bounds.Top; y < bounds.Bottom; ++y) {
    for (int x = bounds.Left; x < bounds.Right; ++x) {
      // Tests the pixel's centre, hence the 0.5; a 2 by 2 box gives 0.25 + 0.25 everywhere and
      // fills completely.
      double nx = (x + 0.5 - cx) / rx;
      double ny = (y + 0.5 - cy) / ry;
      if (nx * nx + ny * ny <= 1.0) SetPixel(x, y, color);
    }
  }
}

void Bitmap::TextOut(int x, int y, std::string text, const FontSpec& font) {
  texts_.push_back(TextItem{x, y, std::move(text), font});
}

}  // namespace korv::forms
