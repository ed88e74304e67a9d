// The uncertainty and fuzzy windows: the layout of the fuzzy grid, the copy of
// the data by CombOpcao, VerificaLimites and its message, and the buttons.
#include "advanced/unit_fdea.h"

#include <gtest/gtest.h>

#include "advanced/unit_incerteza.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "multicriteria/unit_multicriterio.h"
#include "platform/forms/main_menu.h"
#include "tests/advanced/avanzados_teste.h"

namespace korv::teste {
namespace {

class FuzzyTest : public JanelasAvancadas {
 protected:
  // 2 DMUs, 1 input and 1 output; nothing in the program shows the
  // uncertainty window, so the test does.
  void SetUp() override {
    // The values are typed with a decimal comma. DMU 1 has input 4 and output 1.5, DMU 2 has input
    // 2 and output 3.
    NovoProblema(2, 1, 1, {{"4", "1,5"}, {"2", "3"}});
    P().FormIncerteza->Show();
  }
  forms::StringGrid& Fuzzy() { return *P().FormFuzzy->StgFDEa; }
  // opcao is the index in CombOpcao: 0 copies the data as optimistic values, 1 as pessimistic, 2
  // copies nothing. A failed ASSERT leaves only this helper, not the test that called it.
  void Copia(int opcao) {
    ASSERT_TRUE(P().FormIncerteza->CombOpcao->UserSelect(opcao));
    ASSERT_TRUE(P().FormIncerteza->BitBtnOKMult->UserClick());
  }
};

TEST_F(FuzzyTest, ControlsOfBothWindows) {
  TFormIncerteza& inc = *P().FormIncerteza;
  EXPECT_EQ(inc.Caption(), "Incertezas");
  EXPECT_EQ(inc.Color, forms::clCream);
  EXPECT_EQ(inc.RGrIncert->Caption(), "Incertezas");
  EXPECT_EQ(inc.RGrIncert->Items.Items(), std::vector<std::string>{"Fuzzy - DEA"});
  EXPECT_EQ(inc.RGrIncert->ItemIndex(), 0);
  // The order of the items matters, because the tests and the copy go by index, not by text.
  EXPECT_EQ(inc.CombOpcao->Items.Items(),
            (std::vector<std::string>{"Dados existentes correspondem ao ponto otimista",
                                      "Dados existentes correspondem ao ponto pessimista",
                                      "Não usar dados existentes"}));
  EXPECT_EQ(inc.CombOpcao->ItemIndex(), 0);
  // The caption ends in a space, unlike the one of the fuzzy window's button.
  EXPECT_EQ(inc.BitBtnOKMult->Caption(), "&OK ");
  EXPECT_EQ(inc.BitBtnCancel->Caption(), "Cancela&r");

  TFormFuzzy& fz = *P().FormFuzzy;
  EXPECT_EQ(fz.Caption(), "Fuzzy - DEA");
  EXPECT_EQ(fz.Color, forms::clCream);
  EXPECT_EQ(fz.FormStyle, forms::fsStayOnTop);
  EXPECT_EQ(Fuzzy().DefaultColWidth, 75);
  EXPECT_EQ(Fuzzy().FixedColor, forms::clMoneyGreen);
  EXPECT_EQ(Fuzzy().EffectiveFont().Color, forms::clNavy);
  EXPECT_TRUE(Fuzzy().HasOption(forms::goEditing));
  EXPECT_TRUE(Fuzzy().HasOption(forms::goTabs));
  EXPECT_EQ(fz.lblModelo->Caption(), "Modelo");
  EXPECT_EQ(fz.CBoxModelo->Items.Items(), (std::vector<std::string>{"CCR (CRS)", "BCC (VRS)"}));
  EXPECT_EQ(fz.CBoxModelo->ItemIndex(), 0);
  EXPECT_EQ(fz.LblOrient->Caption(), "Orientação");
  EXPECT_EQ(fz.CBoxOrient->Items.Items(), (std::vector<std::string>{"Input", "Output"}));
  EXPECT_EQ(fz.CBoxOrient->ItemIndex(), 0);
  EXPECT_EQ(fz.BitBtnOK->Caption(), "&OK");
  EXPECT_EQ(fz.BitBtnCancel->Caption(), "Cancela&r");
  EXPECT_EQ(fz.btMulticriterio->Caption(), "Multicritério");
}

TEST_F(FuzzyTest, OkLaysOutTheGridAndCopiesTheDataByTheOption) {
  const forms::StringGrid& dados = *P().Dados->StgDados;
  const std::string in = dados.Cells(1, 0);
  const std::string out = dados.Cells(2, 0);
  struct Caso {
    int opcao;
    std::vector<std::string> linha1;  // columns 1 to 4 of DMU 1
  };
  for (const Caso& caso :
       {Caso{0, {"", "4", "", "1,5"}}, Caso{1, {"4", "", "1,5", ""}}, Caso{2, {"", "", "", ""}}}) {
    SCOPED_TRACE(caso.opcao);
    Fuzzy().SetCells(1, 2, "stale");  // every cell is emptied first
    Copia(caso.opcao);
    EXPECT_TRUE(P().FormFuzzy->Visible());
    EXPECT_TRUE(P().FormIncerteza->Visible());
    EXPECT_EQ(Fuzzy().RowCount(), 3);
    EXPECT_EQ(Fuzzy().ColCount(), 5);
    EXPECT_EQ(Fuzzy().Cells(0, 0), "");
    EXPECT_EQ(Fuzzy().Cells(1, 0), in + "Pes");
    EXPECT_EQ(Fuzzy().Cells(2, 0), in + "Ot");
    EXPECT_EQ(Fuzzy().Cells(3, 0), out + "Pes");
    EXPECT_EQ(Fuzzy().Cells(4, 0), out + "Ot");
    EXPECT_EQ(Fuzzy().Cells(0, 1), dados.Cells(0, 1));
    EXPECT_EQ(Fuzzy().Cells(0, 2), dados.Cells(0, 2));
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(Fuzzy().Cells(c, 1), caso.linha1[c - 1]) << c;
    EXPECT_EQ(Fuzzy().Cells(1, 2), caso.opcao == 1 ? "2" : "");
  }
}

// nome also becomes the suffix of the generated test name, so it must be unique and made of
// letters and digits.
struct CasoFuzzy {
  const char* nome;
  std::vector<std::string> linha2;  // Pes and Ot of the input, then of the output, DMU 2
  bool ok;
};
// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const CasoFuzzy& caso, std::ostream* os) { *os << caso.nome; }

class VerificaLimitesTest : public FuzzyTest, public ::testing::WithParamInterface<CasoFuzzy> {};

TEST_P(VerificaLimitesTest, PairsOutOfOrderGiveTheMessage) {
  const CasoFuzzy caso = GetParam();
  Copia(2);
  for (int c = 1; c <= 4; ++c) ASSERT_TRUE(Fuzzy().UserEditCell(c, 1, "1"));
  for (int c = 1; c <= 4; ++c) ASSERT_TRUE(Fuzzy().UserEditCell(c, 2, caso.linha2[c - 1]));
  ASSERT_TRUE(P().FormFuzzy->BitBtnOK->UserClick());
  EXPECT_EQ(P().LimitesOk, caso.ok);
  EXPECT_EQ(Mensagens(),
            caso.ok ? std::vector<std::string>{} : std::vector<std::string>{MsgLimitesFuzzy});
  // Closed by the check, the fuzzy window is shown again; the data window's
  // close handler ran.
  EXPECT_TRUE(P().FormFuzzy->Visible());
  EXPECT_FALSE(P().FormIncerteza->Visible());
  EXPECT_FALSE(P().Dados->Visible());
  EXPECT_FALSE(P().Form_Inicial->Editor->Enabled());
}

// Empty cells and text count as 0. In TextoContaZero the input is 0 against -1 and the output 0
// against 0, both in order; in VaziaContraNegativo the output's pessimistic 0 lies above -2 and
// fails.
INSTANTIATE_TEST_SUITE_P(
    Pares, VerificaLimitesTest,
    ::testing::Values(CasoFuzzy{"EmOrdem", {"5", "3", "2", "4"}, true},
                      CasoFuzzy{"Iguais", {"2,5", "2,5", "3", "3"}, true},
                      CasoFuzzy{"InputOtimistaMaior", {"3", "3,5", "2", "4"}, false},
                      CasoFuzzy{"OutputPessimistaMaior", {"5", "3", "4,5", "4"}, false},
                      CasoFuzzy{"VaziasContamZero", {"", "", "", ""}, true},
                      CasoFuzzy{"TextoContaZero", {"x", "-1", "", "y"}, true},
                      CasoFuzzy{"VaziaContraNegativo", {"", "", "", "-2"}, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FuzzyTest, UnchangedGridWithoutExistingDataPasses) {
  Copia(2);
  EXPECT_TRUE(VerificaLimites(P()));
  // Called directly, the check leaves the fuzzy window closed; showing it again belongs to the
  // path of the OK button.
  EXPECT_FALSE(P().FormFuzzy->Visible());
  EXPECT_FALSE(P().FormIncerteza->Visible());
  EXPECT_FALSE(P().Dados->Visible());
}

// Texts left outside the grid by a larger layout take no part in the check.
TEST_F(FuzzyTest, CellsOutsideTheLayoutAreNotChecked) {
  Copia(2);
  // The third pair would be an output with its pessimistic value above the
  // optimistic one.
  Fuzzy().SetCells(5, 1, "9");
  Fuzzy().SetCells(6, 1, "1");
  // The counts now give 3 variables while the grid still has the 5 columns laid out for 2. The
  // check must go by the grid's layout: following the counts it would read columns 5 and 6 and
  // find 9 above 1 in an output.
  NovoProblema(2, 2, 1, {{"1", "1", "1"}, {"1", "1", "1"}});
  ASSERT_EQ(P().NumInputs + P().NumOutputs, 3);
  EXPECT_TRUE(VerificaLimites(P()));
}

// The cells are read by the locale's conversion: with the decimal point a
// comma fraction is no number and counts as 0, a point fraction is read.
TEST_F(FuzzyTest, CellsAreReadWithTheLocalesDecimalSeparator) {
  Copia(2);
  Separadores(kPontoDecimal);
  struct Caso {
    const char* otimista;  // of the input, whose pessimistic value is 1
    bool ok;
  };
  for (const Caso& caso : {Caso{"1,5", true}, Caso{"1.5", false}, Caso{" 0.5 ", true}}) {
    SCOPED_TRACE(caso.otimista);
    Fuzzy().SetCells(1, 1, "1");
    Fuzzy().SetCells(2, 1, caso.otimista);
    EXPECT_EQ(VerificaLimites(P()), caso.ok);
  }
}

TEST_F(FuzzyTest, MulticriterioShowsTheCountsDialogAndCloses) {
  Copia(0);
  ASSERT_TRUE(P().FormFuzzy->btMulticriterio->UserClick());
  EXPECT_TRUE(P().Form_Multi->Visible());
  // Opening the counts dialog replaces the fuzzy window instead of stacking on it.
  EXPECT_FALSE(P().FormFuzzy->Visible());
}

TEST_F(FuzzyTest, CancelButtonsClose) {
  Copia(0);
  ASSERT_TRUE(P().FormFuzzy->BitBtnCancel->UserClick());
  EXPECT_FALSE(P().FormFuzzy->Visible());
  // Each cancel closes its own window, and the data window stays open, unlike after
  // VerificaLimites.
  EXPECT_TRUE(P().FormIncerteza->Visible());
  ASSERT_TRUE(P().FormIncerteza->BitBtnCancel->UserClick());
  EXPECT_FALSE(P().FormIncerteza->Visible());
  EXPECT_TRUE(P().Dados->Visible());
}

}  // namespace
}  // namespace korv::teste
