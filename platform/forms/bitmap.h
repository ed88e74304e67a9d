// Bitmap: a picture the program draws itself (the splash, the about box, the
// glyphs of buttons): a buffer of RGBA pixels and, over it, texts that the back
// end draws with the font given. Drawing clips to the bitmap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace korv::forms {

class Bitmap {
 public:
  struct TextItem {
    int X = 0;
    int Y = 0;
    std::string Text;
    FontSpec Font;
    friend bool operator==(const TextItem&, const TextItem&) = default;
  };

  Bitmap() = default;
  Bitmap(int width, int height, forms::Color fill = clWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // 0xAARRGGBB; a new bitmap is opaque.
  std::uint32_t PixelRgba(int x, int y) const;
  forms::Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, forms::Color color);
  void FillRect(const Rect& rect, forms::Color color);
  void FrameRect(const Rect& rect, forms::Color color);
  void DrawLine(int x0, int y0, int x1, int y1, forms::Color color);
  void FillEllipse(const Rect& bounds, forms::Color color);
  void TextOut(int x, int y, std::string text, const FontSpec& font);

  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }  // row by row
  const std::vector<TextItem>& Texts() const { return texts_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<TextItem> texts_;
};

}  // namespace korv::forms
