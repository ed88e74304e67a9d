// The main menu: its items at start, and the table of who switches which item
// (Enabled and Checked) as windows open and close and choices change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "advanced/av_cruz.h"
#include "advanced/avanzados.h"
#include "advanced/unit_selecao.h"
#include "multicriteria/unit_multicriterio.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/radio_group.h"
#include "platform/rtl/convert.h"
#include "results/result.h"
#include "tests/app/programa_teste.h"

namespace korv::teste {
namespace {

// Turns the menu's state into short strings, so that a whole table row compares in one EXPECT_EQ
// and a failure prints the item names. The names come out in the order of the lists below, so an
// expected string has to follow that order too.
class MenuPrincipal : public ProgramaEmUso {
 protected:
  // The items of the table of Enabled states that are enabled, in table order.
  std::string Ligados() const {
    // Enabled() is the item's own flag, not whether a person can reach it: after "Calcular",
    // "Nenhum1" is listed although "Avancado1" is not. Use CanBeChosen() to ask the second
    // question.
    const std::vector<forms::MenuItem*> itens = {Menu.Editor,    Menu.Modelo,  Menu.Orientacao,
                                                 Menu.Avancado1, Menu.Nenhum1, Menu.RestPesos,
                                                 Menu.FPadrao,   Menu.FInvert};
    return Nomes(itens, [](const forms::MenuItem* i) { return i->Enabled(); });
  }
  // The checked radio items of the three groups.
  std::string Marcas() const {
    // The order is model, orientation, advanced. A right state has one mark in each group and
    // reads as three names; a group with two marks or none shows up as a name too many or too few.
    const std::vector<forms::MenuItem*> itens = {Menu.CCRCRS1,  Menu.BCCVRS1, Menu.Input1,
                                                 Menu.Output1,  Menu.Nenhum1, Menu.RestPesos,
                                                 Menu.AvCruzada};
    return Nomes(itens, [](const forms::MenuItem* i) { return i->Checked(); });
  }
  // The data window's choices and the restriction counts: "modelo orientação
  // avançado | restrições virtuais".
  std::string Escolhas() const {
    // The first three numbers are item indexes counted from 0: "0 1 1 | 2 0" is CCR, Output and
    // weight restrictions, with two restrictions entered and no virtual ones.
    return std::to_string(Dados.CBoxModelo->ItemIndex()) + " " +
           std::to_string(Dados.CBoxOrient->ItemIndex()) + " " +
           std::to_string(Dados.CBoxAvanc->ItemIndex()) + " | " +
           std::to_string(P().NumRestricoes) + " " + std::to_string(P().NumRestrVirtuais);
  }
  // ASSERT_TRUE can only stand in a function that returns void, and its failure leaves this helper
  // alone: the calling test goes on with the old choice.
  void Seleciona(forms::ComboBox* combo, int item) { ASSERT_TRUE(combo->UserSelect(item)); }
  // Three DMUs with one input and one output. The "4" that opens the second row lands in Cells(1,
  // 2), column before row, which the "Novo DEA" test reads back to see that the problem was kept.
  void ProblemaDigitado() {
    NovoProblema(3, 1, 1);
    DigitaValores({{"2", "2"}, {"4", "2"}, {"1", "1"}});
  }

 private:
  // Joins the chosen names with single blanks and puts none before the first, so a state with no
  // chosen item gives "".
  static std::string Nomes(const std::vector<forms::MenuItem*>& itens,
                           const std::function<bool(const forms::MenuItem*)>& escolhe) {
    std::string s;
    for (const auto* i : itens) {
      if (escolhe(i)) s += (s.empty() ? "" : " ") + i->Name;
    }
    return s;
  }
};

// Every item a person can choose, by caption, walking the whole menu.
void Escolhiveis(const forms::MenuItem& menu, std::vector<std::string>& out) {
  for (const forms::MenuItem* item : menu.ItemList()) {
    // Headings and submenus are entered even when disabled and their own captions are not listed;
    // CanBeChosen() decides for the leaves. The walk is depth first and appends to out, so the
    // result is in menu order and out should start empty.
    if (item->Count() > 0) {
      Escolhiveis(*item, out);
    } else if (item->CanBeChosen()) {
      out.push_back(item->Caption());
    }
  }
}

// Marks and Enabled states are independent: the three marks are set at start although nothing
// under "&DEA" can be chosen yet.
TEST_F(MenuPrincipal, AtStartOnlySevenItemsCanBeChosenAndThreeCarryTheMarks) {
  std::vector<std::string> escolhiveis;
  Escolhiveis(Menu.MenuPrinc->Items(), escolhiveis);
  EXPECT_EQ(escolhiveis, (std::vector<std::string>{"Novo &DEA", "Novo &Multicriterio", "Abrir",
                                                   "S&air", "Borda", "FAQ", "Sobre"}));
  EXPECT_EQ(Marcas(), "CCRCRS1 Input1 Nenhum1");
  EXPECT_EQ(Ligados(), "");
}

// The windows open without title bars on a desktop with no window manager,
// where a window at the screen's corner would hide the menu and nothing could
// move it away: every window placed at its own position opens below the menu
// and tool bars.
TEST_F(MenuPrincipal, NoWindowOpensOverTheMenuBar) {
  constexpr int kAbaixoDasBarras = 48;
  for (const forms::Form* janela : App().Forms()) {
    // The main window carries the bars itself, and a window whose position is not the designed one
    // has no Top of its own to check.
    if (janela == App().MainForm() || janela->Position != forms::poDesigned) continue;
    SCOPED_TRACE(janela->Name);
    EXPECT_GE(janela->Top, kAbaixoDasBarras);
  }
}

TEST_F(MenuPrincipal, TheMenuHoldsEveryHeadingAndItemInOrder) {
  std::vector<std::string> titulos;
  for (const auto* cabeca : Menu.MenuPrinc->Items().ItemList()) {
    // One line per heading, "caption: [item] [item]", so that captions, separators ("-") and order
    // are compared together and a moved item is easy to see in the failure.
    std::string linha = cabeca->Caption() + ":";
    for (const auto* item : cabeca->ItemList()) linha += " [" + item->Caption() + "]";
    titulos.push_back(linha);
  }
  EXPECT_EQ(titulos,
            (std::vector<std::string>{
                "&Arquivo: [Novo &DEA] [Novo &Multicriterio] [Abrir] [Salvar] [Salvar Como] [-] "
                "[Importar] [Exportar] [-] [S&air]",
                "&Editar: [Copiar] [Colar] [-] [Editor]",
                "&DEA: [Modelo] [Orientação] [-] [Fronteira Padrão] [Fronteira Invertida] [-] "
                "[Avançado]",
                "&Multicriterio: [AHP] [Avaliação otimista] [Avaliação pessimista] "
                "[Avaliação média] [Borda]",
                "&Informações: [FAQ] [DEA] [Sobre]"}));
  EXPECT_EQ(Menu.Avancado1->Items(2)->Caption(), "Avaliação Cruzada");
  EXPECT_EQ(Menu.DEA2->Count(), 3);
  EXPECT_TRUE(Menu.CCRCRS1->RadioItem);
  // Radio items exclude each other within one group, so model and orientation need different
  // groups to be marked together, as "CCRCRS1 Input1" is at start.
  EXPECT_NE(Menu.CCRCRS1->GroupIndex, Menu.Input1->GroupIndex);
}

// The Enabled table, along one road through the windows: E1 and E2 of the data
// window, E3 of the cross evaluation, and E4 and E5 of the results window.
TEST_F(MenuPrincipal, EnabledStatesFollowTheWindowsAlongARoad) {
  const std::string seis = "Editor Modelo Orientacao Avancado1 Nenhum1 RestPesos";
  struct Passo {
    const char* evento;
    std::function<void()> acao;
    std::string ligados;
  };
  // Each step starts from the windows and states left by the one before, so steps cannot be
  // reordered or dropped alone. "Calcular" switches FInvert on and "Voltar" switches it off again;
  // without that, the later rows that expect just the six items would also show FInvert.
  const std::vector<Passo> passos = {
      {"Novo DEA", [&] { Escolhe(Menu.Novo1); }, ""},
      {"OK do diálogo (E1)", [&] { DigitaContagens("3", "1", "1"); }, seis},
      {"Cancelar da janela de dados (E2)", [&] { ASSERT_TRUE(Dados.BitBtnCancel->UserClick()); },
       ""},
      {"novo problema (E1)", [&] { ProblemaDigitado(); }, seis},
      {"Calcular (E4)", [&] { Calcula(); }, "Nenhum1 RestPesos FInvert"},
      {"Voltar com a janela de dados aberta (E5)",
       [&] { ASSERT_TRUE(P().FormResult->BitBtnVoltar->UserClick()); }, "Nenhum1 RestPesos"},
      {"janela de dados fechada pela barra de título (E2)", [&] { ASSERT_TRUE(Dados.UserClose()); },
       ""},
      {"novo problema (E1)", [&] { ProblemaDigitado(); }, seis},
      {"escolha Avaliação Cruzada", [&] { Seleciona(Dados.CBoxAvanc, 2); }, seis},
      {"Calcular com Avaliação Cruzada (E3)", [&] { Calcula(); }, "Orientacao Avancado1"},
  };
  // A failed ASSERT inside a step leaves only its lambda, and the loop goes on. After a failure,
  // later steps may fail merely because they began in a wrong state, so look at the first one
  // reported.
  for (const Passo& passo : passos) {
    passo.acao();
    EXPECT_EQ(Ligados(), passo.ligados) << passo.evento;
  }
  EXPECT_FALSE(Dados.Visible());
  EXPECT_TRUE(P().FormAvCruz->Visible());
}

TEST_F(MenuPrincipal, EveryRoadThatClosesTheDataWindowDisablesTheSixItems) {
  struct Caso {
    const char* evento;
    std::function<void()> acao;
  };
  const std::vector<Caso> casos = {
      {"Novo DEA", [&] { Escolhe(Menu.Novo1); }},
      {"Novo Multicriterio", [&] { Escolhe(Menu.NovoMulticriterio1); }},
      {"Cancelar", [&] { ASSERT_TRUE(Dados.BitBtnCancel->UserClick()); }},
      {"Multicritério", [&] { ASSERT_TRUE(Dados.btMulti2->UserClick()); }},
      {"Seleção de Variáveis", [&] { Seleciona(Dados.CBoxAvanc, 3); }},
      {"barra de título", [&] { ASSERT_TRUE(Dados.UserClose()); }},
  };
  for (const Caso& caso : casos) {
    ProblemaDigitado();
    // Without these two checks a case could pass for the wrong reason, with the window already
    // closed or the six items already disabled before the action ran.
    ASSERT_TRUE(Dados.Visible());
    ASSERT_EQ(Ligados(), "Editor Modelo Orientacao Avancado1 Nenhum1 RestPesos");
    caso.acao();
    EXPECT_FALSE(Dados.Visible()) << caso.evento;
    EXPECT_EQ(Ligados(), "") << caso.evento;
    // The roads leave different windows open: "Novo DEA" shows the dimensions dialog and "Novo
    // Multicriterio" the multicriteria window. Hiding them all gives the next case the same start.
    Dados.Hide();
    P().FormSelecao->Hide();
    P().Form_Multi->Hide();
    P().Apres->Hide();
  }
}

// The Checked table, with the data window's choices and the restriction
// counts that must agree with the marks after every event.
TEST_F(MenuPrincipal, MarksChoicesAndCountsAgreeAfterEveryEvent) {
  ProblemaDigitado();
  TFormAvanz& avanz = *P().FormAvanz;
  struct Passo {
    const char* evento;
    std::function<void()> acao;
    std::string marcas;
    std::string escolhas;
  };
  // The steps form a chain, and each row depends on the one before. Choosing the cross evaluation
  // forces CCR and Input, so "1 1 0" becomes "0 0 2"; choosing BCC next leaves it and gives "1 0
  // 0", because the earlier Output is not brought back.
  const std::vector<Passo> passos = {
      {"janela: BCC", [&] { Seleciona(Dados.CBoxModelo, 1); }, "BCCVRS1 Input1 Nenhum1",
       "1 0 0 | 0 0"},
      {"janela: Output", [&] { Seleciona(Dados.CBoxOrient, 1); }, "BCCVRS1 Output1 Nenhum1",
       "1 1 0 | 0 0"},
      {"janela: Avaliação Cruzada", [&] { Seleciona(Dados.CBoxAvanc, 2); },
       "CCRCRS1 Input1 AvCruzada", "0 0 2 | 0 0"},
      {"janela: BCC deixa a Avaliação Cruzada", [&] { Seleciona(Dados.CBoxModelo, 1); },
       "BCCVRS1 Input1 Nenhum1", "1 0 0 | 0 0"},
      {"menu: Avaliação Cruzada", [&] { Escolhe(Menu.AvCruzada); }, "CCRCRS1 Input1 AvCruzada",
       "0 0 2 | 0 0"},
      {"menu: Output deixa a Avaliação Cruzada", [&] { Escolhe(Menu.Output1); },
       "CCRCRS1 Output1 Nenhum1", "0 1 0 | 0 0"},
      {"menu: Restrições aos pesos", [&] { Escolhe(Menu.RestPesos); }, "CCRCRS1 Output1 RestPesos",
       "0 1 1 | 0 0"},
      {"duas restrições entradas",
       [&] {
         // Sets NumRestricoes to 2. The following steps change model and orientation and must keep
         // that 2, until the menu's "Nenhum" takes it back to 0.
         ASSERT_TRUE(avanz.MskNRest->UserTypeText("2"));
         ASSERT_TRUE(avanz.BitBtnCalc->UserClick());
       },
       "CCRCRS1 Output1 RestPesos", "0 1 1 | 2 0"},
      {"menu: BCC mantém as restrições", [&] { Escolhe(Menu.BCCVRS1); },
       "BCCVRS1 Output1 RestPesos", "1 1 1 | 2 0"},
      {"janela: CCR", [&] { Seleciona(Dados.CBoxModelo, 0); }, "CCRCRS1 Output1 RestPesos",
       "0 1 1 | 2 0"},
      {"janela: BCC mantém as restrições", [&] { Seleciona(Dados.CBoxModelo, 1); },
       "BCCVRS1 Output1 RestPesos", "1 1 1 | 2 0"},
      {"menu: Input", [&] { Escolhe(Menu.Input1); }, "BCCVRS1 Input1 RestPesos", "1 0 1 | 2 0"},
      {"menu: Nenhum", [&] { Escolhe(Menu.Nenhum1); }, "BCCVRS1 Input1 Nenhum1", "1 0 0 | 0 0"},
      {"janela: Restrição aos pesos", [&] { Seleciona(Dados.CBoxAvanc, 1); },
       "BCCVRS1 Input1 RestPesos", "1 0 1 | 0 0"},
      {"Cancelar das opções avançadas", [&] { ASSERT_TRUE(avanz.BitBtnCanc->UserClick()); },
       "BCCVRS1 Input1 Nenhum1", "1 0 0 | 0 0"},
      {"janela: Restrição aos pesos de novo", [&] { Seleciona(Dados.CBoxAvanc, 1); },
       "BCCVRS1 Input1 RestPesos", "1 0 1 | 0 0"},
      {"janela: Nenhum", [&] { Seleciona(Dados.CBoxAvanc, 0); }, "BCCVRS1 Input1 Nenhum1",
       "1 0 0 | 0 0"},
      {"menu: CCR", [&] { Escolhe(Menu.CCRCRS1); }, "CCRCRS1 Input1 Nenhum1", "0 0 0 | 0 0"},
  };
  for (const Passo& passo : passos) {
    passo.acao();
    EXPECT_EQ(Marcas(), passo.marcas) << passo.evento;
    EXPECT_EQ(Escolhas(), passo.escolhas) << passo.evento;
  }
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(MenuPrincipal, TheOptionsWindowOpensWithRestrictionsAndClosesWithNenhum) {
  ProblemaDigitado();
  Escolhe(Menu.RestPesos);
  EXPECT_TRUE(P().FormAvanz->Visible());
  Escolhe(Menu.Nenhum1);
  EXPECT_FALSE(P().FormAvanz->Visible());
  // The data window's own "Nenhum" neither shows nor hides it.
  Seleciona(Dados.CBoxAvanc, 1);
  Seleciona(Dados.CBoxAvanc, 0);
  // The menu's "Nenhum" had hidden the window, so being visible here also shows that item 1 of the
  // data window's list opened it again.
  EXPECT_TRUE(P().FormAvanz->Visible());
}

// With "Virtuais" selected and the options window hidden, "Avaliação Cruzada"
// sets the type back without an error box for a focus nobody asked for.
TEST_F(MenuPrincipal, CrossEvaluationAfterVirtualLimitsGivesNoFocusError) {
  ProblemaDigitado();
  Seleciona(Dados.CBoxAvanc, 1);
  ASSERT_TRUE(P().FormAvanz->RGTipoRest->UserSelect(1));
  // The window is hidden before the cross evaluation is chosen, since the case needs controls that
  // cannot take the focus. Messages are cleared after that, so the final check sees only those of
  // the steps below.
  P().FormAvanz->Hide();
  Back().ClearMessages();
  Seleciona(Dados.CBoxAvanc, 2);
  EXPECT_EQ(P().FormAvanz->RGTipoRest->ItemIndex(), 0);
  EXPECT_TRUE(P().FormAvanz->MskNRest->Visible());
  EXPECT_TRUE(P().FormAvanz->RGrNorm->Visible());
  EXPECT_EQ(Marcas(), "CCRCRS1 Input1 AvCruzada");
  // Repeats the choice through the menu, now with the type already back at item 0.
  Escolhe(Menu.AvCruzada);
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(MenuPrincipal, AfterTheCrossEvaluationRunOnlyItsOwnAdvancedItemCanBeChosen) {
  ProblemaDigitado();
  Seleciona(Dados.CBoxAvanc, 2);
  Calcula();
  EXPECT_FALSE(Menu.Nenhum1->CanBeChosen());
  EXPECT_FALSE(Menu.RestPesos->CanBeChosen());
  EXPECT_TRUE(Menu.AvCruzada->CanBeChosen());
  EXPECT_FALSE(Menu.CCRCRS1->CanBeChosen());  // "Modelo" stays disabled
  // "Orientacao" is still enabled in this state, so Output can be chosen and leaves the cross
  // evaluation: the choices go from "0 0 2" to "0 1 0". The data window's lists follow the menu
  // even while that window is closed.
  Escolhe(Menu.Output1);
  EXPECT_EQ(Marcas(), "CCRCRS1 Output1 Nenhum1");
  EXPECT_EQ(Escolhas(), "0 1 0 | 0 0");
}

TEST_F(MenuPrincipal, NovoDEAHidesTheProblemWindowsAndKeepsTheProblem) {
  ProblemaDigitado();
  Calcula();
  ASSERT_TRUE(P().FormResult->Visible());
  // The button swaps the frontier items: FInvert, enabled by "Calcular", goes off and FPadrao
  // comes on.
  ASSERT_TRUE(P().FormResult->BitBtn_Pesim->UserClick());
  ASSERT_EQ(Ligados(), "Nenhum1 RestPesos FPadrao");
  P().DadosDeArquivo = true;  // as after "Abrir"
  Escolhe(Menu.Novo1);
  EXPECT_FALSE(P().DadosDeArquivo);
  EXPECT_FALSE(P().FormResult->Visible());
  EXPECT_FALSE(Dados.Visible());
  EXPECT_TRUE(Apres.Visible());
  // An emptied mask field still reads as its blanks, three here, so a comparison with "" would
  // fail.
  EXPECT_EQ(Apres.MskDMU->Text(), "   ");  // its show handler emptied the fields
  EXPECT_EQ(Ligados(), "FPadrao");         // the frontier items keep their states
  EXPECT_EQ(P().NumDMU, 3);
  EXPECT_EQ(Dados.StgDados->Cells(1, 2), "4");
}

TEST_F(MenuPrincipal, NovoMulticriterioBlanksTheCountsAndBordaKeepsThem) {
  P().Form_Multi->Show();
  ASSERT_TRUE(P().Form_Multi->ME_Alternativas->UserTypeText("5"));
  P().Form_Multi->Hide();
  Escolhe(Menu.Borda1);
  EXPECT_TRUE(P().Form_Multi->Visible());
  EXPECT_EQ(rtl::Trim(P().Form_Multi->ME_Alternativas->Text()), "5");
  // Hidden again, so that the next Visible() check proves that "Novo Multicriterio" opened the
  // window and not that "Borda" left it open.
  P().Form_Multi->Hide();
  Escolhe(Menu.NovoMulticriterio1);
  EXPECT_TRUE(P().Form_Multi->Visible());
  EXPECT_EQ(rtl::Trim(P().Form_Multi->ME_Alternativas->Text()), "");
  EXPECT_EQ(rtl::Trim(P().Form_Multi->ME_criterio->Text()), "");
}

}  // namespace
}  // namespace korv::teste
