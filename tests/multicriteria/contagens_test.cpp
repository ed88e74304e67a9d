// The counts dialog: the matrix it lays out, its error boxes (blank counts and
// counts above what a calculation holds), and the roads that show it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advanced/unit_fdea.h"
#include "app/unit_dados.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"
#include "tests/multicriteria/multicriterio_teste.h"

namespace korv::teste {
namespace {

using DialogoContagens = MulticriterioEmUso;

// The grid is one row and one column larger than the counts, for the headings: 3 by 2 gives 4 rows
// and 3 columns. Cells takes the column first, so Cells(0, 1) names the first alternative and
// Cells(1, 0) the first criterion.
TEST_F(DialogoContagens, LaysOutThreeAlternativesAndTwoCriteriaWithEmptyDataCells) {
  NovaMatriz(3, 2);

  EXPECT_TRUE(Mensagens().empty());
  EXPECT_TRUE(Janela.Visible());
  EXPECT_FALSE(Contagens.Visible());
  ASSERT_EQ(Grade.RowCount(), 4);
  ASSERT_EQ(Grade.ColCount(), 3);
  EXPECT_EQ(Grade.Cells(0, 0), "");
  EXPECT_EQ(Grade.Cells(0, 1), "Alternativa_1");
  EXPECT_EQ(Grade.Cells(0, 2), "Alternativa_2");
  EXPECT_EQ(Grade.Cells(0, 3), "Alternativa_3");
  EXPECT_EQ(Grade.Cells(1, 0), "Critério_1");
  EXPECT_EQ(Grade.Cells(2, 0), "Critério_2");
  EXPECT_EQ(Matriz(), (Tabela{{"", ""}, {"", ""}, {"", ""}}));
}

TEST_F(DialogoContagens, ASecondLayoutAfterACalculationEmptiesEveryDataCell) {
  NovaMatriz(3, 3);
  DigitaMatriz({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
  Calcula();
  // Shrinking from 3 by 3 leaves cells that held scores inside the new 2 by 2 area; they must be
  // emptied, not carried over.
  NovaMatriz(2, 2);

  EXPECT_EQ(Grade.RowCount(), 3);
  EXPECT_EQ(Grade.ColCount(), 3);
  EXPECT_EQ(Grade.Cells(0, 2), "Alternativa_2");
  EXPECT_EQ(Grade.Cells(2, 0), "Critério_2");
  EXPECT_EQ(Matriz(), (Tabela{{"", ""}, {"", ""}}));
}

// The expected rows and columns include the heading row and heading column, so each is the count
// as read plus one.
struct CasoAceito {
  const char* alternativas;
  const char* criterios;
  int linhas;
  int colunas;
};

// The quotes make blanks and empty counts visible in a failure message.
void PrintTo(const CasoAceito& c, std::ostream* os) {
  *os << "'" << c.alternativas << "' '" << c.criterios << "'";
}

class ContagensAceitas : public MulticriterioEmUso,
                         public ::testing::WithParamInterface<CasoAceito> {};

TEST_P(ContagensAceitas, SizeTheMatrixByTheCountsAsRead) {
  const CasoAceito& c = GetParam();
  Escolhe(Menu.NovoMulticriterio1);
  DigitaContagens(c.alternativas, c.criterios);

  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(Grade.RowCount(), c.linhas);
  EXPECT_EQ(Grade.ColCount(), c.colunas);
  EXPECT_TRUE(Janela.Visible());
  EXPECT_FALSE(Contagens.Visible());
}

// 20 is the largest count accepted on either side. A zero count passes the blank check and leaves
// only headings: "000" criteria gives a single column. "7 5" is not blank either, but reads as 0,
// so the grid has one row.
INSTANTIATE_TEST_SUITE_P(Casos, ContagensAceitas,
                         ::testing::Values(CasoAceito{"20", "20", 21, 21},
                                           CasoAceito{"1", "1", 2, 2},
                                           CasoAceito{"0", "2", 1, 3},  // digits, not blank
                                           CasoAceito{"3", "000", 4, 1},
                                           CasoAceito{"7 5", "2", 1, 3}));  // not an integer: 0

struct CasoRecusado {
  const char* alternativas;
  const char* criterios;
  const char* mensagem;
};

void PrintTo(const CasoRecusado& c, std::ostream* os) {
  *os << "'" << c.alternativas << "' '" << c.criterios << "'";
}

class ContagensRecusadas : public MulticriterioEmUso,
                           public ::testing::WithParamInterface<CasoRecusado> {};

// A known matrix is laid out and filled first, so that any change made by the refused counts would
// show. The dialog closes on a refusal as well, and the matrix window stays open.
TEST_P(ContagensRecusadas, ShowOneErrorBoxAndLeaveTheMatrixAsItWas) {
  const CasoRecusado& c = GetParam();
  NovaMatriz(2, 2);
  DigitaMatriz({{"1", "2"}, {"3", "4"}});
  // This menu item blanks both fields, so an empty string in a case really leaves its count blank
  // instead of keeping the 2 typed before.
  Escolhe(Menu.NovoMulticriterio1);
  DigitaContagens(c.alternativas, c.criterios);

  ASSERT_EQ(Mensagens(), std::vector<std::string>{c.mensagem});
  const forms::MessageRecord& caixa = Back().Messages().front();
  EXPECT_EQ(caixa.Caption, "Error");
  EXPECT_EQ(caixa.Icon, forms::MsgIcon::Stop);
  EXPECT_EQ(caixa.Buttons, std::vector<forms::ModalResult>{forms::mrOk});
  EXPECT_TRUE(Janela.Visible());
  EXPECT_FALSE(Contagens.Visible());
  EXPECT_EQ(Grade.RowCount(), 3);
  EXPECT_EQ(Grade.ColCount(), 3);
  EXPECT_EQ(Matriz(), (Tabela{{"1", "2"}, {"3", "4"}}));
}

// The cases fix the order of the checks, of which only the first to fail gives a box. Both blank
// checks come before the limits: "21" with no criteria asks for the criteria. Alternatives come
// before criteria: "999" twice names only the alternatives.
INSTANTIATE_TEST_SUITE_P(
    Casos, ContagensRecusadas,
    ::testing::Values(CasoRecusado{"", "", "Indique número de Alternativas"},
                      CasoRecusado{"", "3", "Indique número de Alternativas"},
                      CasoRecusado{"3", "", "Indique número de Critérios"},
                      CasoRecusado{"21", "", "Indique número de Critérios"},
                      CasoRecusado{"21", "3", "Número máximo de 20 alternativas"},
                      CasoRecusado{"999", "999", "Número máximo de 20 alternativas"},
                      CasoRecusado{"3", "21", "Número máximo de 20 critérios"}));

// No matrix has been laid out before this refusal, so the five rows come from the form's design
// and not from a count.
TEST_F(DialogoContagens, ARefusalShowsTheMatrixWindowAsItWasDesigned) {
  Escolhe(Menu.Borda1);
  DigitaContagens("", "");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Indique número de Alternativas"});
  EXPECT_TRUE(Janela.Visible());  // with its design: 5 x 5, nothing written
  EXPECT_EQ(Grade.RowCount(), 5);
}

TEST_F(DialogoContagens, NovoMulticriterioBlanksTheFieldsAndClosesTheDataWindow) {
  NovaMatriz(4, 3);
  P().Dados->Show();
  Escolhe(Menu.NovoMulticriterio1);

  EXPECT_TRUE(Contagens.Visible());
  // The field's text is three characters wide with blanks in the unused places, so a cleared field
  // reads as three blanks and a typed 4 as "4  ".
  EXPECT_EQ(Contagens.ME_Alternativas->Text(), "   ");
  EXPECT_EQ(Contagens.ME_criterio->Text(), "   ");
  EXPECT_FALSE(P().Dados->Visible());
  EXPECT_FALSE(Menu.Editor->Enabled());
  EXPECT_TRUE(Janela.Visible());  // the matrix window is not the data window's business
}

// Three roads lead to the dialog without clearing it: the Borda menu item, the data window's
// button and the fuzzy window's button. Neither Cancel nor Close discards the typed counts, and
// each button also closes the window it sits on.
TEST_F(DialogoContagens, BordaAndTheOtherWindowsButtonsKeepTheCountsTyped) {
  NovaMatriz(4, 3);

  Escolhe(Menu.Borda1);
  EXPECT_TRUE(Contagens.Visible());
  EXPECT_EQ(Contagens.ME_Alternativas->Text(), "4  ");
  EXPECT_EQ(Contagens.ME_criterio->Text(), "3  ");
  ASSERT_TRUE(Contagens.Btn_Cancelar->UserClick());
  EXPECT_FALSE(Contagens.Visible());

  P().Dados->Show();
  ASSERT_TRUE(P().Dados->btMulti2->UserClick());
  EXPECT_TRUE(Contagens.Visible());
  EXPECT_FALSE(P().Dados->Visible());
  EXPECT_EQ(Contagens.ME_Alternativas->Text(), "4  ");
  // The dialog must be closed again here, or finding it visible after the next button would prove
  // nothing.
  Contagens.Close();

  P().FormFuzzy->Show();
  ASSERT_TRUE(P().FormFuzzy->btMulticriterio->UserClick());
  EXPECT_TRUE(Contagens.Visible());
  EXPECT_FALSE(P().FormFuzzy->Visible());
  EXPECT_EQ(Contagens.ME_criterio->Text(), "3  ");

  // OK without retyping lays out the kept counts, 4 and 3, which gives 5 rows and 4 columns with
  // the headings.
  ASSERT_TRUE(Contagens.Btn_OK->UserClick());
  EXPECT_EQ(Grade.RowCount(), 5);
  EXPECT_EQ(Grade.ColCount(), 4);
}

// Only one count is filled in, which OK would refuse with a box. Cancel skips the checks, so no
// message appears and the matrix window, not opened before, stays hidden.
TEST_F(DialogoContagens, CancelarClosesTheDialogAndShowsNothing) {
  Escolhe(Menu.NovoMulticriterio1);
  ASSERT_TRUE(Contagens.ME_Alternativas->UserTypeText("3"));
  ASSERT_TRUE(Contagens.Btn_Cancelar->UserClick());
  EXPECT_FALSE(Contagens.Visible());
  EXPECT_FALSE(Janela.Visible());
  EXPECT_TRUE(Mensagens().empty());
}

}  // namespace
}  // namespace korv::teste
