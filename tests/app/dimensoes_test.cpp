// The dimensions dialog: every message with the focus it leaves, the counts it
// stores as read, the grid it lays out, and its Enter moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/bit_btn.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "tests/app/programa_teste.h"

namespace korv::teste {
namespace {

// One row of the table: the three texts as typed, then what must follow. The numbers are what the
// program stores even when the counts are refused, with 0 for a field that holds no integer.
struct CasoDimensoes {
  const char* dmus;
  const char* inputs;
  const char* outputs;
  std::vector<std::string> mensagens;
  std::string foco;  // the field of the last message; "StgDados" when accepted
  int numDMU;
  int numInputs;
  int numOutputs;
};

// googletest finds this function through the namespace of its argument and uses it to show the
// case in a failure, so it has to stay in the same namespace as the struct.
void PrintTo(const CasoDimensoes& c, std::ostream* os) {
  *os << "'" << c.dmus << "' '" << c.inputs << "' '" << c.outputs << "'";
}

class DialogoDimensoes : public ProgramaEmUso,
                         public ::testing::WithParamInterface<CasoDimensoes> {};

TEST_P(DialogoDimensoes, ReportsEachRefusedCountAndStoresTheCountsAsRead) {
  const CasoDimensoes& c = GetParam();
  // An empty list of messages is what marks a case as accepted, and every later expectation
  // follows from this one flag.
  const bool aceito = c.mensagens.empty();
  Escolhe(Menu.Novo1);
  P().DadosDeArquivo = true;  // a refusal must leave it
  DigitaContagens(c.dmus, c.inputs, c.outputs);

  EXPECT_EQ(Mensagens(), c.mensagens);
  for (const auto& m : Back().Messages()) {
    EXPECT_EQ(m.Caption, "KORVv3.0");
    EXPECT_EQ(m.Icon, forms::MsgIcon::None);
    EXPECT_EQ(m.Buttons, std::vector<forms::ModalResult>{forms::mrOk});
  }
  // The counts are stored before they are judged, so these three checks hold for accepted and
  // refused cases alike. That is why the run has to check them again.
  EXPECT_EQ(P().NumDMU, c.numDMU);
  EXPECT_EQ(P().NumInputs, c.numInputs);
  EXPECT_EQ(P().NumOutputs, c.numOutputs);
  EXPECT_EQ(Dados.Visible(), aceito);
  EXPECT_EQ(Apres.Visible(), !aceito);
  EXPECT_EQ(P().DadosDeArquivo, !aceito);
  if (aceito) {
    EXPECT_EQ(Foco(Dados), "StgDados");
    EXPECT_TRUE(Dados.StgDados->Focused());
    // One row more than the DMUs, for the headings.
    EXPECT_EQ(Dados.StgDados->RowCount(), c.numDMU + 1);
    EXPECT_EQ(Apres.MskDMU->Text(), "   ");  // closing emptied the fields
  } else {
    // Several messages can appear in one attempt, and each moves the focus; what remains is the
    // field of the last one.
    EXPECT_EQ(Foco(Apres), c.foco);
    EXPECT_EQ(Dados.StgDados->RowCount(), 5);                         // the grid as designed
    EXPECT_EQ(rtl::Trim(Apres.MskInp->Text()), rtl::Trim(c.inputs));  // the fields keep their text
  }
}

const char* const MaxVar = "Número máximo de 20 variáveis";
const char* const Soma = "Número máximo de 20 variáveis, modifique inputs ou outputs";

// The cases trace the order of the checks. 10 and 10 sum to 20 and pass; 10 and 11 fail only on
// the sum. 21 and 5 give two messages, for the input count and then for the sum, but 1 and 21 give
// only the first and leave the focus on the outputs. With 25 inputs and empty outputs, the missing
// count is not reported. "007" is read as 7.
INSTANTIATE_TEST_SUITE_P(
    Casos, DialogoDimensoes,
    ::testing::Values(
        CasoDimensoes{
            "",
            "",
            "",
            {"Indique número de DMUs", "Indique número de inputs", "Indique número de outputs"},
            "MskOut",
            0,
            0,
            0},
        CasoDimensoes{"151", "1", "1", {"Número máximo de 150 DMUs"}, "MskDMU", 151, 1, 1},
        CasoDimensoes{"150", "1", "1", {}, "StgDados", 150, 1, 1},
        CasoDimensoes{"3", "10", "10", {}, "StgDados", 3, 10, 10},
        CasoDimensoes{"3", "10", "11", {Soma}, "MskInp", 3, 10, 11},
        CasoDimensoes{"3", "21", "5", {MaxVar, Soma}, "MskInp", 3, 21, 5},
        CasoDimensoes{"3", "25", "", {MaxVar, Soma}, "MskInp", 3, 25, 0},
        CasoDimensoes{"3", "1", "21", {MaxVar}, "MskOut", 3, 1, 21},
        CasoDimensoes{"2", "1", "", {"Indique número de outputs"}, "MskOut", 2, 1, 0},
        CasoDimensoes{"", "2", "1", {"Indique número de DMUs"}, "MskDMU", 0, 2, 1},
        CasoDimensoes{"999",
                      "",
                      "3",
                      {"Número máximo de 150 DMUs", "Indique número de inputs"},
                      "MskInp",
                      999,
                      0,
                      3},
        CasoDimensoes{"007", "1", "1", {}, "StgDados", 7, 1, 1},
        // A blank typed between digits: not an integer, so 0.
        CasoDimensoes{"1 5", "1", "1", {"Indique número de DMUs"}, "MskDMU", 0, 1, 1}));

using Dimensoes = ProgramaEmUso;

// Three DMUs with two inputs and one output need 3 + 1 rows and 1 + 2 + 1 columns. The default
// names carry blanks around them and a fresh value cell holds two blanks, not an empty text; other
// tests compare these exact strings.
TEST_F(Dimensoes, LaysOutTheGridWithDefaultNamesAndBlankValues) {
  NovoProblema(3, 2, 1);
  const forms::StringGrid& g = *Dados.StgDados;
  ASSERT_EQ(g.RowCount(), 4);
  ASSERT_EQ(g.ColCount(), 4);
  EXPECT_EQ(g.Cells(0, 0), "   DMUs");
  EXPECT_EQ(g.Cells(1, 0), "  Input_1 ");
  EXPECT_EQ(g.Cells(2, 0), "  Input_2 ");
  EXPECT_EQ(g.Cells(3, 0), "  Output_1 ");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(g.Cells(0, i), "  DMU_" + std::to_string(i) + " ");
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(g.Cells(j, i), "  ");
  }
  EXPECT_EQ(g.Font.Color, forms::clNavy);
  EXPECT_TRUE(Dados.Visible());
  EXPECT_FALSE(Apres.Visible());
  EXPECT_EQ(Apres.MskInp->Text(), "  ");
  EXPECT_TRUE(g.Focused());
}

// Going from 3 DMUs and 3 variables to 2 and 2 turns column 2 from the second input into the first
// output and blanks the values inside the new size. Column 3 and row 3 are only cut from view, so
// their old heading and the 9 are still stored in the grid.
TEST_F(Dimensoes, AnOpenDataWindowIsRelaidInPlaceAndCellsOutsideTheSizeKeepTheirText) {
  NovoProblema(3, 2, 1);
  DigitaValores({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
  Menu.Editor->SetEnabled(false);  // would come back if the show handler ran again
  Apres.Show();                    // as the multicriteria window's "DEA" button does
  DigitaContagens("2", "1", "1");
  EXPECT_TRUE(Dados.Visible());
  EXPECT_FALSE(Menu.Editor->Enabled());
  const forms::StringGrid& g = *Dados.StgDados;
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.Cells(2, 0), "  Output_1 ");
  EXPECT_EQ(g.Cells(1, 1), "  ");
  EXPECT_EQ(g.Cells(3, 3), "9");  // outside the new size, not shown
  EXPECT_EQ(g.Cells(3, 0), "  Output_1 ");
}

// Each field passes the focus to the next on Enter, and the last passes it to OK. The data window
// staying hidden and the output field keeping its text show that OK received only the focus.
TEST_F(Dimensoes, EnterMovesThroughTheFieldsToOKWithoutPressingIt) {
  Escolhe(Menu.Novo1);
  EXPECT_EQ(Foco(Apres), "MskDMU");
  ASSERT_TRUE(Apres.MskDMU->UserTypeText("2"));
  ASSERT_TRUE(Apres.MskDMU->UserPressKey(forms::keys::Enter));
  EXPECT_EQ(Foco(Apres), "MskInp");
  ASSERT_TRUE(Apres.MskInp->UserTypeText("1"));
  ASSERT_TRUE(Apres.MskInp->UserPressKey(forms::keys::Enter));
  EXPECT_EQ(Foco(Apres), "MskOut");
  ASSERT_TRUE(Apres.MskOut->UserTypeText("1"));
  ASSERT_TRUE(Apres.MskOut->UserPressKey(forms::keys::Enter));
  EXPECT_EQ(Foco(Apres), "BbtnOK1");
  EXPECT_FALSE(Dados.Visible());
  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(rtl::Trim(Apres.MskOut->Text()), "1");
}

// The letter and the dash are dropped, leaving "12", and the free third place shows as a blank.
// The two-place field ignores the third digit.
TEST_F(Dimensoes, TheMasksTakeDigitsOnly) {
  Escolhe(Menu.Novo1);
  Apres.MskDMU->UserTypeText("1a2-");
  EXPECT_EQ(Apres.MskDMU->Text(), "12 ");
  Apres.MskInp->UserTypeText("123");
  EXPECT_EQ(Apres.MskInp->Text(), "12");
}

TEST_F(Dimensoes, CancelarClosesTheDialogAndChangesNothing) {
  NovoProblema(2, 1, 1);
  // The data window is closed first, so that finding it hidden at the end shows that cancelling
  // did not open it.
  Dados.Close();
  Escolhe(Menu.Novo1);
  Apres.MskDMU->UserTypeText("9");
  ASSERT_TRUE(Apres.BitBtn1->UserClick());
  EXPECT_FALSE(Apres.Visible());
  EXPECT_EQ(Apres.MskDMU->Text(), "   ");
  // The typed 9 must not reach the program: the counts are stored on OK, and here the 2 of the
  // earlier problem remains.
  EXPECT_EQ(P().NumDMU, 2);
  EXPECT_FALSE(Dados.Visible());
}

TEST_F(Dimensoes, ShowsTheHintsOfItsFields) {
  EXPECT_TRUE(Apres.ShowHint);
  EXPECT_EQ(Apres.MskDMU->Hint, "Digite número total de DMUs (alternativas) da análise");
  EXPECT_EQ(Apres.MskInp->Hint, "Digite número de Inputs (critérios de minimização)");
  EXPECT_EQ(Apres.MskOut->Hint, "Digite número de outputs (critérios de maximização)");
  EXPECT_EQ(Apres.BbtnOK1->Hint, "Clique para ingressar os dados");
  EXPECT_EQ(Apres.BitBtn1->Hint, "Clique para ingressar os dados");
  // The masks differ in length, three places for the DMUs and two for the outputs, and also in
  // their middle field, so both are pinned as whole strings.
  EXPECT_EQ(Apres.MskDMU->EditMask(), "999;1; ");
  EXPECT_EQ(Apres.MskOut->EditMask(), "99;0; ");
}

}  // namespace
}  // namespace korv::teste
