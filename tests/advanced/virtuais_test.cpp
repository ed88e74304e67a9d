// The virtual-limits window: its layout, the percent mask, the limits it
// stores as fractions, the count of limits in force and the refusals.
#include "advanced/virtuais.h"

#include <gtest/gtest.h>

#include "advanced/avanzados.h"
#include "advanced/rpesos.h"
#include "app/unit_dados.h"
#include "tests/advanced/avanzados_teste.h"

namespace korv::teste {
namespace {

// Reaches the limits window by the user's own route, so a test starts with the window just shown.
// Grid row j stands for variable j below the title row, column 0 takes the lower limit and column
// 4 the upper one; the same j indexes LimVirtuais.
class FormVirtualTest : public JanelasAvancadas {
 protected:
  // A problem of 3 DMUs, 2 inputs and 2 outputs, and the limits window open.
  void SetUp() override {
    NovoProblema(3, 2, 2, {{"1", "2", "3", "4"}, {"2", "1", "3", "1"}, {"3", "3", "1", "2"}});
    AbreLimites();
  }
  void AbreLimites() {
    // This choice comes first because it puts NumRestrVirtuais back to 0. Messages are cleared
    // last, so Mensagens() later holds what the test itself provoked.
    EscolheRestricaoAosPesos();
    ASSERT_TRUE(P().FormAvanz->RGTipoRest->UserSelect(1));
    ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
    ASSERT_TRUE(P().FormVirtual->Visible());
    Back().ClearMessages();
  }
  forms::StringGrid& Grade() { return *P().FormVirtual->StrGVirtual; }
  void Limites(int j, const std::string& inferior, const std::string& superior) {
    if (!inferior.empty()) {
      ASSERT_TRUE(Grade().UserEditCell(0, j, inferior));
    }
    if (!superior.empty()) {
      ASSERT_TRUE(Grade().UserEditCell(4, j, superior));
    }
  }
  void Ok() { ASSERT_TRUE(P().FormVirtual->BitBtnOk->UserClick()); }
};

TEST_F(FormVirtualTest, LayoutWithTwoInputsAndTwoOutputs) {
  TFormVirtual& f = *P().FormVirtual;
  EXPECT_EQ(f.Caption(), "FormVirtual");
  EXPECT_EQ(f.BitBtnOk->Caption(), "&Ok");
  EXPECT_EQ(f.BitBtnCanc->Caption(), "Cancela&r");
  EXPECT_LT(f.BitBtnCanc->Left, f.BitBtnOk->Left);
  EXPECT_EQ(f.FormStyle, forms::fsStayOnTop);
  EXPECT_EQ(f.Color, forms::clCream);
  EXPECT_EQ(Grade().RowCount(), 5);
  EXPECT_EQ(Grade().ColCount(), 5);
  EXPECT_EQ(Grade().DefaultColWidth, 80);
  EXPECT_EQ(Grade().FixedRows(), 1);
  EXPECT_EQ(Grade().FixedCols(), 0);
  EXPECT_EQ(Grade().Cells(0, 0), " Limite inferior");
  EXPECT_EQ(Grade().Cells(1, 0), "");
  EXPECT_EQ(Grade().Cells(2, 0), "   Variável");
  EXPECT_EQ(Grade().Cells(3, 0), "");
  EXPECT_EQ(Grade().Cells(4, 0), " Limite Superior");
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(Grade().Cells(0, j), "");
    EXPECT_EQ(Grade().Cells(1, j), "   < =");
    // Names run along the title row of the data grid but down a column here, so column j there is
    // row j here.
    EXPECT_EQ(Grade().Cells(2, j), P().Dados->StgDados->Cells(j, 0));
    EXPECT_EQ(Grade().Cells(3, j), "   < =");
    EXPECT_EQ(Grade().Cells(4, j), "");
  }
}

TEST_F(FormVirtualTest, NotEditableUntilALimitCellIsChosen) {
  EXPECT_FALSE(Grade().HasOption(forms::goEditing));
  EXPECT_FALSE(Grade().UserEditCell(1, 1, "5"));
  for (int col : {1, 2, 3}) {
    ASSERT_TRUE(Grade().UserSelectCell(col, 2));
    EXPECT_FALSE(Grade().HasOption(forms::goEditing));
  }
  ASSERT_TRUE(Grade().UserSelectCell(4, 2));
  EXPECT_TRUE(Grade().HasOption(forms::goEditing));
  EXPECT_TRUE(Grade().HasOption(forms::goRangeSelect));
  // Coming back from a limit cell must withdraw editing again, otherwise the variable's name could
  // be typed over.
  ASSERT_TRUE(Grade().UserSelectCell(2, 2));
  EXPECT_FALSE(Grade().UserEditCell(2, 2, "5"));
  EXPECT_EQ(Grade().Cells(2, 2), P().Dados->StgDados->Cells(2, 0));
}

TEST_F(FormVirtualTest, CellsTakeWholePercentagesOnly) {
  struct Caso {
    const char* digitado;
    const char* celula;
  };
  // The mask drops characters that are not digits and keeps at most two: "123" loses its 3, "-3"
  // its sign. A lone digit leaves a blank before the percent sign. Typing into the same cell each
  // time also shows that the former text is replaced.
  for (const Caso& caso : {Caso{"25", "25%"}, Caso{"5", "5 %"}, Caso{"123", "12%"},
                           Caso{"a7,", "7 %"}, Caso{"-3", "3 %"}}) {
    SCOPED_TRACE(caso.digitado);
    ASSERT_TRUE(Grade().UserEditCell(0, 1, caso.digitado));
    EXPECT_EQ(Grade().Cells(0, 1), caso.celula);
  }
}

TEST(LimiteDaCelula, FirstFourCharactersWithoutThePercentSign) {
  EXPECT_DOUBLE_EQ(LimiteDaCelula("25%"), 0.25);
  EXPECT_DOUBLE_EQ(LimiteDaCelula("5 %"), 0.05);
  EXPECT_DOUBLE_EQ(LimiteDaCelula(" 7%"), 0.07);
  // Blank, empty or unreadable text gives 0 rather than an exception, and 0 means that no limit is
  // set.
  EXPECT_EQ(LimiteDaCelula("  %"), 0.0);
  EXPECT_EQ(LimiteDaCelula(""), 0.0);
  EXPECT_EQ(LimiteDaCelula("x%"), 0.0);
  // Without a percent sign the cut still applies: "1234" is read and divided by 100.
  EXPECT_DOUBLE_EQ(LimiteDaCelula("12345"), 12.34);
}

// One pair typed for a variable and what the Ok must leave: the stored fractions, the count and
// whether a message appears. contados counts single limits, not pairs, so 25 and 50 give 2.
struct CasoLimites {
  const char* inferior;
  const char* superior;
  double lower;
  double upper;
  int contados;
  bool recusado;
};
void PrintTo(const CasoLimites& caso, std::ostream* os) {
  *os << '"' << caso.inferior << "\" \"" << caso.superior << '"';
}

class ParDeLimitesTest : public FormVirtualTest,
                         public ::testing::WithParamInterface<CasoLimites> {};

TEST_P(ParDeLimitesTest, StoredAsFractionsAndCounted) {
  const CasoLimites caso = GetParam();
  Limites(3, caso.inferior, caso.superior);
  Ok();
  EXPECT_FALSE(P().FormVirtual->Visible());
  EXPECT_FALSE(P().FormAvanz->Visible());
  // Both fractions are stored even when the pair is refused: 50 and 20 leave 0.5 and 0.2 with a
  // count of 0. Nonzero limits alone therefore do not mean that they are in force.
  EXPECT_DOUBLE_EQ(P().LimVirtuais[3].Lower, caso.lower);
  EXPECT_DOUBLE_EQ(P().LimVirtuais[3].Upper, caso.upper);
  EXPECT_EQ(P().NumRestrVirtuais, caso.contados);
  EXPECT_EQ(Mensagens(), caso.recusado ? std::vector<std::string>{"Restrição 3 não consistente"}
                                       : std::vector<std::string>{});
}

// Equal limits such as 40 and 40 are refused, so a full pair needs the lower one strictly below
// the upper. An upper limit of 0 counts as absent, which is why 30 alone is accepted instead of
// failing 30 < 0.
INSTANTIATE_TEST_SUITE_P(Pares, ParDeLimitesTest,
                         ::testing::Values(CasoLimites{"25", "50", 0.25, 0.5, 2, false},
                                           CasoLimites{"30", "", 0.3, 0.0, 1, false},
                                           CasoLimites{"", "40", 0.0, 0.4, 1, false},
                                           CasoLimites{"5", "", 0.05, 0.0, 1, false},
                                           CasoLimites{"50", "20", 0.5, 0.2, 0, true},
                                           CasoLimites{"40", "40", 0.4, 0.4, 0, true},
                                           CasoLimites{"", "", 0.0, 0.0, 0, false}),
                         [](const auto& info) {
                           return "L" + std::string(info.param.inferior) + "_U" +
                                  std::string(info.param.superior);
                         });

TEST_F(FormVirtualTest, OneMessagePerRefusedPairInTheOrderOfTheVariables) {
  // Pairs 1 and 4 fail while 2 passes, so the count is 2 from its two limits, and a refusal
  // neither stops the later rows nor keeps the windows open.
  Limites(1, "60", "10");
  Limites(2, "10", "90");
  Limites(4, "99", "98");
  P().LimVirtuais[5] = {0.5, 0.6};  // beyond the problem: not rewritten
  Ok();
  EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Restrição 1 não consistente",
                                                   "Restrição 4 não consistente"}));
  EXPECT_EQ(Back().Messages()[0].Caption, "KORVv3.0");
  EXPECT_EQ(P().NumRestrVirtuais, 2);
  EXPECT_DOUBLE_EQ(P().LimVirtuais[1].Lower, 0.6);
  EXPECT_EQ(P().LimVirtuais[3].Lower, 0.0);
  EXPECT_DOUBLE_EQ(P().LimVirtuais[5].Upper, 0.6);
  EXPECT_FALSE(P().FormVirtual->Visible());
  EXPECT_FALSE(P().FormAvanz->Visible());
}

TEST_F(FormVirtualTest, EachShowingStartsWithEmptyLimits) {
  Limites(1, "25", "50");
  Ok();
  ASSERT_EQ(P().NumRestrVirtuais, 2);
  AbreLimites();
  // The data window's choice put no limit in force; the cells are empty again.
  EXPECT_EQ(P().NumRestrVirtuais, 0);
  // Opening the window empties the cells but not the array: 0.25 stays until the next Ok rewrites
  // it from the empty cells.
  EXPECT_DOUBLE_EQ(P().LimVirtuais[1].Lower, 0.25);
  EXPECT_EQ(Grade().Cells(0, 1), "");
  EXPECT_EQ(Grade().Cells(4, 1), "");
  Ok();
  EXPECT_EQ(P().LimVirtuais[1].Lower, 0.0);
  EXPECT_EQ(P().NumRestrVirtuais, 0);
}

TEST_F(FormVirtualTest, CancelSetsTheTypeBackAndKeepsTheLimits) {
  Limites(1, "25", "50");
  Ok();
  AbreLimites();
  P().NumRestrVirtuais = 2;  // a count the cancel must leave alone
  // Typed after the reopening and never confirmed, this 10% must not reach LimVirtuais[2].
  Limites(2, "10", "");
  ASSERT_TRUE(P().FormVirtual->BitBtnCanc->UserClick());
  EXPECT_FALSE(P().FormVirtual->Visible());
  TFormAvanz& avanz = *P().FormAvanz;
  EXPECT_TRUE(avanz.Visible());
  EXPECT_EQ(avanz.RGTipoRest->ItemIndex(), 0);
  EXPECT_TRUE(avanz.MskNRest->Visible());
  EXPECT_TRUE(avanz.RGrNorm->Visible());
  EXPECT_TRUE(avanz.MskNRest->Focused());
  EXPECT_EQ(P().NumRestrVirtuais, 2);
  EXPECT_DOUBLE_EQ(P().LimVirtuais[1].Upper, 0.5);
  EXPECT_EQ(P().LimVirtuais[2].Lower, 0.0);
  EXPECT_TRUE(Mensagens().empty());
}

// The count field hidden by "Virtuais" keeps a count typed before; it puts no
// assurance-region rows in force beside the limits.
TEST_F(FormVirtualTest, OnlyTheLimitsAreInForceAfterTheirOk) {
  // SetUp opened the limits window, so it is cancelled first: that brings back item 0, under which
  // the typed count of 3 opens FormRPesos.
  ASSERT_TRUE(P().FormVirtual->BitBtnCanc->UserClick());
  OkComContagem("3");
  ASSERT_TRUE(P().FormRPesos->Visible());
  ASSERT_TRUE(P().FormRPesos->BitBtnCancel->UserClick());
  ASSERT_TRUE(P().FormAvanz->RGTipoRest->UserSelect(1));
  ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
  EXPECT_FALSE(P().FormRPesos->Visible());
  Limites(1, "20", "");
  Ok();
  // The field still shows the 3 typed earlier, so NumRestricoes must not be taken from its text
  // here.
  EXPECT_EQ(P().NumRestricoes, 0);
  EXPECT_EQ(P().NumRestrVirtuais, 1);
  EXPECT_EQ(P().FormAvanz->MskNRest->Text(), "3 ");
}

}  // namespace
}  // namespace korv::teste
