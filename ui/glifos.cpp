#include "ui/glifos.h"

namespace korv {
namespace {

constexpr int Lado = 16;

forms::Bitmap Fundo() { return forms::Bitmap(Lado, Lado, forms::clBtnFace); }

// A line two pixels thick, so the small marks read at a glance.
void LinhaGrossa(forms::Bitmap& b, int x0, int y0, int x1, int y1, forms::Color cor) {
  b.DrawLine(x0, y0, x1, y1, cor);
  b.DrawLine(x0, y0 + 1, x1, y1 + 1, cor);
}

}  // namespace

forms::Bitmap GlifoOk() {
  forms::Bitmap b = Fundo();
  const forms::Color verde{0x00, 0x90, 0x00};
  LinhaGrossa(b, 2, 8, 6, 12, verde);
  LinhaGrossa(b, 6, 12, 13, 3, verde);
  return b;
}

forms::Bitmap GlifoCancela() {
  forms::Bitmap b = Fundo();
  const forms::Color vermelho{0xC0, 0x00, 0x00};
  LinhaGrossa(b, 3, 3, 12, 12, vermelho);
  LinhaGrossa(b, 12, 3, 3, 12, vermelho);
  return b;
}

forms::Bitmap GlifoSalvar() {
  forms::Bitmap b = Fundo();
  b.FillRect({1, 1, 15, 15}, forms::clNavy);
  b.FillRect({4, 1, 12, 6}, forms::clSilver);   // the shutter
  b.FillRect({9, 2, 11, 5}, forms::clNavy);
  b.FillRect({3, 9, 13, 15}, forms::clWhite);   // the label
  b.DrawLine(4, 11, 11, 11, forms::clGray);
  b.DrawLine(4, 13, 11, 13, forms::clGray);
  return b;
}

forms::Bitmap GlifoEditor() {
  forms::Bitmap b = Fundo();
  b.DrawLine(1, 14, 14, 14, forms::clGray);  // the text being edited
  const forms::Color amarelo{0xE0, 0xB0, 0x00};
  for (int d = 0; d < 3; ++d) b.DrawLine(4 + d, 11, 12 + d, 3, amarelo);
  b.DrawLine(3, 12, 5, 12, forms::clBlack);  // the point
  b.FillRect({12, 1, 15, 4}, forms::clMaroon);  // the eraser
  return b;
}

forms::Bitmap GlifoCalcular() {
  forms::Bitmap b = Fundo();
  b.FillRect({2, 1, 14, 15}, forms::clGray);
  b.FrameRect({2, 1, 14, 15}, forms::clBlack);
  b.FillRect({4, 3, 12, 6}, forms::clLime);  // the display
  for (int linha = 0; linha < 3; ++linha) {
    for (int coluna = 0; coluna < 3; ++coluna) {
      const int x = 4 + coluna * 3;
      const int y = 7 + linha * 2 + linha;
      b.FillRect({x, y, x + 2, y + 2}, forms::clWhite);
    }
  }
  return b;
}

}  // namespace korv
