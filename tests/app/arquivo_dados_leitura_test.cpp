// "Abrir": reading a data file through the main menu, with the open dialog's
// answer scripted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/arquivo_dados.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "engine/limites.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/string_grid.h"
#include "tests/app/arquivo_dados_teste.h"
#include "tests/platform/rtl/format_guard.h"
#include "tests/platform/rtl/time_limit.h"

namespace korv::teste {
namespace {

using rtl::testing::FormatGuard;
using rtl::testing::kDecimalComma;
using rtl::testing::kDecimalPoint;

// Reads files through the menu and compares two results that differ on purpose: the grid keeps the
// text of the value in the file, while MatDados holds the number used in calculations, raised to
// 1e-6 when it is smaller.
class LeituraTest : public ProgramaTeste {
 protected:
  // Row r of the grid, columns 0..n.
  std::vector<std::string> Linha(int r, int n) {
    // Gives n + 1 texts, because column 0 holds the row's name.
    std::vector<std::string> textos;
    for (int c = 0; c <= n; ++c) textos.push_back(P().Dados->StgDados->Cells(c, r));
    return textos;
  }
  // Values of DMU i in MatDados, variables 1..n.
  std::vector<double> Dados(int i, int n) {
    // Entry 0 of a MatDados row is skipped, since variables count from 1; n must stay within the
    // row.
    return std::vector<double>(P().MatDados[i].begin() + 1, P().MatDados[i].begin() + 1 + n);
  }

  // Fixes the decimal point for the whole test, so expected texts such as " 12,345.500000" do not
  // depend on the machine's locale. A test that needs the comma sets a second guard inside its
  // body.
  FormatGuard formato_{kDecimalPoint};
};

TEST_F(LeituraTest, FileWrittenByTheWriterFillsCountsGridAndData) {
  // Planted so that the last check of this test has something to find: loading a file must clear
  // the mapping of an earlier selection.
  P().ColunaDaVariavel[1] = 3;  // as a variable selection leaves it
  Abre(Fixture("escrito.txt"));

  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(P().NumDMU, 3);
  EXPECT_EQ(P().NumInputs, 2);
  EXPECT_EQ(P().NumOutputs, 1);
  EXPECT_TRUE(P().DadosDeArquivo);
  const forms::StringGrid& grade = *P().Dados->StgDados;
  EXPECT_EQ(grade.RowCount(), 4);
  EXPECT_EQ(grade.ColCount(), 4);
  using L = std::vector<std::string>;
  // The reader's blanks are part of the expected texts: one before the corner title, two before a
  // DMU name and one before a value, but none before a variable name.
  EXPECT_EQ(Linha(0, 3), (L{" Região", "Funcionários", "Área_m²", "Receita"}));
  EXPECT_EQ(Linha(1, 3), (L{"  Agência_Sé", " 2.500000", " 0.000000", " 12,345.500000"}));
  EXPECT_EQ(Linha(2, 3), (L{"  Praça_Ó", " 10.000000", " 0.000001", " -3.250000"}));
  EXPECT_EQ(Linha(3, 3), (L{"  São_João", " 1,000.000000", " 99.999999", " 1,234,567.000000"}));
  // Below 1e-6 the data hold the floor; 1e-6 itself is kept.
  EXPECT_EQ(Dados(1, 3), (std::vector<double>{2.5, 1e-6, 12345.5}));
  // DMU 2 has -3.25 in the grid and 1e-6 here: negative values are raised to the floor as well as
  // zeros.
  EXPECT_EQ(Dados(2, 3), (std::vector<double>{10, 1e-6, 1e-6}));
  EXPECT_EQ(Dados(3, 3), (std::vector<double>{1000, 99.999999, 1234567}));

  EXPECT_TRUE(P().Dados->Visible());
  EXPECT_TRUE(P().Dados->BitBtnOK2->Enabled());
  EXPECT_EQ(P().NomeArqDados, Fixture("escrito.txt"));
  // The right side is a value-initialised object of the same type, so the whole mapping is
  // compared with zeros, not just the entry planted above.
  EXPECT_EQ(P().ColunaDaVariavel, decltype(P().ColunaDaVariavel){});  // no selection in force
}

// The locale affects how the grid shows values, not how the file is read: the decimal points in
// the file still give 12345.5 under a comma locale.
TEST_F(LeituraTest, GridShowsLoadedValuesInTheLocalesFormat) {
  FormatGuard virgula(kDecimalComma);
  Abre(Fixture("escrito.txt"));
  using L = std::vector<std::string>;
  EXPECT_EQ(Linha(1, 3), (L{"  Agência_Sé", " 2,500000", " 0,000000", " 12.345,500000"}));
  EXPECT_EQ(P().MatDados[1][3], 12345.5);
}

TEST_F(LeituraTest, BlanksLineFeedsExtraFieldsAndValuesOnTheNextLine) {
  Abre(Fixture("extras.txt"));
  ASSERT_TRUE(Mensagens().empty());
  EXPECT_EQ(P().NumDMU, 3);
  EXPECT_EQ(P().NumInputs, 1);
  EXPECT_EQ(P().NumOutputs, 1);
  using L = std::vector<std::string>;
  EXPECT_EQ(Linha(0, 2), (L{" Título", "Entrada", "Saída"}));
  EXPECT_EQ(Linha(1, 2), (L{"  DMU_1", " 5.000000", " 7.000000"}));
  EXPECT_EQ(Linha(2, 2), (L{"  DMU_2", " 4.000000", " -0.000500"}));
  EXPECT_EQ(Linha(3, 2), (L{"  Ú", " 8.000000", " 92.500000"}));
  // The grid shows -0.000500 for this DMU's second value, while the data hold the floor.
  EXPECT_EQ(Dados(2, 2), (std::vector<double>{4, 1e-6}));
  EXPECT_EQ(Dados(3, 2), (std::vector<double>{8, 92.5}));
}

// A file that stops early is accepted without a message. Y has one value, 4; the two missing ones
// show as 0 in the grid and become 1e-6 in the data.
TEST_F(LeituraTest, FileEndingInsideTheValuesReadsTheRestAsZero) {
  Abre(Fixture("termina_nos_valores.txt"));
  ASSERT_TRUE(Mensagens().empty());
  using L = std::vector<std::string>;
  EXPECT_EQ(Linha(2, 3), (L{"  Y", " 4.000000", " 0.000000", " 0.000000"}));
  EXPECT_EQ(Dados(2, 3), (std::vector<double>{4, 1e-6, 1e-6}));
}

TEST_F(LeituraTest, NamesEndAtTheEndOfTheirLineOrOfTheFile) {
  Abre(Fixture("nomes_curtos.txt"));
  ASSERT_TRUE(Mensagens().empty());
  using L = std::vector<std::string>;
  // The missing names stay empty; the DMU lines are read as they stand.
  EXPECT_EQ(Linha(0, 4), (L{" DMUs", "A", "B", "", ""}));
  EXPECT_EQ(Linha(1, 4), (L{"  X", " 1.000000", " 2.000000", " 3.000000", " 4.000000"}));
  EXPECT_EQ(Linha(2, 4), (L{"  Y", " 5.000000", " 6.000000", " 7.000000", " 8.000000"}));
  EXPECT_EQ(Linha(3, 4), (L{"  Z", " 0.000000", " 0.000000", " 0.000000", " 0.000000"}));
}

TEST_F(LeituraTest, CancellingTheDialogChangesNothing) {
  Abre(Fixture("escrito.txt"));
  const EstadoProblema antes = Estado(P());
  Back().ScriptFileDialogCancel();
  ASSERT_TRUE(P().Form_Inicial->Abrir2->UserChoose());
  EXPECT_EQ(Estado(P()), antes);
  // Compared separately because Estado() does not cover the file name; the refusal tests below
  // rely on that when the name changes and the state must not.
  EXPECT_EQ(P().NomeArqDados, Fixture("escrito.txt"));
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(LeituraTest, OpenDialogProposesTheFileChosenLast) {
  // This open fails for want of a file, yet its name must be the one proposed by the second
  // dialog.
  Abre(Caminho("nao_existe.txt"));
  Abre(Fixture("escrito.txt"));
  const auto& dialogos = Back().FileDialogs();
  ASSERT_EQ(dialogos.size(), 2u);
  EXPECT_FALSE(dialogos[0].Save);
  EXPECT_EQ(dialogos[0].Filter, "Arquivos de texto|*.txt");
  EXPECT_EQ(dialogos[0].DefaultExt, "txt");
  EXPECT_EQ(dialogos[0].FileName, "");
  EXPECT_EQ(dialogos[1].FileName, Caminho("nao_existe.txt"));
  EXPECT_EQ(P().Form_Inicial->OpenDialog->FileName, Fixture("escrito.txt"));
}

// A refused file leaves the problem, the grid and MatDados as they were; the
// chosen name is kept all the same.
struct ArquivoRecusado {
  // Also names the test case, up to the first dot, so that part must be unique and made of
  // letters, digits and underscores.
  const char* Nome;
  // An empty string is a real case, a file of zero bytes, which is why a missing file needs a
  // marker of its own.
  const char* Conteudo;  // nullptr: the fixture named Nome; "\x01": no file at all
  const char* Mensagem;
};

class RecusaTest : public LeituraTest, public ::testing::WithParamInterface<ArquivoRecusado> {};

TEST_P(RecusaTest, LeavesTheProblemUntouched) {
  const ArquivoRecusado& caso = GetParam();
  // A valid problem is loaded first; against an empty program, a refusal that wiped the data could
  // pass unnoticed.
  Abre(Fixture("escrito.txt"));
  P().Dados->Close();
  const EstadoProblema antes = Estado(P());

  std::string caminho = Fixture(caso.Nome);
  if (caso.Conteudo != nullptr) {
    caminho = Caminho(caso.Nome);
    if (std::string(caso.Conteudo) != "\x01") GravaBytes(caminho, caso.Conteudo);
  }
  Abre(caminho);

  ASSERT_EQ(Back().Messages().size(), 1u);
  EXPECT_EQ(Back().Messages()[0].Text, caso.Mensagem);
  EXPECT_EQ(Back().Messages()[0].Caption, "KORVv3.0");
  EXPECT_EQ(Estado(P()), antes);
  EXPECT_EQ(P().NomeArqDados, caminho);
  EXPECT_EQ(P().Form_Inicial->OpenDialog->FileName, caminho);
}

// Numbers that cannot be read and counts out of range get different messages. 99999999999 does not
// fit a 32-bit integer and is answered like the word "dois". A missing count is treated as zero:
// the empty file asks for DMUs, and "3\t2" asks for outputs. In soma_demais, 12 and 9 are each
// within 20, but their sum of 21 is not.
INSTANTIATE_TEST_SUITE_P(
    ArquivosRecusados, RecusaTest,
    ::testing::Values(
        ArquivoRecusado{"virgula_decimal.txt", nullptr, "Invalid numeric input."},
        ArquivoRecusado{"nao_existe.txt", "\x01", "File not found."},
        ArquivoRecusado{"contagem_texto.txt", "3\tdois\t1\r\n", "Invalid numeric input."},
        ArquivoRecusado{"contagem_enorme.txt", "99999999999\t1\t1\r\n", "Invalid numeric input."},
        ArquivoRecusado{"vazio.txt", "", "Indique número de DMUs."},
        ArquivoRecusado{"dmus_demais.txt", "151\t1\t1\r\nD\tA\tB\t\r\n",
                        "Número máximo de 150 DMUs."},
        ArquivoRecusado{"dmus_negativas.txt", "-2\t1\t1\r\n", "Indique número de DMUs."},
        ArquivoRecusado{"inputs_demais.txt", "3\t21\t1\r\n", "Número máximo de 20 variáveis."},
        ArquivoRecusado{"sem_input.txt", "3\t0\t1\r\n", "Indique número de inputs."},
        ArquivoRecusado{"outputs_demais.txt", "3\t1\t21\r\n", "Número máximo de 20 variáveis."},
        ArquivoRecusado{"soma_demais.txt", "3\t12\t9\r\n",
                        "Número máximo de 20 variáveis, modifique inputs ou outputs."},
        ArquivoRecusado{"sem_output.txt", "3\t2\r\n", "Indique número de outputs."}),
    [](const auto& info) {
      // Test names may not contain a dot, so "vazio.txt" becomes "vazio".
      std::string nome = info.param.Nome;
      return nome.substr(0, nome.find('.'));
    });

// A named pipe chosen in the open dialog: opening it would wait for a writer,
// so "Abrir" runs under a time limit in a child process, which sends back the
// messages shown and whatever changed.
TEST_F(LeituraTest, APipeIsRefusedWithoutWaitingAndChangesNothing) {
  Abre(Fixture("escrito.txt"));
  P().Dados->Close();
  const EstadoProblema antes = Estado(P());
  const std::string caminho = Caminho("pipe.txt");
  ASSERT_EQ(::mkfifo(caminho.c_str(), 0600), 0);

  // What the child process changes does not reach this process, so the state is compared inside
  // the lambda and differences come back as text. Checks on P() placed after the call would see
  // the old values and pass whatever happened.
  const auto visto = rtl::testing::RunWithTimeLimit(10, [&] {
    Abre(caminho);
    std::string texto;
    for (const auto& m : Back().Messages()) texto += m.Caption + ": " + m.Text + "\n";
    if (!(Estado(P()) == antes)) texto += "the problem changed\n";
    if (P().NomeArqDados != caminho) texto += "NomeArqDados " + P().NomeArqDados + "\n";
    return texto;
  });
  // No value means the time limit ran out, as it would if opening the pipe waited for a writer.
  ASSERT_TRUE(visto.has_value()) << "\"Abrir\" did not return";
  // The whole text is compared, so a second message or a reported change also fails the test.
  EXPECT_EQ(*visto, "KORVv3.0: File access denied.\n");
}

// An empty optional means the counts are accepted. The cases touch the bounds from inside: 150
// DMUs with 10 + 10 = 20 variables, one of everything, and 19 + 1, the most inputs that still
// leave room for an output.
TEST(MensagemLimitesTest, LimitsThemselvesAreAccepted) {
  EXPECT_EQ(engine::MensagemLimites(150, 10, 10), std::nullopt);
  EXPECT_EQ(engine::MensagemLimites(1, 1, 1), std::nullopt);
  EXPECT_EQ(engine::MensagemLimites(1, 19, 1), std::nullopt);
}

}  // namespace
}  // namespace korv::teste
