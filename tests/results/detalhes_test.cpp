// The weights, benchmarks and targets-and-slacks windows: layouts, the cells
// and the positions of MatResult they read, the targets by orientation, and the
// rule that each fills itself only when shown while hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advanced/unit_selecao.h"
#include "app/unit_dados.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/encoding.h"
#include "results/alv_folg.h"
#include "results/lambda.h"
#include "results/pesos.h"
#include "results/result.h"
#include "tests/results/casos_fixture.h"
#include "tests/results/resultados_teste.h"

namespace korv::teste {
namespace {

using Linhas = std::vector<std::vector<std::string>>;

// The CCR input run of the results-window tests: DMU_3 (4.5, 4.5; 2) has the
// unique weights 1/9, 1/9 and 1/3, and reaches the frontier as half DMU_1 and
// half DMU_2, with targets 3, 3 and 2.
const Linhas kTresDMUs = {{"4", "2", "2"}, {"2", "4", "2"}, {"4.5", "4.5", "2"}};

class JanelasDeDetalhe : public ResultadosTeste {
 protected:
  TFormResult& R() { return *P().FormResult; }

  void Roda(int modelo, int orientacao) {
    DigitaProblema(2, 1, kTresDMUs);
    EscolheModelo(modelo, orientacao);
    Calcula();
    ASSERT_TRUE(R().Visible());
  }

  // Position p of every DMU's result row := j + p/1000, so a cell tells the
  // position it was read from.
  void MarcaPosicoes() {
    for (int j = 1; j <= P().NumDMU; ++j) {
      for (int p = 0; p < model::TamLinhaResult; ++p) P().MatResult[j][p] = j + p / 1000.0;
    }
  }
};

TEST_F(JanelasDeDetalhe, ControlesDasJanelas) {
  struct Janela {
    forms::Form* f;
    forms::StringGrid* grade;
    forms::BitBtn* fechar;
    const char* caption;
    int largura, altura;
    const char* captionFechar;
    int larguraColuna, alturaLinha;
    bool barraDeTitulo;
  };
  const Janela janelas[] = {
      {P().FrmPesos, P().FrmPesos->StGPesos, P().FrmPesos->BitBtnFechar, "Pesos das Variáveis", 573,
       382, "&Fechar  ", 85, 25, false},
      {P().FrmLambdas, P().FrmLambdas->StGLambdas, P().FrmLambdas->BitBtnFechar, "Benchmarks", 553,
       375, "&Fechar ", 74, 24, true},
      {P().FormAlvos, P().FormAlvos->StGAlv_Folg, P().FormAlvos->BitBtnFechar, "Alvos e folgas",
       633, 375, "&Fechar  ", 74, 24, true},
  };
  for (const Janela& j : janelas) {
    SCOPED_TRACE(j.caption);
    EXPECT_EQ(j.f->Caption(), j.caption);
    EXPECT_EQ(j.f->Width, j.largura);
    EXPECT_EQ(j.f->Height, j.altura);
    EXPECT_EQ(j.f->Color, forms::clCream);
    EXPECT_EQ(j.f->FormStyle, forms::fsStayOnTop);
    EXPECT_FALSE(j.f->Visible());
    EXPECT_EQ((j.f->BorderIcons & forms::biSystemMenu) != 0, j.barraDeTitulo);
    EXPECT_EQ(j.grade->DefaultColWidth, j.larguraColuna);
    EXPECT_EQ(j.grade->DefaultRowHeight, j.alturaLinha);
    EXPECT_EQ(j.grade->FixedRows(), 1);
    EXPECT_EQ(j.grade->FixedCols(), 1);
    EXPECT_EQ(j.grade->FixedColor, forms::clMoneyGreen);
    EXPECT_EQ(j.grade->Font.Name, "Verdana");
    EXPECT_EQ(j.grade->Font.Color, forms::clNavy);
    EXPECT_FALSE(j.grade->HasOption(forms::goEditing));
    EXPECT_TRUE(j.grade->HasOption(forms::goColSizing));
    EXPECT_EQ(j.fechar->Caption(), j.captionFechar);
    EXPECT_EQ(j.fechar->Font.Bold, true);
    EXPECT_EQ(j.fechar->Font.Color, forms::clNavy);
    EXPECT_EQ(j.fechar->Layout, forms::blGlyphRight);
    EXPECT_FALSE(j.fechar->Glyph.Empty());
    // Below the grid, at the right.
    EXPECT_GE(j.fechar->Top, j.grade->Top + j.grade->Height);
    EXPECT_GT(j.fechar->Left, j.grade->Left + j.grade->Width / 2);
  }
  const forms::StringGrid& pesos = *P().FrmPesos->StGPesos;
  EXPECT_TRUE(pesos.HasOption(forms::goRowSizing));
  EXPECT_TRUE(pesos.HasOption(forms::goDrawFocusSelected));
  EXPECT_TRUE(P().FrmLambdas->StGLambdas->HasOption(forms::goRangeSelect));
  EXPECT_TRUE(P().FormAlvos->StGAlv_Folg->HasOption(forms::goRangeSelect));
}

TEST_F(JanelasDeDetalhe, CCRInputTresDMUs) {
  Roda(0, 0);
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  ASSERT_TRUE(R().BitBtnBench->UserClick());
  ASSERT_TRUE(R().BitBtnAlvos->UserClick());

  const Linhas pesos = Celulas(*P().FrmPesos->StGPesos);
  ASSERT_EQ(pesos.size(), 4u);
  ASSERT_EQ(pesos[0].size(), 4u);  // no free-variable column for CCR
  EXPECT_EQ(pesos[0], (std::vector<std::string>{"", "  Peso   Input_1 ", "  Peso   Input_2 ",
                                                "  Peso   Output_1 "}));
  EXPECT_EQ(pesos[3],
            (std::vector<std::string>{"    DMU_3 ", "   0.111111", "   0.111111", "   0.333333"}));

  const Linhas lambdas = Celulas(*P().FrmLambdas->StGLambdas);
  ASSERT_EQ(lambdas.size(), 4u);
  EXPECT_EQ(lambdas[0], (std::vector<std::string>{"", "    DMU_1 ", "    DMU_2 ", "    DMU_3 "}));
  EXPECT_EQ(lambdas[3],
            (std::vector<std::string>{"   DMU_3 ", "  0.500000", "  0.500000", "  0.000000"}));

  const Linhas alvos = Celulas(*P().FormAlvos->StGAlv_Folg);
  ASSERT_EQ(alvos.size(), 4u);
  EXPECT_EQ(alvos[0],
            (std::vector<std::string>{"", "  Input_1 ", " Folga ", " Alvo ", "  Input_2 ",
                                      " Folga ", " Alvo ", "  Output_1 ", " Folga ", " Alvo "}));
  EXPECT_EQ(alvos[3], (std::vector<std::string>{
                          "  DMU_3 ", "  4.500000", "  0.000000", "  3.000000", "  4.500000",
                          "  0.000000", "  3.000000", "  2.000000", "  0.000000", "  2.000000"}));
}

// The positions each window reads: for BCC two more LP variables before the
// lambdas and the slacks, and the free variable as the difference of its parts.
TEST_F(JanelasDeDetalhe, PosicoesLidasPorModelo) {
  Roda(1, 0);
  MarcaPosicoes();
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  ASSERT_TRUE(R().BitBtnBench->UserClick());
  const forms::StringGrid& pesos = *P().FrmPesos->StGPesos;
  ASSERT_EQ(pesos.ColCount(), 5);
  EXPECT_EQ(pesos.Cells(4, 0), "   u0");
  EXPECT_EQ(pesos.Cells(2, 1), "   1.002000");
  EXPECT_EQ(pesos.Cells(4, 2), "   -0.001000");  // R(j, 4) - R(j, 5)
  // With 3 variables the lambda of DMU i in the LP of DMU j is R(j, 5 + i).
  EXPECT_EQ(P().FrmLambdas->StGLambdas->Cells(1, 2), "  2.006000");
  EXPECT_EQ(P().FrmLambdas->StGLambdas->Cells(3, 1), "  1.008000");

  // The model and orientation are read when the windows are shown.
  ASSERT_TRUE(P().FrmPesos->BitBtnFechar->UserClick());
  ASSERT_TRUE(P().FrmLambdas->BitBtnFechar->UserClick());
  ASSERT_TRUE(R().BitBtnVoltar->UserClick());
  ASSERT_TRUE(P().Dados->CBoxOrient->UserSelect(1));
  P().FormResult->Show();  // a show without a run keeps the marked rows
  MarcaPosicoes();
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  EXPECT_EQ(pesos.Cells(4, 0), "   v0");
  ASSERT_TRUE(P().FrmPesos->BitBtnFechar->UserClick());
  ASSERT_TRUE(P().Dados->CBoxModelo->UserSelect(0));
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  ASSERT_TRUE(R().BitBtnBench->UserClick());
  EXPECT_EQ(pesos.ColCount(), 4);
  EXPECT_EQ(P().FrmLambdas->StGLambdas->Cells(1, 2), "  2.004000");  // R(j, 3 + i) for CCR
}

// Targets by orientation: z the optimum, x the value, s the slack.
TEST_F(JanelasDeDetalhe, AlvosPorOrientacao) {
  struct Caso {
    const char* nome;
    int orientacao;
    double z;
    double input, folgaInput, output, folgaOutput;
    const char* alvoInput;
    const char* alvoOutput;
  };
  const Caso casos[] = {
      {"input, eficiência 0.8", 0, 0.8, 10, 0, 5, 1, "  8.000000", "  6.000000"},
      {"output, ótimo -1.25", 1, -1.25, 10, 2, 4, 0, "  8.000000", "  5.000000"},
  };
  DigitaProblema(1, 1, {{"1", "1"}, {"2", "1"}});
  EscolheModelo(0, 0);
  Calcula();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(P().Dados->CBoxOrient->UserSelect(c.orientacao));
    const int n = 2, N = 2;
    P().MatDados[1][1] = c.input;
    P().MatDados[1][2] = c.output;
    P().MatResult[1][0] = c.z;
    P().MatResult[1][n + N + 1] = c.folgaInput;
    P().MatResult[1][n + N + 2] = c.folgaOutput;
    ASSERT_TRUE(R().BitBtnAlvos->UserClick());
    const forms::StringGrid& g = *P().FormAlvos->StGAlv_Folg;
    EXPECT_EQ(g.Cells(3, 1), c.alvoInput);
    EXPECT_EQ(g.Cells(6, 1), c.alvoOutput);
    ASSERT_TRUE(P().FormAlvos->BitBtnFechar->UserClick());
  }
}

TEST_F(JanelasDeDetalhe, VisivelNaoSeRefazFecharEMostrarRefaz) {
  Roda(0, 0);
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  const Linhas antes = Celulas(*P().FrmPesos->StGPesos);
  MarcaPosicoes();
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  EXPECT_EQ(Celulas(*P().FrmPesos->StGPesos), antes);

  ASSERT_TRUE(P().FrmPesos->BitBtnFechar->UserClick());
  EXPECT_FALSE(P().FrmPesos->Visible());
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  EXPECT_EQ(P().FrmPesos->StGPesos->Cells(1, 1), "   1.001000");
}

TEST_F(JanelasDeDetalhe, BarraDeTitulo) {
  Roda(0, 0);
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  ASSERT_TRUE(R().BitBtnBench->UserClick());
  ASSERT_TRUE(R().BitBtnAlvos->UserClick());
  EXPECT_FALSE(P().FrmPesos->UserClose());  // no title-bar buttons
  EXPECT_TRUE(P().FrmPesos->Visible());
  EXPECT_TRUE(P().FrmLambdas->UserClose());
  EXPECT_TRUE(P().FormAlvos->UserClose());
  EXPECT_FALSE(P().FrmLambdas->Visible());
  EXPECT_FALSE(P().FormAlvos->Visible());
}

// A data file of 150 DMUs, two inputs and one output, values from a fixed
// formula (no two DMUs alike).
std::string Arquivo150DMUs() {
  std::string texto = "150\t2\t1\r\nDMUs\tX1\tX2\tY\r\n";
  for (int i = 1; i <= 150; ++i) {
    texto += "U" + std::to_string(i) + "\t" + std::to_string(1 + (i * 37) % 101) + "\t" +
             std::to_string(1 + (i * 53) % 89) + "\t" + std::to_string(10 + (i * 29) % 47) + "\r\n";
  }
  return texto;
}

TEST_F(JanelasDeDetalhe, BenchmarksDe150DMUs) {
  GravaBytes(Caminho("grande.txt"), Arquivo150DMUs());
  Abre(Caminho("grande.txt"));
  ASSERT_EQ(P().NumDMU, 150);
  EscolheModelo(0, 0);
  Calcula();
  ASSERT_TRUE(R().BitBtnBench->UserClick());
  const forms::StringGrid& g = *P().FrmLambdas->StGLambdas;
  EXPECT_EQ(g.RowCount(), 151);
  EXPECT_EQ(g.ColCount(), 151);
  const std::string nome = P().Dados->StgDados->Cells(0, 150);
  EXPECT_EQ(rtl::Trim(nome), "U150");
  EXPECT_EQ(g.Cells(150, 0), "  " + nome);
  EXPECT_EQ(g.Cells(0, 150), " " + nome);
  // Each DMU's benchmarks reach its output: sum_i lambda_i y_i >= y_j.
  for (int j = 1; j <= 150; ++j) {
    double produto = 0.0;
    for (int i = 1; i <= 150; ++i) produto += std::stod(g.Cells(i, j)) * P().MatDados[i][3];
    EXPECT_GE(produto, P().MatDados[j][3] - 1e-3) << j;
  }
}

// After a variable selection a variable's name comes from its grid column.
TEST_F(JanelasDeDetalhe, NomesDasColunasDaGrade) {
  Roda(0, 0);
  P().ColunaDaVariavel[1] = 2;
  P().ColunaDaVariavel[2] = 1;
  ASSERT_TRUE(R().BitBtnPesos->UserClick());
  ASSERT_TRUE(R().BitBtnAlvos->UserClick());
  EXPECT_EQ(P().FrmPesos->StGPesos->Cells(1, 0), "  Peso   Input_2 ");
  EXPECT_EQ(P().FrmPesos->StGPesos->Cells(2, 0), "  Peso   Input_1 ");
  EXPECT_EQ(P().FormAlvos->StGAlv_Folg->Cells(4, 0), "  Input_1 ");
}

// The problem of the slacks fixture: with its restriction rows on scaled
// columns DMU_4 keeps a slack of 2 in its second input (2/9 in the LP).
const Linhas kQuatroDMUs = {{"4", "2", "2"}, {"2", "4", "2"}, {"5", "5", "2"}, {"3", "9", "2"}};

class AlvosEscalados : public JanelasDeDetalhe {
 protected:
  // CCR, input orientation, the restriction rows, "&Calcular".
  void RodaComRestricoes(const Linhas& restricoes, bool normalizar) {
    EscolheModelo(0, 0);
    DigitaRestricoes(restricoes, normalizar);
    Calcula();
    ASSERT_TRUE(R().Visible());
  }
  Linhas Alvos() {
    EXPECT_TRUE(R().BitBtnAlvos->UserClick());
    return Celulas(*P().FormAlvos->StGAlv_Folg);
  }
  bool Escalada() const { return P().EscalaPadrao != model::TLinhaDEA{}; }
};

// A scaled run's slacks and targets are those of the run without scaling
// whose restriction rows say the same of the raw data (each coefficient times
// its column's factor, 5, 9 and 2 here); that second run, after the scaled
// one, shows its slacks as stored.
TEST_F(AlvosEscalados, IguaisAosDaRodadaSobreOsDadosCrus) {
  struct Caso {
    const char* nome;
    Linhas escaladas;
    Linhas dosDados;
  };
  const Caso casos[] = {
      {"linhas que prendem",
       {{"1", "-2", "0"}, {"-0,25", "0", "1"}},
       {{"5", "-18", "0"}, {"-1,25", "0", "2"}}},
      {"linha de zeros", {{"0", "0", "0"}}, {{"0", "0", "0"}}},
  };
  Separadores(kVirgulaDecimal);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    DigitaProblema(2, 1, kQuatroDMUs);
    RodaComRestricoes(c.escaladas, /*normalizar=*/true);
    EXPECT_EQ(P().EscalaPadrao[2], 9.0);
    const Linhas escalada = Alvos();
    ASSERT_TRUE(R().BitBtnVoltar->UserClick());
    RodaComRestricoes(c.dosDados, /*normalizar=*/false);
    EXPECT_FALSE(Escalada());
    EXPECT_EQ(Alvos(), escalada);
    if (c.escaladas.size() == 2) {
      EXPECT_EQ(escalada[4][5], "  2,000000");  // DMU_4's second input: slack
      EXPECT_EQ(escalada[4][6], "  4,000000");  // and target
    }
  }
}

// The record of the scaling goes with a new problem, typed or opened, and
// with a variable selection, whose final model is solved without scaling.
TEST_F(AlvosEscalados, RegistroDaEscalaSeApaga) {
  Separadores(kVirgulaDecimal);
  const auto rodaEscalada = [this] {
    RodaComRestricoes({{"0", "0", "0"}}, /*normalizar=*/true);
    ASSERT_TRUE(Escalada());
  };
  DigitaProblema(2, 1, kQuatroDMUs);
  rodaEscalada();
  NovoProblema(4, 2, 1);
  EXPECT_FALSE(Escalada()) << "typed";

  DigitaValores(kQuatroDMUs);
  rodaEscalada();
  GravaBytes(Caminho(kArquivoBancos), rtl::Utf8ToCp1252(kBancosUtf8));
  Abre(Caminho(kArquivoBancos));
  EXPECT_FALSE(Escalada()) << "opened";

  rodaEscalada();
  ASSERT_TRUE(R().BitBtnVoltar->UserClick());
  EscolheAvancado(3);
  ASSERT_TRUE(P().FormSelecao->BitBtn1->UserClick());
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  ASSERT_TRUE(R().Visible());
  EXPECT_FALSE(Escalada()) << "selection";
}

}  // namespace
}  // namespace korv::teste
