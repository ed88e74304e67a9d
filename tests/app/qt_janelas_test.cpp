// The application shell's windows drawn through the Qt peers, offscreen, to
// PNG files under the build folder (artifacts/app), so a person can look at
// them: the main window with its menu bar, the data window holding a typed
// problem, the dimensions dialog, the names editor, the splash, the about box
// and the FAQ.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>

#include "app/editor.h"
#include "app/inicio.h"
#include "app/leia_me.h"
#include "app/sobre.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"
#include "platform/qt/render.h"
#include "tests/app/programa_teste.h"

// Fontconfig keeps a cache for the life of the process; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace korv::teste {
namespace {

std::string Artefato(const std::string& nome) { return std::string(KORV_APP_ARTIFACTS) + "/" + nome; }

// The picture has the window's size and more than one colour in it.
void EsperaDesenho(forms::Form& janela, const std::string& nome) {
  const QImage imagem = qt::RenderForm(janela);
  ASSERT_FALSE(imagem.isNull()) << nome;
  EXPECT_GT(imagem.width(), 100) << nome;
  EXPECT_GT(imagem.height(), 100) << nome;
  const QRgb canto = imagem.pixel(imagem.width() / 2, imagem.height() / 2);
  bool variado = false;
  for (int y = 0; y < imagem.height() && !variado; y += 7) {
    for (int x = 0; x < imagem.width() && !variado; x += 7) variado = imagem.pixel(x, y) != canto;
  }
  EXPECT_TRUE(variado) << nome;
  EXPECT_TRUE(qt::RenderFormToPng(janela, Artefato(nome))) << nome;
}

using JanelasDesenhadas = ProgramaEmUso;

TEST_F(JanelasDesenhadas, TheMainWindowWithItsMenuBar) {
  Menu.Width = 900;
  Menu.Height = 500;
  EsperaDesenho(Menu, "principal.png");
}

TEST_F(JanelasDesenhadas, TheDataWindowWithATypedProblem) {
  NovoProblema(6, 2, 2);
  DigitaValores({{"12,5", "3", "140", "7"},
                 {"9", "4", "120", "6"},
                 {"15", "2", "160", "9"},
                 {"11", "5", "100", "4"},
                 {"8", "3", "90", "8"},
                 {"14", "6", "150", "5"}});
  ASSERT_TRUE(Dados.CBoxModelo->UserSelect(1));
  ASSERT_TRUE(Dados.StgDados->UserSelectCell(2, 3));
  EsperaDesenho(Dados, "dados.png");
}

TEST_F(JanelasDesenhadas, TheDimensionsDialogAndTheNamesEditor) {
  Escolhe(Menu.Novo1);
  ASSERT_TRUE(Apres.MskDMU->UserTypeText("12"));
  EsperaDesenho(Apres, "dimensoes.png");
  DigitaContagens("12", "2", "1");
  ASSERT_TRUE(Dados.BitBtnEditor->UserClick());
  EsperaDesenho(*P.FormEditor, "editor.png");
}

TEST_F(JanelasDesenhadas, TheSplashAboutBoxAndFAQ) {
  EsperaDesenho(*dynamic_cast<TFormIntro*>(App().Forms()[1]), "splash.png");
  EsperaDesenho(*P.FormSobre, "sobre.png");
  EsperaDesenho(*P.FAQ, "faq.png");
}

}  // namespace
}  // namespace korv::teste
