// The data window: the road of one request up to the results window, the
// run's reading of the grid, the cross-evaluation branch, Enter navigation in
// the grid, the advanced choices and the buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "advanced/av_cruz.h"
#include "advanced/avanzados.h"
#include "advanced/unit_selecao.h"
#include "app/editor.h"
#include "multicriteria/unit_multicriterio.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "results/result.h"
#include "tests/app/programa_teste.h"

namespace korv::teste {
namespace {

using JanelaDados = ProgramaEmUso;

// Three DMUs, one input, one output: y/x is 1, 0.5 and 1.
const std::vector<std::vector<std::string>> TresDMUs = {{"2", "2"}, {"4", "2"}, {"1", "1"}};

// The fixture's window goes from the menu item, through the counts and the typed values, to one
// press of the run button. With the sample data the best output/input ratio is 1, so the second
// DMU, at 2/4, must come out as 0.5 and the other two as 1.
TEST_F(JanelaDados, TheRoadOfOneRequestEndsInTheResultsWindow) {
  Escolhe(Menu.Novo1);
  DigitaContagens("3", "1", "1");
  DigitaValores(TresDMUs);
  Calcula();
  EXPECT_TRUE(Mensagens().empty());
  EXPECT_TRUE(P().FormResult->Visible());
  EXPECT_TRUE(Dados.Visible());  // no virtual-weight rows: the data window stays
  // MatDados counts from 1, by DMU and then by variable with the inputs first. The second typed
  // row {"4", "2"} therefore lands in [2][1] and [2][2].
  EXPECT_DOUBLE_EQ(P().MatDados[2][1], 4.0);
  EXPECT_DOUBLE_EQ(P().MatDados[2][2], 2.0);
  EXPECT_NEAR(P().MatResult[1][0], 1.0, 1e-9);
  EXPECT_NEAR(P().MatResult[2][0], 0.5, 1e-9);
  EXPECT_NEAR(P().MatResult[3][0], 1.0, 1e-9);
  // A nonzero entry shows that the same run also filled ObjInvertida, the array the
  // cross-evaluation test expects to stay untouched.
  EXPECT_NE(P().ObjInvertida[2], 0.0);
  // The results window's show handler turned the optima into efficiencies.
  EXPECT_NEAR(P().EfPadrao[2], 0.5, 1e-9);
}

// The choices are changed between runs with no new problem and no new showing of the window, so
// each run must read the boxes itself. A single DMU is its own best, so the optimum has magnitude
// 1 and its sign tells the orientation: 1 for input, -1 for output.
TEST_F(JanelaDados, ReadsTheModelAndOrientationWhenCalcularRuns) {
  NovoProblema(1, 1, 1);
  DigitaValores({{"3", "5"}});
  Calcula();
  EXPECT_NEAR(P().MatResult[1][0], 1.0, 1e-9);
  ASSERT_TRUE(Dados.CBoxOrient->UserSelect(1));
  Calcula();
  EXPECT_NEAR(P().MatResult[1][0], -1.0, 1e-9);
  ASSERT_TRUE(Dados.CBoxModelo->UserSelect(1));
  Calcula();
  EXPECT_NEAR(P().MatResult[1][0], -1.0, 1e-9);
}

// The floor is 1e-5 and is applied to what the run stores. Zero and -3 are raised to it, 1e-5
// passes as it is, and 2e-5 is kept. The comparisons are exact because a raised cell holds the
// floor itself, not a value close to it.
TEST_F(JanelaDados, ValuesBelowTheFloorBecomeTheFloor) {
  NovoProblema(4, 1, 1);
  DigitaValores({{"0", "1"}, {"-3", "1"}, {"1e-5", "1"}, {"2e-5", "1"}});
  Calcula();
  EXPECT_EQ(P().MatDados[1][1], 1e-5);
  EXPECT_EQ(P().MatDados[2][1], 1e-5);
  EXPECT_EQ(P().MatDados[3][1], 1e-5);
  EXPECT_EQ(P().MatDados[4][1], 2e-5);
}

// The untouched cells hold two blanks, yet the message quotes an empty text, so the blanks are
// dropped before the conversion. The error ends the run as a message box with the stop icon, and
// the data window stays open for the user to correct the cell.
TEST_F(JanelaDados, ACellThatIsNotANumberStopsTheRunWithTheConversionError) {
  NovoProblema(2, 1, 1);
  DigitaValores({{"2", "1"}});  // the second DMU's cells keep their two blanks
  Calcula();
  ASSERT_EQ(Back().Messages().size(), 1u);
  const auto& m = Back().Messages()[0];
  EXPECT_EQ(m.Text, "'' is not a valid floating point value.");
  EXPECT_EQ(m.Caption, "KORVv3.0");
  EXPECT_EQ(m.Icon, forms::MsgIcon::Stop);
  EXPECT_FALSE(P().FormResult->Visible());
  EXPECT_TRUE(Dados.Visible());
  // MatDados is filled cell by cell and is not rolled back: the first DMU's 2.0 is already there
  // when the second DMU's input fails, and that entry keeps its 0.
  EXPECT_EQ(P().MatDados[1][1], 2.0);  // converted before the failure
  EXPECT_EQ(P().MatDados[2][1], 0.0);
}

// The first run fills MatDados from the grid, and the flag then makes the next run skip that
// reading. Two edits prove it: a changed input for DMU 2 that would raise its efficiency, and a
// text that would stop the run if it were converted.
TEST_F(JanelaDados, DataFromAFileAreUsedAsLoadedAndTheGridIsNotRead) {
  NovoProblema(3, 1, 1);
  DigitaValores(TresDMUs);
  Calcula();
  P().DadosDeArquivo = true;  // as "Abrir" leaves it
  // UserEditCell takes the column first and then the row, so this is the input of DMU 2, while
  // MatDados addresses the same value as [2][1].
  ASSERT_TRUE(Dados.StgDados->UserEditCell(1, 2, "1"));
  ASSERT_TRUE(Dados.StgDados->UserEditCell(2, 3, "texto"));
  Calcula();
  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(P().MatDados[2][1], 4.0);
  EXPECT_NEAR(P().MatResult[2][0], 0.5, 1e-9);
}

// Lowering the second DMU's input from 4 to 2 makes its ratio 2/2, so its efficiency must move
// from 0.5 to 1. Nothing hides the results window in between, so the new values cannot depend on
// its being opened again.
TEST_F(JanelaDados, ASecondRunRecomputesWhileTheResultsWindowStaysShown) {
  NovoProblema(3, 1, 1);
  DigitaValores(TresDMUs);
  Calcula();
  ASSERT_TRUE(Dados.StgDados->UserEditCell(1, 2, "2"));
  Calcula();
  EXPECT_NEAR(P().MatResult[2][0], 1.0, 1e-9);
  EXPECT_TRUE(P().FormResult->Visible());
}

TEST_F(JanelaDados, VirtualWeightRowsCloseTheDataWindowDuringTheRun) {
  NovoProblema(3, 1, 1);
  DigitaValores(TresDMUs);
  // The limit and its count are set straight in the program's state, without the window where a
  // user would enter them. One row is enough to make the run close the data window, which
  // otherwise stays open beside the results.
  P().LimVirtuais[1].Lower = 0.5;
  P().NumRestrVirtuais = 1;
  Calcula();
  EXPECT_TRUE(Mensagens().empty());
  EXPECT_FALSE(Dados.Visible());
  EXPECT_FALSE(Menu.Editor->Enabled());
  EXPECT_TRUE(P().FormResult->Visible());
}

TEST_F(JanelaDados, TheCrossEvaluationBranchSolvesNothingAndClosesTheWindow) {
  NovoProblema(3, 1, 1);
  DigitaValores(TresDMUs);
  // 42 and 43 are markers that no optimum of this problem equals. If they are still there after
  // the run, neither array was written.
  P().MatResult[1][0] = 42.0;
  P().ObjInvertida[1] = 43.0;
  // The choices count from 0, so 2 is "Avaliação Cruzada". Unlike entries 1 and 3, which open
  // their windows as soon as they are picked, this one takes effect when the run starts.
  ASSERT_TRUE(Dados.CBoxAvanc->UserSelect(2));
  Calcula();
  EXPECT_EQ(P().MatResult[1][0], 42.0);
  EXPECT_EQ(P().ObjInvertida[1], 43.0);
  EXPECT_FALSE(P().FormResult->Visible());
  EXPECT_FALSE(Dados.Visible());
  EXPECT_TRUE(P().FormAvCruz->Visible());
  // Closing the data window leaves the menu in a mixed state: orientation and the advanced menu
  // stay usable for the cross-evaluation window, while the items that belong to data entry are
  // switched off.
  EXPECT_TRUE(Menu.Orientacao->Enabled());
  EXPECT_TRUE(Menu.Avancado1->Enabled());
  EXPECT_FALSE(Menu.Modelo->Enabled());
  EXPECT_FALSE(Menu.Editor->Enabled());
  EXPECT_FALSE(Menu.Nenhum1->Enabled());
  EXPECT_FALSE(Menu.RestPesos->Enabled());
}

// Counts the dimensions dialog refused stay in the program-wide variables
// while the data window is open: the run refuses them and touches nothing.
TEST_F(JanelaDados, RefusedCountsNeverReachTheRun) {
  NovoProblema(3, 1, 1);
  DigitaValores(TresDMUs);
  P().MatResult[1][0] = 42.0;
  struct Caso {
    const char* dmus;
    const char* inputs;
    const char* outputs;
    std::string mensagem;
  };
  // Each case breaks one rule, and the run answers with a single message ending in a full stop. 15
  // and 15 each pass the limit of 20 and only their sum of 30 fails, while 25 fails by itself and
  // is reported without the message about the sum.
  const std::vector<Caso> casos = {
      {"", "1", "1", "Indique número de DMUs."},
      {"200", "1", "1", "Número máximo de 150 DMUs."},
      {"3", "25", "1", "Número máximo de 20 variáveis."},
      {"3", "15", "15", "Número máximo de 20 variáveis, modifique inputs ou outputs."},
      {"3", "1", "", "Indique número de outputs."},
  };
  for (const Caso& c : casos) {
    Apres.Show();  // the multicriteria window's "DEA" button leaves the data window open
    DigitaContagens(c.dmus, c.inputs, c.outputs);
    // A refused dialog stays open, so it is closed with its cancel button. That keeps the refused
    // counts in the program's variables, and the messages it raised are cleared so that only those
    // of the run are compared.
    ASSERT_TRUE(Apres.BitBtn1->UserClick());
    Back().ClearMessages();
    Calcula();
    EXPECT_EQ(Mensagens(), std::vector<std::string>{c.mensagem}) << c.dmus << " " << c.inputs;
    EXPECT_EQ(P().MatResult[1][0], 42.0);
    EXPECT_FALSE(P().FormResult->Visible());
    Back().ClearMessages();
    // The button that opens the names editor makes the same check, with the same text, and must
    // not show the editor for counts that were refused.
    ASSERT_TRUE(Dados.BitBtnEditor->UserClick());
    EXPECT_EQ(Mensagens(), std::vector<std::string>{c.mensagem});
    EXPECT_FALSE(P().FormEditor->Visible());
  }
}

// Enter moves along the rows; from the last cell the focus goes to
// "&Calcular", which is not pressed.
TEST_F(JanelaDados, EnterMovesThroughTheGridAndEndsOnCalcular) {
  // Positions are column, row. With 3 DMUs and two value columns Enter goes from 1,1 to 2,1, wraps
  // to 1,2 and ends at 2,3; one more Enter returns the cell to 1,1. With one DMU row or one value
  // column there is no such return.
  struct Caso {
    int dmus, inputs, outputs;
    std::vector<std::pair<int, int>> visitas;  // the current cell after each Enter
    std::pair<int, int> fim;                   // after Enter in the last cell
  };
  const std::vector<Caso> casos = {
      {3, 1, 1, {{2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}, {1, 1}},
      {1, 2, 1, {{2, 1}, {3, 1}}, {3, 1}},  // one DMU row: the cell stays
      {3, 1, 0, {{1, 2}, {1, 3}}, {1, 3}},  // one value column: the cell stays
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.dmus) + " DMUs");
    Escolhe(Menu.Novo1);
    if (c.outputs == 0) {
      // One value column cannot come from the dialog: shrink the grid as a
      // problem of one variable would lay it out.
      DigitaContagens(std::to_string(c.dmus), "1", "1");
      // Two columns are the names and a single value column.
      Dados.StgDados->SetColCount(2);
    } else {
      DigitaContagens(std::to_string(c.dmus), std::to_string(c.inputs), std::to_string(c.outputs));
    }
    forms::StringGrid& g = *Dados.StgDados;
    ASSERT_TRUE(g.UserSelectCell(1, 1));
    for (const auto& [col, row] : c.visitas) {
      ASSERT_TRUE(g.UserPressKey(forms::keys::Enter));
      EXPECT_EQ(std::make_pair(g.Col(), g.Row()), std::make_pair(col, row));
      // The selection must shrink to the current cell on each move, otherwise the grid would show
      // a block left over from an earlier position.
      EXPECT_EQ(g.Selection(), (forms::GridRect{col, row, col, row}));
      EXPECT_TRUE(g.Focused());
    }
    ASSERT_TRUE(g.UserPressKey(forms::keys::Enter));
    EXPECT_EQ(std::make_pair(g.Col(), g.Row()), c.fim);
    EXPECT_TRUE(Dados.BitBtnOK2->Focused());
    // A pressed button would have shown the results or, with these blank cells, a conversion
    // message. Neither may appear.
    EXPECT_FALSE(P().FormResult->Visible());
    EXPECT_TRUE(Mensagens().empty());
  }
}

// The cell takes any text, even with a trailing letter, and Enter still moves on to column 2. A
// bad value is therefore noticed only when the run converts it.
TEST_F(JanelaDados, EnterKeepsWhatWasTypedAndOtherKeysGoToTheGrid) {
  NovoProblema(2, 1, 1);
  forms::StringGrid& g = *Dados.StgDados;
  ASSERT_TRUE(g.UserSelectCell(1, 1));
  ASSERT_TRUE(g.UserTypeText("12,5x"));
  ASSERT_TRUE(g.UserPressKey(forms::keys::Enter));
  EXPECT_EQ(g.Cells(1, 1), "12,5x");  // no filter: only the run converts
  EXPECT_EQ(g.Col(), 2);
}

// Picking the entry is enough; no run is started. The selection window receives the model and
// orientation as read-only text, and the weight restrictions already entered survive, in contrast
// to the choice of "Restrição aos pesos", which sets both counts to zero.
TEST_F(JanelaDados, SelecaoDeVariaveisOpensTheSelectionWindowWithTheModel) {
  NovoProblema(3, 1, 1);
  P().NumRestricoes = 2;
  P().NumRestrVirtuais = 1;
  ASSERT_TRUE(Dados.CBoxModelo->UserSelect(1));
  ASSERT_TRUE(Dados.CBoxOrient->UserSelect(1));
  ASSERT_TRUE(Dados.CBoxAvanc->UserSelect(3));
  EXPECT_FALSE(Dados.Visible());
  EXPECT_FALSE(Menu.Editor->Enabled());
  EXPECT_TRUE(P().FormSelecao->Visible());
  EXPECT_EQ(P().FormSelecao->edtmodelo->Text(), "BCC");
  EXPECT_EQ(P().FormSelecao->edtorientacao->Text(), "output");
  EXPECT_FALSE(P().FormSelecao->edtmodelo->Enabled());
  EXPECT_FALSE(P().FormSelecao->edtorientacao->Enabled());
  EXPECT_EQ(P().NumRestricoes, 2);
  EXPECT_EQ(P().NumRestrVirtuais, 1);
}

// The old counts must be cleared when the entry window opens, or rows of an earlier entry would
// still count as part of the new one.
TEST_F(JanelaDados, RestricaoAosPesosStartsTheEntryAfresh) {
  NovoProblema(3, 1, 1);
  P().NumRestricoes = 3;
  P().NumRestrVirtuais = 2;
  ASSERT_TRUE(Dados.CBoxAvanc->UserSelect(1));
  EXPECT_TRUE(P().FormAvanz->Visible());
  EXPECT_EQ(P().NumRestricoes, 0);
  EXPECT_EQ(P().NumRestrVirtuais, 0);
  EXPECT_TRUE(Menu.RestPesos->Checked());
}

// The typed 4 must survive hiding and showing the dialog. The text is trimmed before comparing
// because a masked field pads its unused places with blanks.
TEST_F(JanelaDados, MulticriterioShowsTheCountsDialogAsItWasAndCloses) {
  NovoProblema(3, 1, 1);
  P().Form_Multi->Show();
  ASSERT_TRUE(P().Form_Multi->ME_Alternativas->UserTypeText("4"));
  P().Form_Multi->Hide();
  ASSERT_TRUE(Dados.btMulti2->UserClick());
  EXPECT_TRUE(P().Form_Multi->Visible());
  EXPECT_EQ(rtl::Trim(P().Form_Multi->ME_Alternativas->Text()), "4");
  EXPECT_FALSE(Dados.Visible());
}

TEST_F(JanelaDados, HoldsItsControlsAsDesigned) {
  EXPECT_EQ(Dados.Caption(), "Entrada de Dados");
  EXPECT_EQ(Dados.FormStyle, forms::fsStayOnTop);
  EXPECT_EQ(Dados.Width, 728);
  EXPECT_EQ(Dados.Height, 460);
  // No problem has been set up yet, so 5 by 5 is the designed size, not one derived from counts.
  EXPECT_EQ(Dados.StgDados->RowCount(), 5);
  EXPECT_EQ(Dados.StgDados->ColCount(), 5);
  EXPECT_TRUE(Dados.StgDados->HasOption(forms::goEditing));
  EXPECT_TRUE(Dados.StgDados->HasOption(forms::goTabs));
  EXPECT_EQ(Dados.CBoxAvanc->Items.Items(),
            (std::vector<std::string>{"Nenhum", "Restrição aos pesos", "Avaliação Cruzada",
                                      "Seleção de Variáveis"}));
  EXPECT_EQ(Dados.CBoxModelo->Text(), "CCR (CRS)");
  EXPECT_EQ(Dados.CBoxOrient->Text(), "Input");
  EXPECT_EQ(Dados.BitBtnDEA->Caption(), "DEA ");
  EXPECT_FALSE(Dados.BitBtnDEA->Visible());
  EXPECT_EQ(Dados.BBtnSalvar->Hint, "Salvar os resultados");

  // Tab order: the grid, the three choices, then the buttons.
  NovoProblema(2, 1, 1);
  std::vector<std::string> ordem{Foco(Dados)};
  // Nine controls take part, the first already holding the focus, so eight steps visit the rest.
  // The hidden "DEA " button must not turn up among them.
  for (int i = 0; i < 8; ++i) {
    Dados.SelectNext(Dados.ActiveControl());
    ordem.push_back(Foco(Dados));
  }
  EXPECT_EQ(ordem, (std::vector<std::string>{"StgDados", "CBoxModelo", "CBoxOrient", "CBoxAvanc",
                                             "BitBtnOK2", "BitBtnCancel", "BitBtnEditor",
                                             "BBtnSalvar", "btMulti2"}));
}

// Closing the window switches the model item off, and the show handler must switch it on again
// even when the window is shown directly and not through the dimensions dialog.
TEST_F(JanelaDados, CancelarAndShowingAgainEnablesTheItemsAgain) {
  NovoProblema(2, 1, 1);
  ASSERT_TRUE(Dados.BitBtnCancel->UserClick());
  EXPECT_FALSE(Menu.Modelo->Enabled());
  Dados.Show();
  EXPECT_TRUE(Menu.Modelo->Enabled());
  EXPECT_EQ(Dados.Color, forms::clCream);
}

}  // namespace
}  // namespace korv::teste
