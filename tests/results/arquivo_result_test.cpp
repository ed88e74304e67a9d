// The results file: two whole reports byte for byte, the save dialog, the
// parts that depend on the state at the moment of saving, and failures.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "advanced/avanzados.h"
#include "advanced/rpesos.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/radio_group.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/encoding.h"
#include "results/arquivo_result.h"
#include "results/result.h"
#include "tests/results/casos_fixture.h"
#include "tests/results/resultados_teste.h"

namespace korv::teste {
namespace {

// The report's lines, without their CR LF (the bytes are checked elsewhere).
std::vector<std::string> Linhas(const std::string& bytes) {
  std::vector<std::string> linhas;
  std::string::size_type inicio = 0;
  for (auto fim = bytes.find("\r\n"); fim != std::string::npos; fim = bytes.find("\r\n", inicio)) {
    linhas.push_back(rtl::Cp1252ToUtf8(bytes.substr(inicio, fim - inicio)));
    inicio = fim + 2;
  }
  EXPECT_EQ(inicio, bytes.size()) << "the last line ends without CR LF";
  return linhas;
}

// The index of the first line equal to `texto`; -1 when none.
int Procura(const std::vector<std::string>& linhas, const std::string& texto) {
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    if (linhas[i] == texto) return static_cast<int>(i);
  }
  return -1;
}

class ArquivoResultados : public ResultadosTeste {
 protected:
  TFormResult& R() { return *P().FormResult; }

  // The run of the first fixture: the data file opened, CCR in input
  // orientation, two restriction rows on scaled columns.
  void RodaCCRInputRestricoes() {
    Separadores(kVirgulaDecimal);
    GravaBytes(Caminho(kArquivoBancos), rtl::Utf8ToCp1252(kBancosUtf8));
    Abre(Caminho(kArquivoBancos));
    ASSERT_TRUE(P().DadosDeArquivo);
    EscolheModelo(0, 0);
    DigitaRestricoes({{"1", "-0,5", "0"}, {"-2", "1", "0"}}, /*normalizar=*/true);
    Calcula();
    ASSERT_TRUE(R().Visible());
  }

  // The run of the slacks fixture: typed, CCR in input orientation, two
  // restriction rows on scaled columns.
  void RodaCCRInputFolgas() {
    Separadores(kVirgulaDecimal);
    DigitaProblema(2, 1, {{"4", "2", "2"}, {"2", "4", "2"}, {"5", "5", "2"}, {"3", "9", "2"}});
    EscolheModelo(0, 0);
    DigitaRestricoes({{"1", "-2", "0"}, {"-0,25", "0", "1"}}, /*normalizar=*/true);
    Calcula();
    ASSERT_TRUE(R().Visible());
  }

  // The run of the second fixture: typed, BCC in output orientation.
  void RodaBCCOutput() {
    Separadores(kPontoDecimal);
    DigitaProblema(
        2, 1,
        {{"10", "1200", "80"}, {"20", "1500", "130"}, {"15", "1300", "90"}, {"25", "1600", "100"}});
    EscolheModelo(1, 1);
    Calcula();
    ASSERT_TRUE(R().Visible());
  }

  std::string SalvaELe(const std::string& nome) {
    Salva(Caminho(nome));
    return LeBytes(Caminho(nome));
  }
};

TEST_F(ArquivoResultados, CCRInputComRestricoesENormalizacao) {
  RodaCCRInputRestricoes();
  EXPECT_EQ(SalvaELe("res1.txt"), LeBytes(Fixture(kCCRInputRestricoes.fixture)));
  EXPECT_TRUE(Mensagens().empty());
}

// The slacks and targets in the data's units, not in the LP's scaled ones.
TEST_F(ArquivoResultados, CCRInputComFolgasNasColunasEscaladas) {
  RodaCCRInputFolgas();
  EXPECT_EQ(SalvaELe("res3.txt"), LeBytes(Fixture(kCCRInputFolgas.fixture)));
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(ArquivoResultados, BCCOutputSemRestricoes) {
  RodaBCCOutput();
  EXPECT_EQ(SalvaELe("res2.txt"), LeBytes(Fixture(kBCCOutput.fixture)));
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(ArquivoResultados, DialogoDeSalvar) {
  RodaBCCOutput();
  Back().ScriptFileDialogCancel();
  ASSERT_TRUE(R().BBtnSalvRes->UserClick());
  EXPECT_TRUE(P().NomeArqRes.empty());
  // A name ending in ".xls" gets the same text, and no extension is added.
  const std::string txt = SalvaELe("relatorio");
  EXPECT_EQ(SalvaELe("relatorio.xls"), txt);
  EXPECT_EQ(P().NomeArqRes, Caminho("relatorio.xls"));

  const auto& dialogos = Back().FileDialogs();
  ASSERT_EQ(dialogos.size(), 3u);
  for (const auto& d : dialogos) {
    EXPECT_TRUE(d.Save);
    EXPECT_EQ(d.Filter, "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*");
    EXPECT_EQ(d.FileName, "res*.txt");  // proposed before each showing
    EXPECT_EQ(d.DefaultExt, "");
    EXPECT_EQ(d.Options, forms::ofOverwritePrompt | forms::ofEnableSizing);
  }
}

// Only the model line keeps the texts of the last show; everything else
// follows the data window's choices at the moment of saving.
TEST_F(ArquivoResultados, EstadoNoMomentoDeSalvar) {
  RodaBCCOutput();
  ASSERT_TRUE(P().Dados->CBoxOrient->UserSelect(0));
  const auto linhas = Linhas(SalvaELe("res.txt"));
  EXPECT_EQ(linhas[2], "Resultados utilizando o modelo BCC, orientação output");
  EXPECT_EQ(linhas[Procura(linhas, "------------------------------") + 1],
            "DMU\tPeso Input_1\tPeso Input_2\tPeso Output_1\t u0  ");

  ASSERT_TRUE(P().Dados->CBoxModelo->UserSelect(0));
  const auto ccr = Linhas(SalvaELe("res.txt"));
  const int pesos = Procura(ccr, "------------------------------");
  EXPECT_EQ(ccr[pesos + 1], "DMU\tPeso Input_1\tPeso Input_2\tPeso Output_1\t");
  EXPECT_EQ(ccr[pesos + 2].back(), '\t');
}

TEST_F(ArquivoResultados, RestricoesSemNormalizacaoELinhaDeZeros) {
  Separadores(kVirgulaDecimal);
  DigitaProblema(2, 1, {{"4", "2", "2"}, {"2", "4", "2"}, {"5", "5", "2"}});
  EscolheModelo(0, 0);
  DigitaRestricoes({{"0", "0", "0"}, {"1", "-0,5", "0"}}, /*normalizar=*/false);
  Calcula();
  const auto linhas = Linhas(SalvaELe("res.txt"));
  const std::vector<std::string> bloco(linhas.begin() + 3, linhas.begin() + 9);
  EXPECT_EQ(bloco, (std::vector<std::string>{"", "Utilizando restrição aos pesos:", ">= 0",
                                             "+ 1,000000 Input_1  -0,500000 Input_2 >= 0", "",
                                             "Eficiências"}));
}

// After a variable selection the rows its model used, by the names of the
// model's variables (their grid columns).
TEST_F(ArquivoResultados, RestricoesDoModeloSelecionado) {
  RodaCCRInputRestricoes();
  P().Selecao.EmVigor = true;
  P().Selecao.NumRestrSel = 1;
  P().Selecao.RestrSel[1] = {0, -1, 0, 0.5};
  P().ColunaDaVariavel = {0, 2, 1, 3};
  const auto linhas = Linhas(SalvaELe("res.txt"));
  EXPECT_EQ(linhas[6], "+ 1,000000 Funcionários  -0,500000 Vendas >= 0");
  EXPECT_EQ(linhas[7], "");
}

TEST_F(ArquivoResultados, SemArquivoAbertoESemRestricoes) {
  RodaBCCOutput();
  const auto linhas = Linhas(SalvaELe("res.txt"));
  EXPECT_EQ(linhas[0], "Dados originais do arquivo: ");
  EXPECT_EQ(linhas[3], "");
  EXPECT_EQ(linhas[4], "Eficiências");
}

// The last path component of the file chosen last in the open dialog, also
// when reading it failed.
TEST_F(ArquivoResultados, NomeDoArquivoAbertoPorUltimo) {
  RodaBCCOutput();
  GravaBytes(Caminho("quebrado.txt"), "x\r\n");
  Abre(Caminho("quebrado.txt"));
  ASSERT_FALSE(Mensagens().empty());
  EXPECT_EQ(Linhas(SalvaELe("res.txt"))[0], "Dados originais do arquivo: quebrado.txt");
}

TEST_F(ArquivoResultados, NenhumBenchmark) {
  RodaBCCOutput();
  for (int i = 1; i <= P().NumDMU; ++i) P().EfPadrao[i] = 0.999999;
  const auto linhas = Linhas(SalvaELe("res.txt"));
  const int bench = Procura(linhas, "------------------");
  ASSERT_GT(bench, 0);
  EXPECT_EQ(linhas[bench + 2], "DMU\t");
  EXPECT_EQ(linhas[bench + 3], "DMU_1\t");
  EXPECT_EQ(static_cast<int>(linhas.size()), bench + 3 + P().NumDMU);
}

TEST(Benchmark, ArredondaComSeisDecimais) {
  struct Caso {
    double ef;
    bool benchmark;
  };
  const Caso casos[] = {{1.0, true},       {0.9999999, true}, {1.0000004, true}, {0.999999, false},
                        {1.000001, false}, {100.0, false},    {1000.0, false},   {0.0, false}};
  for (const rtl::FormatSettings& fs : {kPontoDecimal, kVirgulaDecimal}) {
    const rtl::FormatSettings antes = rtl::CurrentFormat();
    rtl::SetFormat(fs);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(c.ef) + " " + fs.DecimalSeparator);
      EXPECT_EQ(arquivo_result::Benchmark(c.ef), c.benchmark);
    }
    rtl::SetFormat(antes);
  }
}

// Saving never leaves a half-written report nor destroys the previous file: a
// file that cannot be written shows the platform's text and stays as it was.
TEST_F(ArquivoResultados, ArquivoSomenteLeitura) {
  RodaBCCOutput();
  const std::string caminho = Caminho("antigo.txt");
  GravaBytes(caminho, "relatório anterior");
  ASSERT_EQ(::chmod(caminho.c_str(), 0444), 0);
  Salva(caminho);
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"File access denied."});
  EXPECT_EQ(Back().Messages().back().Caption, "KORVv3.0");
  EXPECT_EQ(LeBytes(caminho), "relatório anterior");
  EXPECT_TRUE(R().Visible());

  Salva(Caminho("sem/pasta/res.txt"));
  EXPECT_EQ(Mensagens().back(), "File not found.");
}

TEST_F(ArquivoResultados, SubstituiArquivoExistente) {
  RodaBCCOutput();
  const std::string caminho = Caminho("res.txt");
  GravaBytes(caminho, std::string(100000, 'x'));
  EXPECT_EQ(SalvaELe("res.txt"), LeBytes(Fixture(kBCCOutput.fixture)));
}

// Counts beyond the limits never reach the fixed-size rows: the save reports
// them and writes nothing.
TEST_F(ArquivoResultados, ContagemForaDosLimites) {
  RodaBCCOutput();
  P().NumRestricoes = 21;
  Salva(Caminho("res.txt"));
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Número máximo de 20 restrições."});
  EXPECT_EQ(LeBytes(Caminho("res.txt")), "");
}

TEST(UltimoComponente, DoCaminho) {
  EXPECT_EQ(arquivo_result::UltimoComponente("/home/ana/dados/bancos.txt"), "bancos.txt");
  EXPECT_EQ(arquivo_result::UltimoComponente("bancos.txt"), "bancos.txt");
  EXPECT_EQ(arquivo_result::UltimoComponente(""), "");
  EXPECT_EQ(arquivo_result::UltimoComponente("/dados/"), "");
  EXPECT_EQ(arquivo_result::UltimoComponente("/dados/a\\b.txt"), "a\\b.txt");
}

}  // namespace
}  // namespace korv::teste
