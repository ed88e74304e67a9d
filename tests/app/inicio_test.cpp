// Start-up: the application's title, the windows in creation order, the main
// window and its variables, and the two splash instances that free themselves.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "advanced/av_cruz.h"
#include "advanced/avanzados.h"
#include "advanced/rpesos.h"
#include "advanced/unit_fdea.h"
#include "advanced/unit_incerteza.h"
#include "advanced/unit_selecao.h"
#include "advanced/virtuais.h"
#include "app/editor.h"
#include "app/inicio.h"
#include "app/leia_me.h"
#include "app/sobre.h"
#include "multicriteria/unit_fmulticriterio.h"
#include "multicriteria/unit_multicriterio.h"
#include "multicriteria/unit_result_mult.h"
#include "platform/forms/panel.h"
#include "platform/forms/timer.h"
#include "results/alv_folg.h"
#include "results/lambda.h"
#include "results/pesos.h"
#include "results/result.h"
#include "tests/app/programa_teste.h"

namespace korv::teste {
namespace {

using Inicio = ProgramaEmUso;

TEST_F(Inicio, CreatesTheWindowsInOrderWithTheSplashAfterTheMainWindow) {
  EXPECT_EQ(App().Title(), "KORVv3.0");
  const std::vector<forms::Form*> esperadas = {
      P().Form_Inicial,  P().Apres,      P().Dados,
      P().FormResult,    P().FrmPesos,   P().FrmLambdas,
      P().FormAlvos,     P().FormSobre,  P().FormIntro,
      P().FormAvanz,     P().FormRPesos, P().FormEditor,
      P().FormIncerteza, P().FormFuzzy,  P().FormVirtual,
      P().FAQ,           P().Form_Multi, P().Frm_Matriz_Multicriterio,
      P().fmResultBorda, P().FormAvCruz, P().FormSelecao};
  const auto& formas = App().Forms();
  ASSERT_EQ(formas.size(), esperadas.size() + 1);
  // The extra splash is made by the main window's create handler, before any
  // window of the list but the main one.
  EXPECT_EQ(formas[0], P().Form_Inicial);
  auto* splash = dynamic_cast<TFormIntro*>(formas[1]);
  ASSERT_NE(splash, nullptr);
  EXPECT_NE(splash, P().FormIntro);
  for (size_t i = 1; i < esperadas.size(); ++i) EXPECT_EQ(formas[i + 1], esperadas[i]) << i;
  EXPECT_EQ(App().MainForm(), P().Form_Inicial);
}

TEST_F(Inicio, EveryWindowButTheMainOneAndTheSplashIsHidden) {
  const auto& formas = App().Forms();
  EXPECT_TRUE(P().Form_Inicial->Visible());
  EXPECT_EQ(P().Form_Inicial->WindowState, forms::wsMaximized);
  EXPECT_EQ(P().Form_Inicial->Caption(), "Zebrin v3.0");
  EXPECT_TRUE(formas[1]->Visible());
  for (size_t i = 2; i < formas.size(); ++i) EXPECT_FALSE(formas[i]->Visible()) << formas[i]->Name;
}

TEST_F(Inicio, SetsTheDecimalsAndNoRestrictionBeforeTheFirstUserEvent) {
  EXPECT_EQ(P().NumDecimais, 6);
  EXPECT_EQ(P().NumRestricoes, 0);
}

TEST_F(Inicio, TheSplashIsOnTopPaintedAtOnceAndFreedByItsTimer) {
  auto* splash = dynamic_cast<TFormIntro*>(App().Forms()[1]);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->FormStyle, forms::fsStayOnTop);
  EXPECT_EQ(splash->Panel->BorderWidth, 3);
  EXPECT_GE(Back().PaintCount(*splash), 1);
  EXPECT_EQ(splash->Timer1->Interval(), 2500);
  EXPECT_EQ(P().FormIntro->Panel->BorderWidth, 0);  // the unshown instance was never set up

  // No timer fires before 2500 ms, nor without the event loop.
  Back().AdvanceClock(2499);
  App().ProcessMessages();
  EXPECT_EQ(App().Forms().size(), 22u);
  Back().AdvanceClock(1);
  EXPECT_TRUE(splash->Visible());
  App().ProcessMessages();
  App().ProcessMessages();
  // Both instances are gone and nothing refers to the unshown one.
  EXPECT_EQ(App().Forms().size(), 20u);
  EXPECT_EQ(P().FormIntro, nullptr);
  EXPECT_FALSE(Back().NextTimerDue().has_value());
}

TEST_F(Inicio, TheSplashClosesWithoutAnyUserActionOnceTheEventLoopRuns) {
  // With no user input the headless loop returns once no timer is left.
  App().Run();
  EXPECT_EQ(App().Forms().size(), 20u);
  EXPECT_GE(Back().NowMs(), 2500);
  EXPECT_TRUE(Mensagens().empty());
}

TEST(InicioComEspera, TheWaitCountsItsRoundsAndProcessesNoMessage) {
  forms::Application app;
  auto p = IniciaPrograma(app, 3);
  // The wait took no time on the back end's clock: the splash is still up.
  EXPECT_EQ(app.Forms().size(), 22u);
  EXPECT_EQ(p->NumDecimais, 6);
}

TEST_F(Inicio, SairEndsTheProgram) {
  Escolhe(Menu.Sair1);
  EXPECT_TRUE(App().Terminated());
}

TEST_F(Inicio, ClosingTheMainWindowEndsTheProgram) {
  ASSERT_TRUE(Menu.UserClose());
  EXPECT_TRUE(App().Terminated());
}

}  // namespace
}  // namespace korv::teste
