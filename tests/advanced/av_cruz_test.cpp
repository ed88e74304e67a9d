// The cross-evaluation window through the user's actions: the matrix and its
// means, the windows around it, failures, and the cross-evaluation file.
#include "advanced/av_cruz.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "engine/eficiencias.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/encoding.h"
#include "platform/rtl/number_format.h"
#include "results/result.h"
#include "tests/advanced/av_cruz_selecao_teste.h"

namespace korv::teste {
namespace {

// Short access to the cross-evaluation grid for the tests below. Celula takes the column first and
// then the row, both counted from 0, with the headings at 0.
class AvCruzTeste : public ProgramaAvancado {
 protected:
  forms::StringGrid& Grade() { return *P().FormAvCruz->StgAvCruz; }
  std::string Celula(int c, int r) { return Grade().Cells(c, r); }
};

// With one input and one output, the DMUs produce 1 and 2 from an input of 1. The best weights are
// v = 1 and u = 0.5 for both, since 2u - v <= 0 binds, which gives 0.5 * 1 = 0.5 and 0.5 * 2 = 1.
TEST_F(AvCruzTeste, ExemploDeDuasDMUs) {
  Separadores(kVirgulaDecimal);
  DigitaProblema(1, 1, {{"1", "1"}, {"1", "2"}});
  AvaliaCruzado();
  EXPECT_TRUE(Mensagens().empty());
  EXPECT_TRUE(P().FormAvCruz->Visible());
  EXPECT_FALSE(P().Dados->Visible());
  // Five rows are the heading, two DMUs and the two means; three columns are the titles and two
  // DMUs.
  ASSERT_EQ(Grade().RowCount(), 5);
  ASSERT_EQ(Grade().ColCount(), 3);
  const forms::StringGrid& dados = *P().Dados->StgDados;
  EXPECT_EQ(Celula(0, 0), " " + dados.Cells(0, 0));
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(Celula(0, k), dados.Cells(0, k));
    EXPECT_EQ(Celula(k, 0), dados.Cells(0, k));
  }
  EXPECT_EQ(Celula(0, 3), "  Média");
  EXPECT_EQ(Celula(0, 4), "  Média*");
  // Both raters use the same weights, so each column repeats one value, and the means with and
  // without the diagonal equal it too.
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(Celula(1, r), "0,500000") << "row " << r;
    EXPECT_EQ(Celula(2, r), "1,000000") << "row " << r;
  }
  for (int o = 1; o <= 2; ++o) {
    EXPECT_NEAR(P().PesosAvCruz[o][1], 1.0, 1e-12);
    EXPECT_NEAR(P().PesosAvCruz[o][2], 0.5, 1e-12);
  }
  EXPECT_EQ(P().EfAvCruz[1], 0.5);
  EXPECT_EQ(P().EfAvCruz[2], 1.0);
  // The run's own results stay as they were; "Orientação" and "Avançado" stay
  // reachable.
  EXPECT_FALSE(P().FormResult->Visible());
  EXPECT_TRUE(P().Form_Inicial->Orientacao->Enabled());
  EXPECT_TRUE(P().Form_Inicial->Avancado1->Enabled());
}

// Checks the cross evaluation against an ordinary CCR input run on the same random data, then
// recomputes both mean rows from the matrix.
TEST_F(AvCruzTeste, DiagonalIgualAEficienciaCCRInput) {
  constexpr int N = 14;
  DigitaProblema(3, 2, ValoresAleatorios(3, N, 5));
  // A CCR input run first gives each DMU's efficiency.
  EscolheModelo(0, 0);
  Calcula();
  ASSERT_TRUE(P().FormResult->Visible());
  // Index 0 is unused, so that the vector counts DMUs from 1 as the program's own arrays do. The
  // optima are copied before the second evaluation runs.
  std::vector<double> ccr(N + 1);
  for (int o = 1; o <= N; ++o) ccr[o] = P().MatResult[o][0];
  // The cross evaluation starts from the data window, and "&Voltar" is what brings that window
  // back after the first run.
  ASSERT_TRUE(P().FormResult->BitBtnVoltar->UserClick());
  AvaliaCruzado();
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  for (int o = 1; o <= N; ++o) {
    EXPECT_NEAR(P().EfAvCruz[o], ccr[o], 1e-9) << "DMU " << o;
    EXPECT_NEAR(P().MatAvCruz[o][o], ccr[o], 1e-9) << "DMU " << o;
    EXPECT_EQ(Celula(o, o), rtl::FormatFloatPD(P().MatAvCruz[o][o], 8, 6));
    // No rater finds a DMU more efficient than it finds itself.
    for (int i = 1; i <= N; ++i) EXPECT_LE(P().MatAvCruz[i][o], ccr[o] + 1e-9);
    // The sum goes down column o, over the raters i. For 14 DMUs the first mean divides it by 14,
    // and the second takes the DMU's own rating out and divides by 13.
    double total = 0.0;
    for (int i = 1; i <= N; ++i) total += P().MatAvCruz[i][o];
    EXPECT_EQ(Celula(o, N + 1), rtl::FormatFloatPD(total / N, 8, 6));
    EXPECT_EQ(Celula(o, N + 2), rtl::FormatFloatPD((total - P().MatAvCruz[o][o]) / (N - 1), 8, 6));
  }
}

// With a single DMU the mean without the diagonal would divide by N - 1 = 0, so its cell must show
// a dash, while the ordinary mean is the DMU's own rating, 1.
TEST_F(AvCruzTeste, UmaDMUSemMediaForaDaDiagonal) {
  DigitaProblema(2, 1, {{"2", "4", "3"}});
  AvaliaCruzado();
  ASSERT_TRUE(Mensagens().empty());
  EXPECT_EQ(Celula(1, 1), "1.000000");
  EXPECT_EQ(Celula(1, 2), "1.000000");
  EXPECT_EQ(Celula(1, 3), "-");
}

TEST_F(AvCruzTeste, CelulaInvalidaParaNaLeitura) {
  DigitaProblema(1, 1, {{"1", "1"}, {"1", ""}});
  AvaliaCruzado();
  ASSERT_EQ(Mensagens().size(), 1u);
  EXPECT_EQ(Mensagens()[0], "'' is not a valid floating point value.");
  // The names and titles are written, the number cells are not, and the data
  // window is already closed.
  EXPECT_EQ(Celula(0, 3), "  Média");
  EXPECT_EQ(Celula(1, 1), "");
  EXPECT_FALSE(P().Dados->Visible());
}

// Cancelling must hide the matrix, show the data window again and put its "advanced" choice back
// to the first entry.
TEST_F(AvCruzTeste, CancelarVoltaAosDados) {
  DigitaProblema(1, 1, {{"1", "1"}, {"1", "2"}});
  AvaliaCruzado();
  ASSERT_TRUE(P().FormAvCruz->BitBtnCancel->UserClick());
  EXPECT_FALSE(P().FormAvCruz->Visible());
  EXPECT_TRUE(P().Dados->Visible());
  EXPECT_EQ(P().Dados->CBoxAvanc->ItemIndex(), 0);
  // Setting the choice from code runs nothing: the menu keeps its mark.
  EXPECT_TRUE(P().Form_Inicial->AvCruzada->Checked());
}

TEST_F(AvCruzTeste, NovaAvaliacaoSoDepoisDeFechar) {
  DigitaProblema(1, 1, {{"1", "1"}, {"1", "2"}});
  AvaliaCruzado();
  ASSERT_TRUE(P().FormAvCruz->BitBtnCancel->UserClick());
  // Column 2 of row 1 is the output of DMU 1. Raising it from 1 to 4 turns the ratios into 4 and
  // 2, so DMU 1 now scores 1 and DMU 2 scores 2 / 4 = 0.5, the reverse of the first evaluation.
  ASSERT_TRUE(P().Dados->StgDados->UserEditCell(2, 1, "4"));
  AvaliaCruzado();
  EXPECT_EQ(Celula(1, 1), "1.000000");
  EXPECT_EQ(Celula(2, 1), "0.500000");
}

// ---- The cross-evaluation file ----

TEST_F(AvCruzTeste, ArquivoByteAByte) {
  Abre(FixtureAvancada("avcruz_dados.txt"));
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  AvaliaCruzado();
  const std::string destino = Caminho("cruz.xls");
  SalvaAvCruz(destino);
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  // The chosen name ends in .xls, yet the expected bytes are those of a text fixture: the
  // extension does not change the content.
  EXPECT_EQ(LeBytes(destino), LeBytes(FixtureAvancada("avcruz_2dmu.txt")));
  EXPECT_EQ(P().NomeArqAvCruz, destino);
  // The recorded dialog holds what the program asked for, so its file name is the proposed pattern
  // and not the answer in `destino`.
  const auto& dialogo = Back().FileDialogs().back();
  EXPECT_TRUE(dialogo.Save);
  EXPECT_EQ(dialogo.FileName, "res*.txt");
  EXPECT_EQ(dialogo.Filter,
            "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*");
  EXPECT_EQ(dialogo.DefaultExt, "");
  EXPECT_NE(dialogo.Options & forms::ofOverwritePrompt, 0u);
  EXPECT_NE(dialogo.Options & forms::ofNoReadOnlyReturn, 0u);
  EXPECT_NE(dialogo.Options & forms::ofEnableSizing, 0u);
}

// Splits a text at each CR LF pair and leaves the pair out. Text after the last pair is dropped:
// "a\r\nb\r\nc" gives "a" and "b".
std::vector<std::string> LinhasDe(const std::string& texto) {
  std::vector<std::string> linhas;
  size_t de = 0;
  for (size_t fim; (fim = texto.find("\r\n", de)) != std::string::npos; de = fim + 2) {
    linhas.push_back(texto.substr(de, fim - de));
  }
  return linhas;
}

// Edits one cell of the last mean row and one of the matrix. In the file the mean row carries the
// typed text, while the matrix line still has the computed 0.500000 and not the 9.
TEST_F(AvCruzTeste, MediaEditadaEGravadaComoEsta) {
  Abre(FixtureAvancada("avcruz_dados.txt"));
  // Typed data afterwards: line 1 still names the file opened earlier.
  DigitaProblema(1, 1, {{"1", "1"}, {"1", "2"}});
  AvaliaCruzado();
  ASSERT_TRUE(Grade().UserEditCell(2, 4, "editado"));
  ASSERT_TRUE(Grade().UserEditCell(1, 1, "9"));
  SalvaAvCruz(Caminho("cruz.txt"));
  // The file is in code page 1252, so it is converted before the accented "Média*" is compared
  // with a UTF-8 literal.
  const auto linhas = LinhasDe(rtl::Cp1252ToUtf8(LeBytes(Caminho("cruz.txt"))));
  ASSERT_EQ(linhas.size(), 22u);
  EXPECT_EQ(linhas[0], "Dados originais do arquivo: avcruz_dados.txt");
  EXPECT_EQ(linhas[8], P().Dados->StgDados->Cells(0, 1) + "\t0.500000\t1.000000\t");
  EXPECT_EQ(linhas[11], "  Média*\t0.500000\teditado\t");
}

// Typed data has no source file, so the first line ends right after its title and the space.
TEST_F(AvCruzTeste, SemArquivoAbertoNadaSegueOTitulo) {
  DigitaProblema(1, 1, {{"1", "1"}, {"1", "2"}});
  AvaliaCruzado();
  SalvaAvCruz(Caminho("cruz.txt"));
  const auto linhas = LinhasDe(LeBytes(Caminho("cruz.txt")));
  ASSERT_FALSE(linhas.empty());
  EXPECT_EQ(linhas[0], "Dados originais do arquivo: ");
}

// On this system a backslash is part of a file's name: only "/" ends a folder,
// as in the results file.
TEST_F(AvCruzTeste, ONomeSemPastaCortaSoNaBarra) {
  const std::string nome = Caminho("a\\b.txt");
  std::filesystem::copy_file(FixtureAvancada("avcruz_dados.txt"), nome);
  Abre(nome);
  AvaliaCruzado();
  SalvaAvCruz(Caminho("cruz.txt"));
  const auto linhas = LinhasDe(LeBytes(Caminho("cruz.txt")));
  ASSERT_FALSE(linhas.empty());
  EXPECT_EQ(linhas[0], "Dados originais do arquivo: a\\b.txt");
}

TEST_F(AvCruzTeste, DialogoCanceladoNaoGravaNada) {
  DigitaProblema(1, 1, {{"1", "1"}, {"1", "2"}});
  AvaliaCruzado();
  // A known earlier name makes it visible if a cancelled dialog replaced it.
  P().NomeArqAvCruz = "anterior";
  Back().ScriptFileDialogCancel();
  ASSERT_TRUE(P().FormAvCruz->BBtnSalvar->UserClick());
  EXPECT_EQ(P().NomeArqAvCruz, "anterior");
  EXPECT_TRUE(std::filesystem::is_empty(Caminho("")));
}

// Covers two failures, a target that may not be overwritten and a folder that does not exist. Each
// must give one message, in that order.
TEST_F(AvCruzTeste, FalhaAoGravarNaoDeixaMeioArquivo) {
  DigitaProblema(1, 1, {{"1", "1"}, {"1", "2"}});
  AvaliaCruzado();
  // A read-only file is not replaced; its content stays whole.
  const std::string protegido = Caminho("protegido.txt");
  GravaBytes(protegido, "anterior\r\n");
  std::filesystem::permissions(protegido, std::filesystem::perms::owner_read);
  SalvaAvCruz(protegido);
  SalvaAvCruz(Caminho("falta/pasta.txt"));
  const auto mensagens = Mensagens();
  ASSERT_EQ(mensagens.size(), 2u);
  EXPECT_EQ(mensagens[0], "File access denied.");
  EXPECT_EQ(mensagens[1], "File not found.");
  EXPECT_EQ(LeBytes(protegido), "anterior\r\n");
  int arquivos = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Caminho("")))
    ++arquivos;
  // The one file that may remain is the protected one written by the test itself.
  EXPECT_EQ(arquivos, 1) << "no temporary file is left behind";
}

}  // namespace
}  // namespace korv::teste
