// The application shell's windows drawn through the Qt peers, offscreen, to
// PNG files under the build folder (artifacts/app), so a person can look at
// them: the main window with its menu bar, the data window holding a typed
// problem, the dimensions dialog, the names editor, the splash, the about box
// and the FAQ.
#include <gtest/gtest.h>

#include <string>

#include "app/editor.h"
#include "app/inicio.h"
#include "app/leia_me.h"
#include "app/sobre.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"
#include "tests/app/programa_teste.h"
#include "tests/support/desenho_qt.h"

namespace korv::teste {
namespace {

std::string Artefato(const std::string& nome) {
  return std::string(KORV_APP_ARTIFACTS) + "/" + nome;
}

using JanelasDesenhadas = ProgramaEmUso;

TEST_F(JanelasDesenhadas, TheMainWindowWithItsMenuBar) {
  Menu.Width = 900;
  Menu.Height = 500;
  EsperaDesenho(Menu, Artefato("principal.png"));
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
  EsperaDesenho(Dados, Artefato("dados.png"));
}

TEST_F(JanelasDesenhadas, TheDimensionsDialogAndTheNamesEditor) {
  Escolhe(Menu.Novo1);
  ASSERT_TRUE(Apres.MskDMU->UserTypeText("12"));
  EsperaDesenho(Apres, Artefato("dimensoes.png"));
  DigitaContagens("12", "2", "1");
  ASSERT_TRUE(Dados.BitBtnEditor->UserClick());
  EsperaDesenho(*P().FormEditor, Artefato("editor.png"));
}

TEST_F(JanelasDesenhadas, TheSplashAboutBoxAndFAQ) {
  EsperaDesenho(*dynamic_cast<TFormIntro*>(App().Forms()[1]), Artefato("splash.png"));
  EsperaDesenho(*P().FormSobre, Artefato("sobre.png"));
  EsperaDesenho(*P().FAQ, Artefato("faq.png"));
}

}  // namespace
}  // namespace korv::teste
