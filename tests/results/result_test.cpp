// The results window: its controls, the show handler, the views of its buttons
// and of the main menu, "&Voltar", and the rule that a visible window follows
// no later change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "results/lambda.h"
#include "results/pesos.h"
#include "results/result.h"
#include "tests/results/resultados_teste.h"

namespace korv::teste {
namespace {

using Linhas = std::vector<std::vector<std::string>>;

// Two inputs, one output. Input orientation, CCR: DMU_1 and DMU_2 efficient,
// DMU_3 at 2/3 (half of each reaches its output with inputs 3, 3). On the
// inverted frontier DMU_1 and DMU_2 score 8/9 and DMU_3 1, so the composite
// efficiencies are 5/9, 5/9 and 1/3, normalised 1, 1 and 0.6.
const Linhas kTresDMUs = {{"4", "2", "2"}, {"2", "4", "2"}, {"4,5", "4,5", "2"}};

class JanelaResultados : public ResultadosTeste {
 protected:
  TFormResult& R() { return *P().FormResult; }
  TForm_Inicial& Menu() { return *P().Form_Inicial; }

  // A CCR, input-oriented run of the three DMUs, in a decimal-comma locale.
  void RodaTresDMUs() {
    Separadores(kVirgulaDecimal);
    DigitaProblema(2, 1, kTresDMUs);
    EscolheModelo(0, 0);
    Calcula();
    ASSERT_TRUE(R().Visible());
  }
};

TEST_F(JanelaResultados, ControlesDaJanela) {
  TFormResult& r = R();
  EXPECT_EQ(r.Caption(), "Resultados");
  EXPECT_EQ(r.Width, 673);
  EXPECT_EQ(r.Height, 502);
  EXPECT_EQ(r.FormStyle, forms::fsStayOnTop);
  EXPECT_EQ(r.Color, forms::clCream);
  EXPECT_FALSE(r.Visible());

  EXPECT_EQ(r.LblEficiencia->Caption(), "Eficiência modelo ");
  EXPECT_EQ(r.LblNorm->Caption(), "*Eficiência Normalizada ");
  EXPECT_FALSE(r.LblNorm->Visible());
  for (const forms::Label* rotulo : {r.LblEficiencia, r.LblNorm}) {
    EXPECT_EQ(rotulo->Font.Name, "Verdana");
    EXPECT_EQ(rotulo->Font.Color, forms::clNavy);
    EXPECT_EQ(rotulo->Font.Bold, true);
  }

  const forms::StringGrid& g = *r.StGResult;
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.DefaultColWidth, 85);
  EXPECT_EQ(g.DefaultRowHeight, 24);
  EXPECT_EQ(g.FixedColor, forms::clMoneyGreen);
  EXPECT_EQ(g.Color, forms::clWhite);
  EXPECT_EQ(g.Font.Name, "Verdana");
  EXPECT_EQ(g.Font.Color, forms::clNavy);
  EXPECT_FALSE(g.HasOption(forms::goEditing));
  EXPECT_TRUE(g.HasOption(forms::goColSizing));
  EXPECT_TRUE(g.HasOption(forms::goRangeSelect));
  EXPECT_FALSE(g.TabStop);
  // The grid on the left, the buttons in a column at its right.
  EXPECT_LT(g.Left + g.Width, r.BitBtn_Pesim->Left);

  struct Botao {
    const forms::BitBtn* b;
    const char* caption;
    const char* hint;
    int tabOrder;
  };
  const Botao botoes[] = {
      {r.BitBtn_Pesim, "Fronteira Invertida", "Calcula a eficiência trocando inputs por outputs",
       0},
      {r.BitBtnPadrao, "Fronteira padrão", "Calcula a eficiência trocando inputs por outputs", 1},
      {r.BitBtnPesos, "&Pesos   ", "Mostra os pesos das variáveis das DMUs", 2},
      {r.BitBtnBench, "&Benchmarks   ", "Mostra os benchmarks das DMUs", 3},
      {r.BitBtnAlvos, "&Alvos e Folgas  ", "Mostra os alvos das DMUs e as folgas das variáveis", 4},
      {r.BBtnSalvRes, "&Salvar", "Salvar os resultados", 5},
      {r.BitBtnVoltar, "&Voltar", "Fecha o programa", 6},
  };
  for (const Botao& b : botoes) {
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(b.b->Caption(), b.caption);
    EXPECT_EQ(b.b->Hint, b.hint);
    EXPECT_TRUE(b.b->ShowHint);
    EXPECT_FALSE(b.b->Glyph.Empty());
    EXPECT_EQ(b.b->TabOrder, b.tabOrder);
  }
  // The column from the top; "&Voltar" and, at its right, "&Salvar" at the bottom.
  for (int i = 1; i < 5; ++i) EXPECT_GT(botoes[i].b->Top, botoes[i - 1].b->Top);
  EXPECT_EQ(r.BitBtnVoltar->Top, r.BBtnSalvRes->Top);
  EXPECT_LT(r.BitBtnVoltar->Left, r.BBtnSalvRes->Left);
  EXPECT_GT(r.BitBtnVoltar->Top, r.BitBtnAlvos->Top);
  EXPECT_FALSE(r.BitBtnPadrao->Enabled());
  EXPECT_TRUE(r.BitBtn_Pesim->Enabled());
}

TEST_F(JanelaResultados, RodadaCCRInputEmTresDMUs) {
  RodaTresDMUs();
  const Linhas esperado = {
      {"", "   Padrão "},
      {"  DMU_1 ", "    1,000000"},
      {"  DMU_2 ", "    1,000000"},
      {"  DMU_3 ", "    0,666667"},
  };
  EXPECT_EQ(Celulas(*R().StGResult), esperado);
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiência modelo CCR, orientação input");
  EXPECT_EQ(P().TxtModelo, "CCR, orientação ");
  EXPECT_EQ(P().TxtOrient, "input");
  EXPECT_FALSE(R().LblNorm->Visible());
}

TEST_F(JanelaResultados, RodadaBCCOutput) {
  // One input, one output: BCC keeps DMU_1 (smallest) and DMU_3 (largest) on
  // the frontier; DMU_2 produces 4 where the frontier gives 5 for input 4.
  DigitaProblema(1, 1, {{"2", "2"}, {"4", "4"}, {"6", "8"}});
  EscolheModelo(1, 1);
  Calcula();
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiência modelo BCC, orientação output");
  EXPECT_EQ(P().TxtModelo, "BCC, orientação ");
  EXPECT_EQ(P().TxtOrient, "output");
  const Linhas esperado = {
      {"", "   Padrão "},
      {"  DMU_1 ", "    1.000000"},
      {"  DMU_2 ", "    0.800000"},
      {"  DMU_3 ", "    1.000000"},
  };
  EXPECT_EQ(Celulas(*R().StGResult), esperado);
}

TEST_F(JanelaResultados, VistaInvertidaDoBotaoEVolta) {
  RodaTresDMUs();
  ASSERT_TRUE(R().BitBtn_Pesim->UserClick());
  const Linhas invertida = {
      {"", "   Padrão ", "  Invertida ", "  Composta ", "  Composta* "},
      {"  DMU_1 ", "    1,000000", "    0,888889", "    0,555556", "    1,000000"},
      {"  DMU_2 ", "    1,000000", "    0,888889", "    0,555556", "    1,000000"},
      {"  DMU_3 ", "    0,666667", "    1,000000", "    0,333333", "    0,600000"},
  };
  EXPECT_EQ(Celulas(*R().StGResult), invertida);
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiências modelo CCR orientação input");
  EXPECT_TRUE(R().LblNorm->Visible());

  ASSERT_TRUE(R().BitBtnPadrao->UserClick());
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiência modelo CCR orientação input");
  EXPECT_EQ(R().StGResult->ColCount(), 2);
  EXPECT_FALSE(R().LblNorm->Visible());
}

// The menu's view computes the inverted and composite efficiencies at the click,
// with the orientation chosen then, and stores nothing.
TEST_F(JanelaResultados, VistaInvertidaDoMenuCalculadaNoClique) {
  RodaTresDMUs();
  const auto efPadrao = P().EfPadrao;
  const auto efInvertida = P().EfInvertida;
  P().MatResult[1][0] = 0.8;    // standard optimum: efficiency 0.8 in input orientation
  P().ObjInvertida[1] = -1.25;  // inverted efficiency 0.8, composite 0.5
  P().ObjInvertida[2] = 0.0;    // inverted efficiency 0, composite (1 + 1) / 2
  ASSERT_TRUE(Menu().FInvert->UserChoose());
  const Linhas menu = {
      {"", "   Padrão ", "  Invertida ", "  Composta "},
      {"  DMU_1 ", "    1,000000", "    0,800000", "    0,500000"},
      {"  DMU_2 ", "    1,000000", "    0,000000", "    1,000000"},
      {"  DMU_3 ", "    0,666667", "    1,000000", "    0,333333"},
  };
  EXPECT_EQ(Celulas(*R().StGResult), menu);
  EXPECT_EQ(P().EfPadrao, efPadrao);
  EXPECT_EQ(P().EfInvertida, efInvertida);
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiências modelo CCR orientação input");
  EXPECT_FALSE(R().LblNorm->Visible());

  // Twenty significant digits (capped at 18) where the windows use eight.
  P().MatResult[3][0] = 299.123456789;
  ASSERT_TRUE(Menu().FPadrao->UserChoose());
  ASSERT_TRUE(Menu().FInvert->UserChoose());
  EXPECT_EQ(R().StGResult->Cells(3, 3), "    149,561728");

  // The orientation of the moment: output reads the optima the other way round.
  ASSERT_TRUE(Menu().FPadrao->UserChoose());
  P().MatResult[1][0] = -1.25;
  P().ObjInvertida[1] = 0.5;
  ASSERT_TRUE(P().Dados->CBoxOrient->UserSelect(1));
  ASSERT_TRUE(Menu().FInvert->UserChoose());
  EXPECT_EQ(R().StGResult->Cells(2, 1), "    0,500000");
  EXPECT_EQ(R().StGResult->Cells(3, 1), "    0,650000");
  EXPECT_EQ(R().StGResult->Cells(1, 1), "    1,000000");  // column 1 keeps the last show
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiências modelo CCR orientação output");
}

// The states after each event of the results window's table.
struct Estado {
  bool visivel;
  bool fPadrao, fInvert;  // main-menu items
  bool botaoInvertida;    // "Fronteira Invertida"
  bool botaoPadrao;       // "Fronteira padrão"
  bool detalhes;          // the three detail buttons
  bool lblNorm;
  int colunas;
  const char* rotulo;
};

TEST_F(JanelaResultados, TabelaDeEventosE4aE9) {
  RodaTresDMUs();
  struct Passo {
    const char* evento;
    std::function<bool()> acao;
    Estado depois;
  };
  const Estado padraoMostrada{
      true, false, true, true, false, true, false, 2, "Eficiência modelo CCR, orientação input"};
  const std::vector<Passo> passos = {
      {"E6 botão Fronteira Invertida",
       [&] { return R().BitBtn_Pesim->UserClick(); },
       {true, true, false, false, true, false, true, 5, "Eficiências modelo CCR orientação input"}},
      {"E7 botão Fronteira padrão",
       [&] { return R().BitBtnPadrao->UserClick(); },
       {true, false, true, true, false, true, false, 2, "Eficiência modelo CCR orientação input"}},
      {"E8 menu Fronteira Invertida",
       [&] { return Menu().FInvert->UserChoose(); },
       {true, true, false, false, true, false, false, 4,
        "Eficiências modelo CCR orientação input"}},
      {"E9 menu Fronteira Padrão",
       [&] { return Menu().FPadrao->UserChoose(); },
       {true, false, true, true, false, true, false, 2, "Eficiência modelo CCR orientação input"}},
      {"E8 de novo",
       [&] { return Menu().FInvert->UserChoose(); },
       {true, true, false, false, true, false, false, 4,
        "Eficiências modelo CCR orientação input"}},
      {"E7 botão depois do menu",
       [&] { return R().BitBtnPadrao->UserClick(); },
       {true, false, true, true, false, true, false, 2, "Eficiência modelo CCR orientação input"}},
      {"E6 e então E5 Voltar",
       [&] { return R().BitBtn_Pesim->UserClick() && R().BitBtnVoltar->UserClick(); },
       {false, false, false, false, true, false, true, 5, "Eficiência modelo "}},
      {"E4 nova rodada", [&] { return P().Dados->BitBtnOK2->UserClick(); }, padraoMostrada},
  };
  const auto confere = [&](const Estado& e) {
    EXPECT_EQ(R().Visible(), e.visivel);
    EXPECT_EQ(Menu().FPadrao->Enabled(), e.fPadrao);
    EXPECT_EQ(Menu().FInvert->Enabled(), e.fInvert);
    EXPECT_EQ(R().BitBtn_Pesim->Enabled(), e.botaoInvertida);
    EXPECT_EQ(R().BitBtnPadrao->Enabled(), e.botaoPadrao);
    EXPECT_EQ(R().BitBtnPesos->Enabled(), e.detalhes);
    EXPECT_EQ(R().BitBtnBench->Enabled(), e.detalhes);
    EXPECT_EQ(R().BitBtnAlvos->Enabled(), e.detalhes);
    EXPECT_TRUE(R().BBtnSalvRes->Enabled());
    EXPECT_TRUE(R().BitBtnVoltar->Enabled());
    EXPECT_EQ(R().LblNorm->Visible(), e.lblNorm);
    EXPECT_EQ(R().StGResult->ColCount(), e.colunas);
    EXPECT_EQ(R().LblEficiencia->Caption(), e.rotulo);
  };
  {
    SCOPED_TRACE("E4 mostrada por Calcular");
    confere(padraoMostrada);
  }
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.evento);
    ASSERT_TRUE(p.acao());
    confere(p.depois);
  }
}

// E4 disables the data window's menu items; "&Voltar" shows the data window
// while it is still visible, so they stay disabled.
TEST_F(JanelaResultados, MostrarDesabilitaOMenuDoProblema) {
  RodaTresDMUs();
  for (const forms::MenuItem* item :
       {Menu().Modelo, Menu().Orientacao, Menu().Avancado1, Menu().Editor}) {
    SCOPED_TRACE(item->Caption());
    EXPECT_FALSE(item->Enabled());
  }
  ASSERT_TRUE(R().BitBtnVoltar->UserClick());
  EXPECT_TRUE(P().Dados->Visible());
  EXPECT_FALSE(Menu().Modelo->Enabled());
  EXPECT_FALSE(Menu().Editor->Enabled());
}

TEST_F(JanelaResultados, JanelaVisivelNaoSegueMudancas) {
  RodaTresDMUs();
  const Linhas antes = Celulas(*R().StGResult);
  const auto efPadrao = P().EfPadrao;

  // A new run of another problem while the window is visible: other values, a
  // renamed DMU, another model and orientation.
  forms::StringGrid& dados = *P().Dados->StgDados;
  ASSERT_TRUE(dados.UserEditCell(1, 3, "8"));
  dados.SetCells(0, 1, "Renomeada");
  EscolheModelo(1, 1);
  Calcula();
  EXPECT_TRUE(R().Visible());
  EXPECT_EQ(Celulas(*R().StGResult), antes);
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiência modelo CCR, orientação input");
  EXPECT_EQ(P().TxtModelo, "CCR, orientação ");
  EXPECT_EQ(P().TxtOrient, "input");
  EXPECT_EQ(P().EfPadrao, efPadrao);
  EXPECT_LT(P().MatResult[1][0], 0.0);  // the new output-oriented optima are there already

  // Shown anew, the window takes them.
  ASSERT_TRUE(R().BitBtnVoltar->UserClick());
  Calcula();
  EXPECT_EQ(R().StGResult->Cells(0, 1), "Renomeada");
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiência modelo BCC, orientação output");
  EXPECT_NE(P().EfPadrao, efPadrao);
}

TEST_F(JanelaResultados, VoltarFechaAsJanelasEMostraOsDados) {
  RodaTresDMUs();
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  ASSERT_TRUE(R().BitBtnBench->UserClick());
  P().Dados->Close();  // the data window hidden meanwhile
  ASSERT_FALSE(P().Dados->Visible());
  ASSERT_TRUE(R().BitBtnVoltar->UserClick());
  EXPECT_FALSE(R().Visible());
  EXPECT_FALSE(P().FrmPesos->Visible());
  EXPECT_FALSE(P().FrmLambdas->Visible());
  EXPECT_TRUE(P().Dados->Visible());
  EXPECT_TRUE(Menu().Modelo->Enabled());  // its show handler ran
  EXPECT_FALSE(Menu().FPadrao->Enabled());
  EXPECT_FALSE(Menu().FInvert->Enabled());
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiência modelo ");
}

// Closed from its title bar the window keeps the menu's items; "Fronteira
// Invertida" then switches the hidden window, and "Fronteira Padrão" shows it
// with its show handler.
TEST_F(JanelaResultados, MenuComAJanelaEscondida) {
  RodaTresDMUs();
  ASSERT_TRUE(R().UserClose());
  EXPECT_FALSE(R().Visible());
  EXPECT_FALSE(Menu().FPadrao->Enabled());
  EXPECT_TRUE(Menu().FInvert->Enabled());

  ASSERT_TRUE(Menu().FInvert->UserChoose());
  EXPECT_FALSE(R().Visible());
  EXPECT_EQ(R().StGResult->ColCount(), 4);
  EXPECT_TRUE(Menu().FPadrao->Enabled());

  ASSERT_TRUE(Menu().FPadrao->UserChoose());
  EXPECT_TRUE(R().Visible());
  EXPECT_EQ(R().StGResult->ColCount(), 2);
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiência modelo CCR, orientação input");
  EXPECT_FALSE(Menu().FPadrao->Enabled());
  EXPECT_TRUE(Menu().FInvert->Enabled());
}

TEST_F(JanelaResultados, VistaDoMenuNaoEscondeOsDetalhes) {
  RodaTresDMUs();
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  ASSERT_TRUE(Menu().FInvert->UserChoose());
  EXPECT_TRUE(P().FrmPesos->Visible());
  EXPECT_FALSE(R().BitBtnPesos->Enabled());

  ASSERT_TRUE(Menu().FPadrao->UserChoose());
  ASSERT_TRUE(R().BitBtn_Pesim->UserClick());
  EXPECT_FALSE(P().FrmPesos->Visible());
}

TEST_F(JanelaResultados, NovaRodadaDepoisDaVistaInvertida) {
  RodaTresDMUs();
  ASSERT_TRUE(R().BitBtn_Pesim->UserClick());
  ASSERT_TRUE(R().BitBtnVoltar->UserClick());
  Calcula();
  EXPECT_EQ(R().StGResult->ColCount(), 2);
  EXPECT_FALSE(R().LblNorm->Visible());
  EXPECT_TRUE(R().BitBtnPesos->Enabled());
  EXPECT_TRUE(R().BitBtnBench->Enabled());
  EXPECT_TRUE(R().BitBtnAlvos->Enabled());
  EXPECT_FALSE(R().BitBtnPadrao->Enabled());
}

TEST_F(JanelaResultados, MostradaDeNovoDepoisDeNovoDEA) {
  RodaTresDMUs();
  ASSERT_TRUE(Menu().Novo1->UserChoose());
  EXPECT_FALSE(R().Visible());
  EXPECT_TRUE(Menu().FInvert->Enabled());  // "Novo &DEA" leaves the two items as they were
  ASSERT_TRUE(Menu().FInvert->UserChoose());
  ASSERT_TRUE(Menu().FPadrao->UserChoose());
  EXPECT_TRUE(R().Visible());
  EXPECT_EQ(R().LblEficiencia->Caption(), "Eficiência modelo CCR, orientação input");
}

// A count refused since the last run: "Fronteira Padrão" reports it and the
// window stays hidden, so the grid of the problem before never shows.
TEST_F(JanelaResultados, ContagemRecusadaNaoMostraOProblemaAnterior) {
  RodaTresDMUs();
  ASSERT_TRUE(R().BitBtn_Pesim->UserClick());
  ASSERT_TRUE(Menu().Novo1->UserChoose());
  DigitaContagens("200", "1", "1");
  ASSERT_EQ(P().NumDMU, 200);
  ASSERT_TRUE(Menu().FPadrao->Enabled());
  const size_t antes = Mensagens().size();

  ASSERT_TRUE(Menu().FPadrao->UserChoose());
  EXPECT_FALSE(R().Visible());
  ASSERT_EQ(Mensagens().size(), antes + 1);
  EXPECT_EQ(Mensagens().back(), "Número máximo de 150 DMUs.");
  EXPECT_TRUE(Menu().FPadrao->Enabled());
}

}  // namespace
}  // namespace korv::teste
