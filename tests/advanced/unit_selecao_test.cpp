// The variable-selection window through the user's actions: opening it, the
// number of variables selected, the final model in the results window under
// its own names, the full problem coming back, cancel and failures.
#include "advanced/unit_selecao.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "engine/dea_run.h"
#include "engine/eficiencias.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/number_format.h"
#include "results/pesos.h"
#include "results/result.h"
#include "tests/advanced/av_cruz_selecao_teste.h"
#include "tests/engine/referencia_glpk.h"

namespace korv::teste {
namespace {

// The tests act on the program as a user would, with helpers inherited from ProgramaAvancado:
// DigitaProblema types a problem, EscolheAvancado(3) opens the selection window and Seleciona runs
// a selection from the data window. A finished selection replaces NumInputs, NumOutputs and
// MatDados in P() with the reduced model, so whatever a test needs from the full problem has to be
// copied beforehand.
class SelecaoTeste : public ProgramaAvancado {
 protected:
  TFormSelecao& Janela() { return *P().FormSelecao; }

  // The packed data of the selected variables, from the full data as read.
  std::unique_ptr<model::VariaveisDEA> Empacotado(const model::VariaveisDEA& completo) {
    // Call it after a selection has run, because the counts and OrdemVar come from P() at that
    // moment, while completo must still hold the full columns.
    auto dea = std::make_unique<model::VariaveisDEA>();
    dea->NumDMU = completo.NumDMU;
    dea->NumInputs = P().NumInputs;
    dea->NumOutputs = P().NumOutputs;
    for (int o = 1; o <= completo.NumDMU; ++o) {
      // Both indexes start at 1. With NumSelecionadas 2 and OrdemVar[2] equal to 3, packed column
      // 2 takes the full problem's column 3.
      for (int p = 1; p <= P().Selecao.NumSelecionadas; ++p) {
        dea->MatDados[o][p] = completo.MatDados[o][P().Selecao.OrdemVar[p]];
      }
    }
    return dea;
  }
};

// The model and orientation are chosen before the window opens, since its two text fields repeat
// that choice: indexes 1 and 1 must appear as "BCC" and "output". The fields are disabled, so the
// choice cannot be edited from here.
TEST_F(SelecaoTeste, AbreComModeloEOrientacao) {
  DigitaProblema(2, 2, ValoresAleatorios(1, 6, 4));
  EscolheModelo(1, 1);
  EscolheAvancado(3);
  EXPECT_FALSE(P().Dados->Visible());
  ASSERT_TRUE(Janela().Visible());
  EXPECT_EQ(Janela().Caption(), "Seleção de Variáveis");
  EXPECT_EQ(Janela().FormStyle, forms::fsNormal);
  EXPECT_EQ(Janela().edtmodelo->Text(), "BCC");
  EXPECT_EQ(Janela().edtorientacao->Text(), "output");
  EXPECT_FALSE(Janela().edtmodelo->Enabled());
  EXPECT_FALSE(Janela().edtorientacao->Enabled());
  EXPECT_EQ(Janela().GroupBox1->Caption(), "Descrição dos Objetos ");
  EXPECT_EQ(Janela().Label3->Caption(), "Input 1 ");
  EXPECT_EQ(Janela().Label4->Caption(), "Output 1");
  EXPECT_EQ(Janela().BitBtn1->Caption(), "&Calcular");
  EXPECT_EQ(Janela().BitBtn2->Caption(), "Cancel");
}

// Six DMUs give a model of two variables, which leaves room for one input and one output. The run
// is then compared with an independent solution of the same reduced problem.
TEST_F(SelecaoTeste, SeisDMUsFicamComOPrimeiroInputEOPrimeiroOutput) {
  DigitaProblema(2, 2, ValoresAleatorios(2, 6, 4));
  EscolheModelo(1, 0);
  // Copied before the run for its counts of 2 inputs and 2 outputs. Afterwards P() says 1 and 1,
  // and a copy made then would no longer describe the typed problem.
  const auto completo = std::make_unique<model::VariaveisDEA>(P());
  EscolheAvancado(3);
  // Enter on the window is "&Calcular".
  ASSERT_TRUE(Janela().BitBtn1->UserPressKey(forms::keys::Enter));
  // The streamed Mensagens()[0] is evaluated when the assertion fails, that is, when the list has
  // at least one entry, so the index is valid.
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  EXPECT_FALSE(Janela().Visible());
  ASSERT_TRUE(P().FormResult->Visible());
  EXPECT_EQ(P().NumInputs, 1);
  EXPECT_EQ(P().NumOutputs, 1);
  ASSERT_EQ(P().Selecao.NumSelecionadas, 2);
  // Grid columns 1 and 2 are the inputs and 3 and 4 the outputs, so 3 is the first output.
  EXPECT_EQ(P().Selecao.OrdemVar[2], 3);
  // The typed values were read from the grid; the model packs inputs 1, output 3.
  auto lidos = std::make_unique<model::VariaveisDEA>(*completo);
  engine::LeDadosGrade(*lidos, VistaStgDados(*P().Dados->StgDados));
  for (int o = 1; o <= 6; ++o) {
    EXPECT_EQ(P().MatDados[o][1], lidos->MatDados[o][1]);
    EXPECT_EQ(P().MatDados[o][2], lidos->MatDados[o][3]);
    // Columns past the two packed ones must be zero, so nothing of the full problem's four columns
    // lingers in MatDados.
    EXPECT_EQ(P().MatDados[o][3], 0.0);
    EXPECT_EQ(P().MatDados[o][4], 0.0);
  }
  const auto ref = Empacotado(*lidos);
  const forms::StringGrid& resultados = *P().FormResult->StGResult;
  for (int o = 1; o <= 6; ++o) {
    // GLPK solves the reference model for DMU o against the standard and then the inverted
    // frontier. Two solvers may differ in the last digits, hence the 1e-7 tolerance below instead
    // of equality.
    const auto padrao = ResolveGLPK(MontaLPReferencia(
        *ref, o, engine::Modelo::BCC, engine::Orientacao::Input, engine::Fronteira::Padrao, false));
    const auto invertida =
        ResolveGLPK(MontaLPReferencia(*ref, o, engine::Modelo::BCC, engine::Orientacao::Input,
                                      engine::Fronteira::Invertida, false));
    EXPECT_NEAR(P().MatResult[o][0], padrao.z, 1e-7);
    EXPECT_NEAR(P().ObjInvertida[o], invertida.z, 1e-7);
    EXPECT_EQ(P().EfPadrao[o], P().MatResult[o][0]);  // converted by the results window
    EXPECT_EQ(resultados.Cells(1, o), "    " + rtl::FormatFloatPD(P().EfPadrao[o], 8, 6));
  }
}

// The pair 9 and 10 sits on a step of the rule. The sizes used in these tests, 6, 7, 9, 10 and 12
// DMUs, give 2, 3, 3, 4 and 4 variables, which fits N / 3 rounded up.
TEST_F(SelecaoTeste, VariaveisSelecionadasPorNumeroDeDMUs) {
  struct Caso {
    int N, selecionadas;
  };
  for (const Caso c : {Caso{9, 3}, Caso{10, 4}}) {
    SCOPED_TRACE(testing::Message() << "N = " << c.N);
    DigitaProblema(3, 3, ValoresAleatorios(c.N, c.N, 6));
    Seleciona();
    ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
    EXPECT_EQ(P().NumInputs + P().NumOutputs, c.selecionadas);
    EXPECT_EQ(P().FormResult->StGResult->RowCount(), c.N + 1);
    // Leaves the results window so that the next case starts again from the data window.
    ASSERT_TRUE(P().FormResult->BitBtnVoltar->UserClick());
  }
}

// Twelve DMUs allow four variables. The single input takes one place, so the other three must go
// to outputs.
TEST_F(SelecaoTeste, UmInputSoOutputsEntram) {
  DigitaProblema(1, 4, ValoresAleatorios(4, 12, 5));
  Seleciona();
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  EXPECT_EQ(P().NumInputs, 1);
  EXPECT_EQ(P().NumOutputs, 3);
}

TEST_F(SelecaoTeste, ResultadosMostramOsNomesDasVariaveisSelecionadas) {
  // Three inputs and one output on 9 DMUs: the model is the first input, one
  // of the others and the output, which sits in grid column 4.
  DigitaProblema(3, 1, ValoresAleatorios(5, 9, 4));
  Seleciona();
  ASSERT_EQ(P().NumInputs, 2);
  ASSERT_EQ(P().NumOutputs, 1);
  const forms::StringGrid& dados = *P().Dados->StgDados;
  ASSERT_TRUE(P().FormResult->BitBtnPesos->UserClick());
  const forms::StringGrid& pesos = *P().FrmPesos->StGPesos;
  EXPECT_EQ(pesos.Cells(1, 0), "  Peso " + dados.Cells(1, 0));
  // Which of the two remaining inputs enters depends on the random values, so the expected heading
  // is looked up through OrdemVar[2], which may be 2 or 3.
  EXPECT_EQ(pesos.Cells(2, 0), "  Peso " + dados.Cells(P().Selecao.OrdemVar[2], 0));
  EXPECT_EQ(pesos.Cells(3, 0), "  Peso " + dados.Cells(4, 0));
  // The output is third in the packed model but fourth in the grid. If columns 3 and 4 had the
  // same name, the check above would also pass with a heading taken from the wrong column.
  EXPECT_NE(dados.Cells(4, 0), dados.Cells(3, 0));
}

TEST_F(SelecaoTeste, ProximaExecucaoUsaOProblemaCompleto) {
  DigitaProblema(3, 3, ValoresAleatorios(7, 10, 6));
  Calcula();
  // A copy of the full run's results, needed because the selection and the last run both write
  // over P().
  const auto rodada = std::make_unique<model::VariaveisDEA>(P());
  ASSERT_TRUE(P().FormResult->BitBtnVoltar->UserClick());
  Seleciona();
  ASSERT_EQ(P().NumInputs + P().NumOutputs, 4);
  // A nonzero entry shows that the selection's column mapping is in force; the plain run below
  // must bring it back to 0.
  EXPECT_NE(P().ColunaDaVariavel[1], 0);
  ASSERT_TRUE(P().FormResult->BitBtnVoltar->UserClick());
  EscolheAvancado(0);
  Calcula();
  EXPECT_EQ(P().NumInputs, 3);
  EXPECT_EQ(P().NumOutputs, 3);
  EXPECT_EQ(P().ColunaDaVariavel[1], 0);
  // Exact equality is intended: the same data through the same calculation must give identical
  // numbers, so a leftover of the reduced model would show.
  for (int o = 1; o <= 10; ++o) EXPECT_EQ(P().MatResult[o][0], rodada->MatResult[o][0]);
}

// The second problem has the very counts the selection left in P(), so a comparison of counts
// could not tell it from the selected model. If the old 3 by 3 problem were restored over it, the
// checks on counts and data would fail.
TEST_F(SelecaoTeste, NovoProblemaDepoisDaSelecaoNaoTrazOAntigo) {
  DigitaProblema(3, 3, ValoresAleatorios(11, 10, 6));
  Seleciona();
  ASSERT_EQ(P().NumInputs + P().NumOutputs, 4);
  const int inputs = P().NumInputs;
  const int outputs = P().NumOutputs;
  // A new typed problem with the counts of the selected model.
  DigitaProblema(inputs, outputs, ValoresAleatorios(12, 10, 4));
  EscolheAvancado(0);
  Calcula();
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  EXPECT_EQ(P().NumInputs, inputs);
  EXPECT_EQ(P().NumOutputs, outputs);
  EXPECT_EQ(P().ColunaDaVariavel[1], 0);
  auto lidos = std::make_unique<model::VariaveisDEA>(P());
  engine::LeDadosGrade(*lidos, VistaStgDados(*P().Dados->StgDados));
  for (int o = 1; o <= 10; ++o) {
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(P().MatDados[o][c], lidos->MatDados[o][c]);
  }
}

// The first line of the text gives 7 DMUs, 2 inputs and 2 outputs. DMU B has 0 for its second
// input, which must reach the selection as the floor 1e-6.
TEST_F(SelecaoTeste, DadosDeArquivoComoCarregados) {
  const std::string arquivo = Caminho("dados.txt");
  std::string texto = "7\t2\t2\r\nDMU\tI1\tI2\tO1\tO2\t\r\n";
  const char* linhas[] = {"A\t1\t2\t3\t4\t", "B\t2\t0\t1\t5\t", "C\t3\t1\t2\t2\t",
                          "D\t4\t4\t4\t1\t", "E\t1\t3\t5\t3\t", "F\t2\t2\t2\t2\t",
                          "G\t5\t1\t1\t4\t"};
  for (const char* l : linhas) texto += std::string(l) + "\r\n";
  GravaBytes(arquivo, texto);
  Abre(arquivo);
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  // Values typed afterwards do not reach the selection.
  ASSERT_TRUE(P().Dados->StgDados->UserEditCell(1, 1, "50"));
  Calcula();
  const auto rodada = std::make_unique<model::VariaveisDEA>(P());
  ASSERT_TRUE(P().FormResult->BitBtnVoltar->UserClick());
  Seleciona();
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  // Still the file's 1, not the 50 typed into the same cell: for a loaded problem the selection
  // starts from the data as read.
  EXPECT_EQ(P().Selecao.MatOriginal[1][1], 1.0);
  EXPECT_EQ(P().Selecao.MatOriginal[2][2], 1e-6);
  EXPECT_EQ(P().NumInputs + P().NumOutputs, 3);
  // Back to a plain run: the data as loaded, all four variables.
  ASSERT_TRUE(P().FormResult->BitBtnVoltar->UserClick());
  EscolheAvancado(0);
  Calcula();
  EXPECT_EQ(P().NumInputs, 2);
  EXPECT_EQ(P().NumOutputs, 2);
  for (int o = 1; o <= 7; ++o) {
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(P().MatDados[o][c], rodada->MatDados[o][c]);
    EXPECT_EQ(P().MatResult[o][0], rodada->MatResult[o][0]);
  }
}

// Cancelling sets the data window's three lists back to their first entries, while the main menu
// keeps BCC and output checked and the restriction count stays at 2. The two places therefore
// disagree after a cancel, and the test fixes that behaviour.
TEST_F(SelecaoTeste, CancelarVoltaAosDadosComAsPrimeirasEscolhas) {
  DigitaProblema(2, 2, ValoresAleatorios(8, 6, 4));
  EscolheModelo(1, 1);
  P().NumRestricoes = 2;
  EscolheAvancado(3);
  // Escape answers the cancel button.
  ASSERT_TRUE(Janela().BitBtn1->UserPressKey(forms::keys::Escape));
  EXPECT_FALSE(Janela().Visible());
  EXPECT_TRUE(P().Dados->Visible());
  EXPECT_EQ(P().Dados->CBoxModelo->ItemIndex(), 0);
  EXPECT_EQ(P().Dados->CBoxOrient->ItemIndex(), 0);
  EXPECT_EQ(P().Dados->CBoxAvanc->ItemIndex(), 0);
  EXPECT_TRUE(P().Form_Inicial->BCCVRS1->Checked());
  EXPECT_TRUE(P().Form_Inicial->Output1->Checked());
  EXPECT_EQ(P().NumRestricoes, 2);
  EXPECT_FALSE(P().FormResult->Visible());
}

TEST_F(SelecaoTeste, CelulaInvalidaDeixaAJanelaAberta) {
  auto valores = ValoresAleatorios(9, 6, 4);
  // Indexes of valores start at 0, so this is the fourth DMU's third variable, the first output.
  valores[3][2] = "x1";
  DigitaProblema(2, 2, valores);
  Seleciona();
  ASSERT_EQ(Mensagens().size(), 1u);
  EXPECT_EQ(Mensagens()[0], "'x1' is not a valid floating point value.");
  EXPECT_TRUE(Janela().Visible());
  EXPECT_FALSE(P().FormResult->Visible());
  // A failed run must leave the full problem in place: the counts stay 2 and 2 and no column
  // mapping is set.
  EXPECT_EQ(P().NumInputs, 2);
  EXPECT_EQ(P().NumOutputs, 2);
  EXPECT_EQ(P().ColunaDaVariavel[1], 0);
}

TEST_F(SelecaoTeste, ContagensRecusadasNaoChegamASelecao) {
  DigitaProblema(2, 2, ValoresAleatorios(10, 6, 4));
  EscolheAvancado(3);
  // A count that the dimensions dialog or the options window refused can
  // stand in the shared variables; the selection refuses it and stays open.
  P().NumRestricoes = 21;
  ASSERT_TRUE(Janela().BitBtn1->UserClick());
  // Cleared before the DMU count is spoiled, so that the second click can be refused for 151 DMUs
  // alone and the two messages stay distinct.
  P().NumRestricoes = 0;
  P().NumDMU = 151;
  ASSERT_TRUE(Janela().BitBtn1->UserClick());
  const auto mensagens = Mensagens();
  ASSERT_EQ(mensagens.size(), 2u);
  EXPECT_EQ(mensagens[0], "Número máximo de 20 restrições.");
  EXPECT_EQ(mensagens[1], "Número máximo de 150 DMUs.");
  EXPECT_TRUE(Janela().Visible());
  EXPECT_FALSE(P().FormResult->Visible());
  EXPECT_EQ(P().NumInputs, 2);
}

}  // namespace
}  // namespace korv::teste
