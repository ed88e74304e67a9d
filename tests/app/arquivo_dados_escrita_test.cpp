// "&Salvar": writing the data file from the data window's grid, with the save
// dialog's answer scripted.
#include <gtest/gtest.h>

#include <cmath>

#include "advanced/unit_selecao.h"
#include "app/arquivo_dados.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/errors.h"
#include "results/result.h"
#include "tests/app/arquivo_dados_teste.h"
#include "tests/platform/rtl/format_guard.h"

namespace korv::teste {
namespace {

using rtl::FormatSettings;
using rtl::testing::FormatGuard;
using rtl::testing::kDecimalComma;
using rtl::testing::kDecimalPoint;

class EscritaTest : public ProgramaTeste {
 protected:
  void Digita(int col, int row, const std::string& texto) {
    ASSERT_TRUE(P().Dados->StgDados->UserEditCell(col, row, texto));
  }
  FormatGuard formato_{kDecimalPoint};
};

// A loaded file saved again gives the same bytes, in either locale: the grid
// shows values of 1000 and more with thousands separators, and they are saved
// as the numbers they show.
class IdaEVoltaTest : public EscritaTest, public ::testing::WithParamInterface<FormatSettings> {};

TEST_P(IdaEVoltaTest, LoadedFileIsSavedByteForByte) {
  FormatGuard local(GetParam());
  for (const std::string& origem :
       {Fixture("escrito.txt"), std::string(KORV_DATA_DIR) + "/exemplo.txt"}) {
    Abre(origem);
    Salva(Caminho("copia.txt"));
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(LeBytes(Caminho("copia.txt")), LeBytes(origem)) << origem;
  }
}

INSTANTIATE_TEST_SUITE_P(Locais, IdaEVoltaTest, ::testing::Values(kDecimalPoint, kDecimalComma),
                         [](const auto& info) {
                           return info.param.DecimalSeparator == "." ? "Ponto" : "Virgula";
                         });

// A problem typed after the dimensions dialog: names are written trimmed, and
// reading the file back gives the reader's own blanks before the names.
TEST_F(EscritaTest, TypedProblemIsSavedAndReadBack) {
  ASSERT_TRUE(P().Form_Inicial->Novo1->UserChoose());
  ASSERT_TRUE(P().Apres->MskDMU->UserTypeText("2"));
  ASSERT_TRUE(P().Apres->MskInp->UserTypeText("1"));
  ASSERT_TRUE(P().Apres->MskOut->UserTypeText("1"));
  ASSERT_TRUE(P().Apres->BbtnOK1->UserClick());
  Digita(1, 1, "1");
  Digita(2, 1, "2.5");
  Digita(1, 2, "1000");
  Digita(2, 2, "0.0000004");
  Salva(Caminho("digitado.txt"));
  ASSERT_TRUE(Mensagens().empty());
  EXPECT_EQ(LeBytes(Caminho("digitado.txt")),
            "2\t1\t1\r\n"
            "DMUs\tInput_1\tOutput_1\t\r\n"
            "DMU_1\t  1.000000\t  2.500000\t\r\n"
            "DMU_2\t1000.000000\t  0.000000\t\r\n");

  Abre(Caminho("digitado.txt"));
  const forms::StringGrid& grade = *P().Dados->StgDados;
  EXPECT_EQ(grade.Cells(0, 0), " DMUs");
  EXPECT_EQ(grade.Cells(1, 0), "Input_1");
  EXPECT_EQ(grade.Cells(0, 2), "  DMU_2");
  EXPECT_EQ(grade.Cells(1, 2), " 1,000.000000");
  EXPECT_EQ(P().MatDados[2][2], 1e-6);
}

TEST_F(EscritaTest, TypedValuesAreWrittenInFixedPointAndReadBack) {
  Abre(Fixture("termina_nos_valores.txt"));
  Digita(1, 1, "12345.5");
  Digita(2, 1, " -0.25 ");
  Digita(3, 1, "1e-7");
  Digita(1, 2, "2.1234567");
  Salva(Caminho("novo.xls"));  // whatever the name, the same text

  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(P().NomeArqSalvo, Caminho("novo.xls"));
  EXPECT_EQ(LeBytes(Caminho("novo.xls")),
            "2\t2\t1\r\n"
            "DMUs\tA\tB\tC\t\r\n"
            "X\t12345.500000\t -0.250000\t  0.000000\t\r\n"
            "Y\t  2.123457\t  0.000000\t  0.000000\t\r\n");

  Abre(Caminho("novo.xls"));
  EXPECT_EQ(P().Dados->StgDados->Cells(1, 1), " 12,345.500000");
  EXPECT_EQ(P().MatDados[2][1], 2.123457);
}

TEST_F(EscritaTest, DecimalCommaLocaleConvertsCellsWithItsSeparator) {
  FormatGuard virgula(kDecimalComma);
  Abre(Fixture("termina_nos_valores.txt"));
  Digita(1, 1, "2,5");
  Digita(2, 1, "1.234,5");  // grouped as the grid shows it
  Salva(Caminho("virgula.txt"));
  EXPECT_TRUE(Mensagens().empty());
  EXPECT_NE(LeBytes(Caminho("virgula.txt")).find("X\t  2.500000\t1234.500000\t"),
            std::string::npos);
}

// After a variable selection MatDados and the counts hold the selected model;
// "&Salvar" still writes the full problem the grid shows.
TEST_F(EscritaTest, SaveAfterAVariableSelectionWritesTheFullProblem) {
  Abre(Fixture("seis_dmus.txt"));
  ASSERT_TRUE(P().Dados->CBoxAvanc->UserSelect(3));  // "Seleção de Variáveis"
  ASSERT_TRUE(P().FormSelecao->BitBtn1->UserClick());
  ASSERT_TRUE(Mensagens().empty()) << Mensagens()[0];
  ASSERT_EQ(P().NumInputs + P().NumOutputs, 2);  // six DMUs: a model of two variables
  ASSERT_TRUE(P().FormResult->BitBtnVoltar->UserClick());

  Salva(Caminho("completo.txt"));
  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(LeBytes(Caminho("completo.txt")), LeBytes(Fixture("seis_dmus.txt")));

  // Reading a file afterwards leaves no selection in force.
  Abre(Fixture("escrito.txt"));
  EXPECT_EQ(P().ColunaDaVariavel, decltype(P().ColunaDaVariavel){});
  EXPECT_FALSE(P().Selecao.EmVigor);
}

TEST_F(EscritaTest, SaveDialogIsPresetEveryTime) {
  Abre(Fixture("escrito.txt"));
  Salva(Caminho("a.txt"));
  Salva(Caminho("b.txt"));
  const auto& dialogos = Back().FileDialogs();
  ASSERT_EQ(dialogos.size(), 3u);
  for (int k : {1, 2}) {
    EXPECT_TRUE(dialogos[k].Save);
    EXPECT_EQ(dialogos[k].FileName, "*.txt");
    EXPECT_EQ(dialogos[k].Filter,
              "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*");
    EXPECT_EQ(dialogos[k].DefaultExt, "");
    EXPECT_NE(dialogos[k].Options & forms::ofOverwritePrompt, 0u);
    EXPECT_NE(dialogos[k].Options & forms::ofEnableSizing, 0u);
  }
}

TEST_F(EscritaTest, CancellingTheDialogWritesNothing) {
  Abre(Fixture("escrito.txt"));
  Back().ScriptFileDialogCancel();
  ASSERT_TRUE(P().Dados->BBtnSalvar->UserClick());
  EXPECT_TRUE(Conteudo(Pasta()).empty());
  EXPECT_EQ(P().NomeArqSalvo, "");
  EXPECT_TRUE(Mensagens().empty());
}

// A cell that is not a number stops the save before anything is written: the
// file chosen keeps its previous content and no temporary file is left.
TEST_F(EscritaTest, CellThatIsNotANumberLeavesThePreviousFile) {
  Abre(Fixture("escrito.txt"));
  GravaBytes(Caminho("antigo.txt"), "conteúdo anterior");
  const EstadoProblema antes = Estado(P());
  for (const char* texto : {"abc", "", "1,23,456", "1.5.0"}) {
    Back().ClearMessages();
    Digita(2, 3, texto);
    Salva(Caminho("antigo.txt"));
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0], std::string("'") + texto + "' is not a valid floating point value.");
    EXPECT_EQ(LeBytes(Caminho("antigo.txt")), "conteúdo anterior");
    EXPECT_EQ(Conteudo(Pasta()), std::vector<std::string>{"antigo.txt"});
  }
  // Only the typed cell differs; nothing else of the program changed.
  EstadoProblema depois = Estado(P());
  depois.Celulas = antes.Celulas;
  EXPECT_EQ(depois, antes);
}

// Counts a refused dimensions dialog leaves behind never reach beyond the
// grid's limits: the save is refused before its dialog.
TEST_F(EscritaTest, RefusedCountsAreNotSaved) {
  Abre(Fixture("escrito.txt"));
  const struct {
    int N, I, O;
    const char* Mensagem;
  } casos[] = {{151, 2, 1, "Número máximo de 150 DMUs."},
               {3, 0, 1, "Indique número de inputs."},
               {3, 15, 9, "Número máximo de 20 variáveis, modifique inputs ou outputs."}};
  for (const auto& caso : casos) {
    Back().ClearMessages();
    P().NumDMU = caso.N;
    P().NumInputs = caso.I;
    P().NumOutputs = caso.O;
    Salva(Caminho("recusado.txt"));
    EXPECT_EQ(Mensagens(), std::vector<std::string>{caso.Mensagem});
  }
  EXPECT_EQ(Back().FileDialogs().size(), 1u);  // only the open dialog
  EXPECT_TRUE(Conteudo(Pasta()).empty());
}

TEST(ValorCelulaDadosTest, LocaleConversionAndProperGroupsOnly) {
  const struct {
    FormatSettings Formato;
    const char* Texto;
    double Valor;  // NAN: refused
  } casos[] = {
      {kDecimalPoint, " 2.5 ", 2.5},
      {kDecimalPoint, "1,234.5", 1234.5},
      {kDecimalPoint, "-12,345,678.25", -12345678.25},
      {kDecimalPoint, "1,000", 1000},
      {kDecimalPoint, "1.2345679E+10", 1.2345679e10},
      {kDecimalPoint, "1,23", NAN},
      {kDecimalPoint, "12,3456.0", NAN},
      {kDecimalPoint, ",123", NAN},
      {kDecimalPoint, "2,5", NAN},
      {kDecimalComma, "2,5", 2.5},
      {kDecimalComma, "12.345,5", 12345.5},
      {kDecimalComma, "1.500", 1500},
      {kDecimalComma, "1.5", NAN},
      {kDecimalComma, "1.234.5", NAN},
      {{",", "\u00a0"}, "1\u00a0234,5", 1234.5},
  };
  for (const auto& caso : casos) {
    FormatGuard local(caso.Formato);
    if (std::isnan(caso.Valor)) {
      EXPECT_THROW(ValorCelulaDados(caso.Texto), rtl::EConvertError) << caso.Texto;
    } else {
      EXPECT_EQ(ValorCelulaDados(caso.Texto), caso.Valor) << caso.Texto;
    }
  }
}

}  // namespace
}  // namespace korv::teste
