// The advanced-options window: its controls, the count field and its
// messages, the type switch and the cancel road.
#include "advanced/avanzados.h"

#include <gtest/gtest.h>

#include "advanced/rpesos.h"
#include "advanced/virtuais.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "tests/advanced/avanzados_teste.h"

namespace korv::teste {
namespace {

class FormAvanzTest : public JanelasAvancadas {
 protected:
  // Leaves each test with the options window open on "Região de Segurança", an empty count and no
  // recorded messages, so a later check of Mensagens() sees just what the test itself caused.
  void SetUp() override {
    NovoProblema(3, 2, 1, {{"1", "2", "3"}, {"2", "1", "3"}, {"3", "3", "1"}});
    EscolheRestricaoAosPesos();
    Back().ClearMessages();
  }
  TFormAvanz& Avanz() { return *P().FormAvanz; }
};

TEST_F(FormAvanzTest, ControlsAtStart) {
  TFormAvanz& f = Avanz();
  EXPECT_EQ(f.Caption(), "Opções Avançadas");
  EXPECT_EQ(f.BorderIcons, forms::biSystemMenu);
  EXPECT_EQ(f.FormStyle, forms::fsStayOnTop);
  EXPECT_EQ(f.Color, forms::clCream);
  EXPECT_EQ(f.RGTipoRest->Caption(), " Tipo de Restrição ");
  EXPECT_EQ(f.RGTipoRest->Items.Items(),
            (std::vector<std::string>{"Região de Segurança", "Virtuais"}));
  // Index 0 is "Região de Segurança" and 1 is "Virtuais"; the UserSelect calls in the tests below
  // rely on this order.
  EXPECT_EQ(f.RGTipoRest->ItemIndex(), 0);
  EXPECT_EQ(f.RGrNorm->Caption(), " Normalização ");
  EXPECT_EQ(f.RGrNorm->Items.Items(), (std::vector<std::string>{"Não", "Sim"}));
  EXPECT_EQ(f.RGrNorm->Columns, 2);
  EXPECT_EQ(f.RGrNorm->ItemIndex(), 0);
  EXPECT_EQ(f.MskNRest->EditMask(), "!99;1; ");
  // The mask has two digit places and a space as its blank character, so the text is two
  // characters long even when nothing was typed. Comparisons must include the padding: an empty
  // field reads as two spaces and a lone 7 as "7 ".
  EXPECT_EQ(f.MskNRest->Text(), "  ");
  EXPECT_EQ(f.LblNRest->Caption(), "Número de Restrições");
  EXPECT_TRUE(f.LblNRest->WordWrap);
  EXPECT_EQ(f.BitBtnCalc->Caption(), "&Ok");
  EXPECT_EQ(f.BitBtnCanc->Caption(), "Cancela&r");
  // Tab order of the focusable controls.
  EXPECT_LT(f.RGTipoRest->TabOrder, f.MskNRest->TabOrder);
  EXPECT_LT(f.MskNRest->TabOrder, f.RGrNorm->TabOrder);
  EXPECT_LT(f.RGrNorm->TabOrder, f.BitBtnCalc->TabOrder);
  EXPECT_LT(f.BitBtnCalc->TabOrder, f.BitBtnCanc->TabOrder);
  // The choice in the data window opened it with no restriction in force.
  EXPECT_EQ(P().NumRestricoes, 0);
  EXPECT_EQ(P().NumRestrVirtuais, 0);
}

TEST_F(FormAvanzTest, CountFieldTakesTwoDigitsOnly) {
  // The letters and the point find no digit place and are dropped, so 7 lands in the first place
  // and the second stays blank. In "123" the third digit has no place left.
  Digita(*Avanz().MskNRest, "a7.x");
  EXPECT_EQ(Avanz().MskNRest->Text(), "7 ");
  Digita(*Avanz().MskNRest, "123");
  EXPECT_EQ(Avanz().MskNRest->Text(), "12");
}

// One typed count and its outcome. For an accepted count numRestricoes also gives the expected
// grid height, one more than the count because of the heading row: 7 restrictions make 8 rows.
struct CasoContagem {
  const char* digitado;
  const char* mensagem;  // nullptr: the coefficient window opens
  int numRestricoes;
};
// GoogleTest finds this through the namespace of the struct, so the two must stay in the same one.
// It makes a failing case show the typed text in quotes, which keeps "" and " 7" readable.
void PrintTo(const CasoContagem& caso, std::ostream* os) { *os << '"' << caso.digitado << '"'; }

class ContagemTest : public FormAvanzTest, public ::testing::WithParamInterface<CasoContagem> {};

TEST_P(ContagemTest, OkChecksTheCount) {
  const CasoContagem caso = GetParam();
  OkComContagem(caso.digitado);
  EXPECT_EQ(P().NumRestricoes, caso.numRestricoes);
  if (caso.mensagem) {
    EXPECT_EQ(Mensagens(), std::vector<std::string>{caso.mensagem});
    EXPECT_EQ(Back().Messages()[0].Caption, "KORVv3.0");
    EXPECT_EQ(Back().Messages()[0].Icon, forms::MsgIcon::None);
    // A refusal keeps the person in the window with the focus back in the count, ready for another
    // try, and neither entry window opens.
    EXPECT_TRUE(Avanz().Visible());
    EXPECT_TRUE(Avanz().MskNRest->Focused());
    EXPECT_FALSE(P().FormRPesos->Visible());
    EXPECT_FALSE(P().FormVirtual->Visible());
  } else {
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_FALSE(Avanz().Visible());
    EXPECT_TRUE(P().FormRPesos->Visible());
    EXPECT_EQ(P().FormRPesos->StGRPesos->RowCount(), caso.numRestricoes + 1);
  }
}

// A refused count leaves no assurance-region rows in force.
INSTANTIATE_TEST_SUITE_P(Contagens, ContagemTest,
                         ::testing::Values(CasoContagem{"", MsgIndiqueRestricoes, 0},
                                           CasoContagem{"0", MsgIndiqueRestricoes, 0},
                                           CasoContagem{"00", MsgIndiqueRestricoes, 0},
                                           CasoContagem{"21", MsgMaximoRestricoes, 0},
                                           CasoContagem{"99", MsgMaximoRestricoes, 0},
                                           CasoContagem{"1", nullptr, 1},
                                           CasoContagem{" 7", nullptr, 7},
                                           CasoContagem{"20", nullptr, 20}),
                         [](const auto& info) {
                           std::string nome = "N";
                           for (char c : std::string(info.param.digitado))
                             nome += c == ' ' ? '_' : c;
                           return nome;
                         });

TEST_F(FormAvanzTest, EnterInTheCountMovesToOkWithoutPressingIt) {
  Digita(*Avanz().MskNRest, "3");
  // Enter only moves the focus. The count comes into force when "&Ok" is pressed, which is why
  // NumRestricoes is still 0 afterwards.
  ASSERT_TRUE(Avanz().MskNRest->UserPressKey(forms::keys::Enter));
  EXPECT_TRUE(Avanz().BitBtnCalc->Focused());
  EXPECT_FALSE(P().FormRPesos->Visible());
  EXPECT_EQ(P().NumRestricoes, 0);
  EXPECT_EQ(Avanz().MskNRest->Text(), "3 ");
}

TEST_F(FormAvanzTest, VirtuaisHidesTheCountAndScalingAndRegiaoBringsThemBack) {
  TFormAvanz& f = Avanz();
  // Both controls get values other than their starting ones, so the checks after the switch back
  // can tell hiding from resetting.
  Digita(*f.MskNRest, "4");
  ASSERT_TRUE(f.RGrNorm->UserSelect(1));
  ASSERT_TRUE(f.RGTipoRest->UserSelect(1));
  EXPECT_FALSE(f.RGrNorm->Visible());
  EXPECT_FALSE(f.LblNRest->Visible());
  EXPECT_FALSE(f.MskNRest->Visible());
  ASSERT_TRUE(f.RGTipoRest->UserSelect(0));
  EXPECT_TRUE(f.RGrNorm->Visible());
  EXPECT_TRUE(f.LblNRest->Visible());
  EXPECT_TRUE(f.MskNRest->Visible());
  EXPECT_TRUE(f.MskNRest->Focused());
  EXPECT_EQ(f.MskNRest->Text(), "4 ");
  EXPECT_EQ(f.RGrNorm->ItemIndex(), 1);
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(FormAvanzTest, VirtuaisOpensTheLimitsWindowWhateverTheCountHolds) {
  // As an assurance-region count, "" would be refused as missing and "45" as above the maximum of
  // 20. With "Virtuais" chosen neither gives a message, so the count is not checked on this road.
  for (const char* contagem : {"", "5", "45"}) {
    SCOPED_TRACE(contagem);
    Digita(*Avanz().MskNRest, contagem);
    ASSERT_TRUE(Avanz().RGTipoRest->UserSelect(1));
    ASSERT_TRUE(Avanz().BitBtnCalc->UserClick());
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_TRUE(P().FormVirtual->Visible());
    EXPECT_TRUE(Avanz().Visible());
    // The hidden count does not put assurance-region rows in force.
    EXPECT_EQ(P().NumRestricoes, 0);
    // Cancelling the limits window also puts the type back to "Região de Segurança". The next pass
    // depends on that, because Digita must click the count field, which "Virtuais" hides.
    ASSERT_TRUE(P().FormVirtual->BitBtnCanc->UserClick());
  }
}

// Switching back to "Região de Segurança" and confirming a count ends the
// virtual-limits entry that was still open: one kind at a time.
TEST_F(FormAvanzTest, RegiaoConfirmedClosesTheLimitsWindow) {
  ASSERT_TRUE(Avanz().RGTipoRest->UserSelect(1));
  ASSERT_TRUE(Avanz().BitBtnCalc->UserClick());
  ASSERT_TRUE(P().FormVirtual->Visible());
  // The count field has to be visible again before OkComContagem can type into it.
  ASSERT_TRUE(Avanz().RGTipoRest->UserSelect(0));
  OkComContagem("2");
  EXPECT_TRUE(P().FormRPesos->Visible());
  EXPECT_FALSE(P().FormVirtual->Visible());
  EXPECT_EQ(P().NumRestricoes, 2);
  EXPECT_EQ(P().NumRestrVirtuais, 0);
}

// The coefficient window still open from an earlier count gets one row per
// restriction of the new count.
TEST_F(FormAvanzTest, NewCountLaysOutAnOpenCoefficientWindowAgain) {
  OkComContagem("2");
  ASSERT_TRUE(P().FormRPesos->StGRPesos->UserEditCell(1, 1, "4"));
  // The first "&Ok" hid the options window but left the coefficient window open; choosing the
  // restriction again brings the options back beside it.
  EscolheRestricaoAosPesos();
  ASSERT_TRUE(P().FormRPesos->Visible());
  OkComContagem("3");
  EXPECT_EQ(P().FormRPesos->StGRPesos->RowCount(), 4);
  EXPECT_EQ(P().FormRPesos->StGRPesos->Cells(0, 3), " R3)");
  // Growing from 2 to 3 restrictions adds a row and its label without clearing the coefficients
  // already typed.
  EXPECT_EQ(P().FormRPesos->StGRPesos->Cells(1, 1), "4");
}

TEST_F(FormAvanzTest, CancelRoadsEndWithNoRestrictionInForce) {
  OkComContagem("3");
  ASSERT_TRUE(P().FormRPesos->Visible());
  ASSERT_TRUE(P().FormRPesos->BitBtnCancel->UserClick());
  EXPECT_FALSE(P().FormRPesos->Visible());
  EXPECT_TRUE(Avanz().Visible());
  EXPECT_EQ(Avanz().MskNRest->Text(), "3 ");
  // Cancelling the coefficients goes back one step only: the confirmed count of 3 stays in force
  // until the options window itself is cancelled.
  EXPECT_EQ(P().NumRestricoes, 3);

  // Leaving on "Virtuais" lets the checks at the end show that cancelling also resets the type and
  // brings the count field back.
  ASSERT_TRUE(Avanz().RGTipoRest->UserSelect(1));
  ASSERT_TRUE(Avanz().BitBtnCanc->UserClick());
  EXPECT_FALSE(Avanz().Visible());
  EXPECT_EQ(P().NumRestricoes, 0);
  EXPECT_EQ(P().NumRestrVirtuais, 0);
  // The data window's choice and the main menu's check marks show the same state, so both must
  // return to none.
  EXPECT_EQ(P().Dados->CBoxAvanc->ItemIndex(), 0);
  EXPECT_EQ(P().Dados->CBoxAvanc->Text(), "Nenhum");
  EXPECT_TRUE(P().Form_Inicial->Nenhum1->Checked());
  EXPECT_FALSE(P().Form_Inicial->RestPesos->Checked());
  EXPECT_EQ(Avanz().RGTipoRest->ItemIndex(), 0);
  EXPECT_TRUE(Avanz().MskNRest->Visible());
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(FormAvanzTest, CancelClosesAnOpenLimitsWindow) {
  ASSERT_TRUE(Avanz().RGTipoRest->UserSelect(1));
  ASSERT_TRUE(Avanz().BitBtnCalc->UserClick());
  ASSERT_TRUE(P().FormVirtual->Visible());
  ASSERT_TRUE(Avanz().BitBtnCanc->UserClick());
  EXPECT_FALSE(P().FormVirtual->Visible());
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(FormAvanzTest, CloseBoxOnlyHides) {
  Digita(*Avanz().MskNRest, "2");
  ASSERT_TRUE(Avanz().UserClose());
  EXPECT_FALSE(Avanz().Visible());
  // Unlike "Cancela&r", the close box keeps the advanced choice, the menu mark and the typed
  // count.
  EXPECT_EQ(P().Dados->CBoxAvanc->ItemIndex(), 1);
  EXPECT_TRUE(P().Form_Inicial->RestPesos->Checked());
  EXPECT_EQ(Avanz().MskNRest->Text(), "2 ");
}

// Code switches the type back while the window is hidden: the count field is
// shown again for the next showing, and no error box appears for a focus
// nobody asked for.
TEST_F(FormAvanzTest, TypeSetBackWhileHiddenShowsNoError) {
  ASSERT_TRUE(Avanz().RGTipoRest->UserSelect(1));
  ASSERT_TRUE(Avanz().BitBtnCalc->UserClick());
  ASSERT_TRUE(Avanz().UserClose());
  // The limits window outlives the closing of the options window, so its cancel changes the type
  // of a window that is not showing.
  ASSERT_TRUE(P().FormVirtual->BitBtnCanc->UserClick());
  EXPECT_EQ(Avanz().RGTipoRest->ItemIndex(), 0);
  EXPECT_TRUE(Avanz().MskNRest->Visible());
  EXPECT_TRUE(Avanz().RGrNorm->Visible());

  // The same through the data window's "Avaliação Cruzada".
  EscolheRestricaoAosPesos();
  ASSERT_TRUE(Avanz().RGTipoRest->UserSelect(1));
  ASSERT_TRUE(Avanz().UserClose());
  ASSERT_TRUE(P().Dados->CBoxAvanc->UserSelect(2));
  EXPECT_EQ(Avanz().RGTipoRest->ItemIndex(), 0);
  EXPECT_TRUE(Avanz().MskNRest->Visible());
  EXPECT_TRUE(Mensagens().empty());
}

// A refused count of the dimensions dialog stays in NumInputs; the options
// window then opens no entry window sized by it.
TEST_F(FormAvanzTest, RefusedProblemCountsOpenNoEntryWindow) {
  // The output count is not retyped. The 25 inputs alone already exceed the limit of 20 variables,
  // whatever that field holds.
  ASSERT_TRUE(P().Form_Inicial->Novo1->UserChoose());
  Digita(*P().Apres->MskDMU, "3");
  Digita(*P().Apres->MskInp, "25");
  ASSERT_TRUE(P().Apres->BbtnOK1->UserClick());
  ASSERT_EQ(P().NumInputs, 25);
  // Drops anything recorded while the dialog was used, so the last check counts only what the
  // options window says.
  Back().ClearMessages();
  ASSERT_TRUE(Avanz().Visible());
  // A count of 2 is valid in itself, so the refusal for type 0 can only come from the number of
  // variables.
  Digita(*Avanz().MskNRest, "2");
  for (int tipo : {0, 1}) {
    ASSERT_TRUE(Avanz().RGTipoRest->UserSelect(tipo));
    ASSERT_TRUE(Avanz().BitBtnCalc->UserClick());
    EXPECT_FALSE(P().FormRPesos->Visible());
    EXPECT_FALSE(P().FormVirtual->Visible());
  }
  // One message per type tried: both roads make the same check before opening their window.
  EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Número máximo de 20 variáveis.",
                                                   "Número máximo de 20 variáveis."}));
}

}  // namespace
}  // namespace korv::teste
