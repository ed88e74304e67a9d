/*
 * Renders a form offscreen and measures grid text with Qt, so tests can check what a window shows.
 * The picture is checked in memory first, then again as the PNG read back from disk. The grid
 * checks need no drawing: they compare font metrics or column widths with the space available.
 */
#include "tests/support/desenho_qt.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QString>

#include "platform/qt/convert.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/render.h"

namespace korv::teste {
namespace {

// More than one colour in a grid of samples: something was drawn on the face.
bool TemMaisDeUmaCor(const QImage& imagem) {
  const QRgb centro = imagem.pixel(imagem.width() / 2, imagem.height() / 2);
  for (int y = 0; y < imagem.height(); y += 7) {
    for (int x = 0; x < imagem.width(); x += 7) {
      if (imagem.pixel(x, y) != centro) return true;
    }
  }
  return false;
}

}  // namespace

void EsperaDesenho(forms::Form& janela, const std::string& caminho) {
  const QImage imagem = qt::RenderForm(janela);
  // Returns from here on failure, so the size and pixel reads below never meet a null image.
  ASSERT_FALSE(imagem.isNull()) << caminho;
  EXPECT_GT(imagem.width(), 100) << caminho;
  EXPECT_GT(imagem.height(), 100) << caminho;
  EXPECT_TRUE(TemMaisDeUmaCor(imagem)) << caminho;

  ASSERT_TRUE(qt::RenderFormToPng(janela, caminho)) << caminho;
  const QImage lida(QString::fromStdString(caminho));
  ASSERT_FALSE(lida.isNull()) << caminho;
  EXPECT_GE(lida.width(), janela.Width / 2) << caminho;
  EXPECT_GE(lida.height(), janela.Height / 2) << caminho;
}

std::vector<std::string> TextosCortados(const forms::StringGrid& grade, int linha) {
  // QFontMetrics needs the application object to exist first.
  qt::EnsureQApplication();
  const QFontMetrics metricas(qt::ToQFont(grade.EffectiveFont()));
  std::vector<std::string> cortados;
  for (int c = 0; c < grade.ColCount(); ++c) {
    std::string texto = grade.Cells(c, linha);
    // An all-blank text gives npos, and adding 1 wraps to 0, so everything is erased.
    texto.erase(texto.find_last_not_of(' ') + 1);
    if (metricas.horizontalAdvance(qt::ToQString(texto)) + 3 > grade.ColWidths(c))
      cortados.push_back(texto);
  }
  return cortados;
}

bool ColunasCabem(const forms::StringGrid& grade) {
  int largura = 0;
  // Three columns of 64 with 1-pixel lines take 195, so Width must be at least 199.
  for (int c = 0; c < grade.ColCount(); ++c) largura += grade.ColWidths(c) + grade.GridLineWidth;
  // The grid's sunken border takes two pixels on each side.
  return largura <= grade.Width - 4;
}

}  // namespace korv::teste
