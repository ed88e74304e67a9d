#include "ui/glifos.h"

#include "ui/aparencia.h"

namespace korv {
namespace {

constexpr int Lado = 16;

// A line two pixels thick, so the small marks read at a glance.
void LinhaGrossa(forms::Bitmap& b, int x0, int y0, int x1, int y1, forms::Color cor) {
  b.DrawLine(x0, y0, x1, y1, cor);
  b.DrawLine(x0, y0 + 1, x1, y1 + 1, cor);
}

// A small table with a heading row: the results grid.
void Tabela(forms::Bitmap& b, forms::Color cor) {
  b.FillRect({2, 3, 14, 13}, forms::clWhite);
  b.FillRect({2, 3, 14, 6}, ui::CorFixa);
  b.FrameRect({2, 3, 14, 13}, cor);
  b.DrawLine(2, 6, 13, 6, cor);
  b.DrawLine(6, 3, 6, 12, cor);
}

// An arrow pointing left (back) or right (forward) on row y.
void Seta(forms::Bitmap& b, int y, bool esquerda, forms::Color cor) {
  b.DrawLine(3, y, 12, y, cor);
  const int ponta = esquerda ? 3 : 12;
  const int passo = esquerda ? 1 : -1;
  for (int d = 1; d <= 3; ++d) {
    b.SetPixel(ponta + passo * d, y - d, cor);
    b.SetPixel(ponta + passo * d, y + d, cor);
  }
}

}  // namespace

forms::Bitmap DesenhaGlifo(Glifo qual) {
  // The face colour stands for a transparent ground.
  forms::Bitmap b(Lado, Lado, forms::clBtnFace);
  switch (qual) {
    case Glifo::Ok: {  // a green tick
      const forms::Color verde{0x00, 0x90, 0x00};
      LinhaGrossa(b, 2, 8, 6, 12, verde);
      LinhaGrossa(b, 6, 12, 13, 3, verde);
      break;
    }
    case Glifo::Cancela: {  // a red cross
      const forms::Color vermelho{0xC0, 0x00, 0x00};
      LinhaGrossa(b, 3, 3, 12, 12, vermelho);
      LinhaGrossa(b, 12, 3, 3, 12, vermelho);
      break;
    }
    case Glifo::Salvar: {  // a diskette
      b.FillRect({1, 1, 15, 15}, forms::clNavy);
      b.FillRect({4, 1, 12, 6}, forms::clSilver);  // the shutter
      b.FillRect({9, 2, 11, 5}, forms::clNavy);
      b.FillRect({3, 9, 13, 15}, forms::clWhite);  // the label
      b.DrawLine(4, 11, 11, 11, forms::clGray);
      b.DrawLine(4, 13, 11, 13, forms::clGray);
      break;
    }
    case Glifo::Editor: {                        // a pencil over a line of text
      b.DrawLine(1, 14, 14, 14, forms::clGray);  // the text being edited
      const forms::Color amarelo{0xE0, 0xB0, 0x00};
      for (int d = 0; d < 3; ++d) b.DrawLine(4 + d, 11, 12 + d, 3, amarelo);
      b.DrawLine(3, 12, 5, 12, forms::clBlack);     // the point
      b.FillRect({12, 1, 15, 4}, forms::clMaroon);  // the eraser
      break;
    }
    case Glifo::Calcular: {  // a calculator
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
      break;
    }
    case Glifo::Fronteira:  // a frontier curve with points under it
      b.DrawLine(2, 13, 5, 6, forms::clNavy);
      b.DrawLine(5, 6, 13, 3, forms::clNavy);
      b.FillRect({8, 9, 10, 11}, forms::clRed);
      b.FillRect({11, 6, 13, 8}, forms::clRed);
      break;
    case Glifo::Padrao: Tabela(b, forms::clNavy); break;
    case Glifo::Pesos:  // a balance
      b.DrawLine(7, 2, 7, 13, forms::clNavy);
      b.DrawLine(2, 4, 12, 4, forms::clNavy);
      b.FillRect({1, 8, 5, 10}, forms::clOlive);
      b.FillRect({10, 8, 14, 10}, forms::clOlive);
      b.FillRect({4, 13, 11, 15}, forms::clNavy);
      break;
    case Glifo::Benchmarks:  // a star
      b.DrawLine(7, 1, 7, 14, forms::clOlive);
      b.DrawLine(1, 7, 14, 7, forms::clOlive);
      b.DrawLine(3, 3, 11, 11, forms::clOlive);
      b.DrawLine(3, 11, 11, 3, forms::clOlive);
      break;
    case Glifo::Alvos:  // a target
      b.FillEllipse({1, 1, 15, 15}, forms::clRed);
      b.FillEllipse({4, 4, 12, 12}, forms::clWhite);
      b.FillEllipse({6, 6, 10, 10}, forms::clRed);
      break;
    case Glifo::Voltar: Seta(b, 8, /*esquerda=*/true, forms::clGreen); break;
    case Glifo::Fechar:  // a cross
      b.DrawLine(3, 3, 12, 12, forms::clMaroon);
      b.DrawLine(3, 12, 12, 3, forms::clMaroon);
      b.DrawLine(4, 3, 12, 11, forms::clMaroon);
      b.DrawLine(3, 11, 11, 3, forms::clMaroon);
      break;
  }
  return b;
}

}  // namespace korv
