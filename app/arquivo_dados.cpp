#include "app/arquivo_dados.h"

#include "advanced/problema_completo.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "engine/limites.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/text_file.h"
#include "program/programa.h"

namespace korv {

namespace {

// MatDados never holds a value below this floor when the data come from a file.
constexpr double kPisoArquivo = 1e-6;
// Loaded values are shown with this many significant digits.
constexpr int kDigitosGrade = 8;
// Width of a value in the file; a longer number is written whole.
constexpr int kLarguraValor = 10;

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// `inteira` (the integer part of a number, sign already removed) without its
// thousands separators when they stand between proper groups of three digits
// ("12.345.678"); nullopt otherwise.
std::optional<std::string> SemSeparadores(const std::string& inteira, const std::string& milhar) {
  std::string digitos;
  std::size_t pos = 0;
  bool primeiro = true;
  while (true) {
    const auto fim = inteira.find(milhar, pos);
    const std::string grupo = inteira.substr(pos, fim == std::string::npos ? fim : fim - pos);
    const bool tamanhoOk = primeiro ? (grupo.size() >= 1 && grupo.size() <= 3) : grupo.size() == 3;
    if (!tamanhoOk) return std::nullopt;
    for (char c : grupo) {
      if (!EhDigito(c)) return std::nullopt;
    }
    digitos += grupo;
    if (fim == std::string::npos) break;
    pos = fim + milhar.size();
    primeiro = false;
  }
  if (primeiro) return std::nullopt;  // no separator at all
  return digitos;
}

// `texto` with the thousands separators of its integer part removed, when it
// is a number grouped the way the locale's format shows it.
std::optional<std::string> Desagrupado(const std::string& texto, const rtl::FormatSettings& fs) {
  if (fs.ThousandSeparator.empty() || fs.ThousandSeparator == fs.DecimalSeparator) {
    return std::nullopt;
  }
  const std::size_t inicio = (!texto.empty() && (texto[0] == '-' || texto[0] == '+')) ? 1 : 0;
  std::size_t fim = texto.find(fs.DecimalSeparator, inicio);
  if (fim == std::string::npos) fim = texto.find_first_of("eE", inicio);
  if (fim == std::string::npos) fim = texto.size();
  const auto inteira = SemSeparadores(texto.substr(inicio, fim - inicio), fs.ThousandSeparator);
  if (!inteira) return std::nullopt;
  return texto.substr(0, inicio) + *inteira + texto.substr(fim);
}

}  // namespace

ProblemaDados LeProblemaDados(rtl::TextFileReader& arquivo) {
  ProblemaDados prob;
  prob.NumDMU = arquivo.ReadInteger();
  prob.NumInputs = arquivo.ReadInteger();
  prob.NumOutputs = arquivo.ReadInteger();
  // Checked before anything is sized by them.
  engine::VerificaProblema(prob.NumDMU, prob.NumInputs, prob.NumOutputs);
  arquivo.ReadLn();

  const int numVariaveis = prob.NumInputs + prob.NumOutputs;
  // A name ends at a blank or TAB, and also at its line's end: names missing
  // from a short line 2 stay empty instead of reaching into the DMU lines.
  prob.Titulo = arquivo.ReadName();
  for (int j = 1; j <= numVariaveis; ++j) prob.NomesVariaveis.push_back(arquivo.ReadName(true));
  arquivo.ReadLn();

  for (int i = 1; i <= prob.NumDMU; ++i) {
    prob.NomesDMU.push_back(arquivo.ReadName());
    std::vector<double>& linha = prob.Valores.emplace_back();
    for (int j = 1; j <= numVariaveis; ++j) linha.push_back(arquivo.ReadReal());
    arquivo.ReadLn();
  }
  return prob;
}

void AplicaProblemaDados(Programa& p, const ProblemaDados& prob) {
  // A new problem leaves no variable selection in force.
  RestauraProblemaCompleto(p);
  p.ColunaDaVariavel.fill(0);
  p.EscalaPadrao = {};  // no run of the new problem has scaled anything

  const int numVariaveis = prob.NumInputs + prob.NumOutputs;
  p.NumDMU = prob.NumDMU;
  p.NumInputs = prob.NumInputs;
  p.NumOutputs = prob.NumOutputs;

  forms::StringGrid& grade = *p.Dados->StgDados;
  grade.SetRowCount(prob.NumDMU + 1);
  grade.SetColCount(numVariaveis + 1);
  p.DadosDeArquivo = true;

  grade.SetCells(0, 0, " " + prob.Titulo);
  for (int j = 1; j <= numVariaveis; ++j) grade.SetCells(j, 0, prob.NomesVariaveis[j - 1]);
  for (int i = 1; i <= prob.NumDMU; ++i) {
    grade.SetCells(0, i, "  " + prob.NomesDMU[i - 1]);
    for (int j = 1; j <= numVariaveis; ++j) {
      const double x = prob.Valores[i - 1][j - 1];
      p.MatDados[i][j] = x < kPisoArquivo ? kPisoArquivo : x;
      // The grid shows the value as read, also where MatDados holds the floor.
      grade.SetCells(j, i, " " + rtl::FormatFloatPD(x, kDigitosGrade, p.NumDecimais));
    }
  }

  p.Dados->BitBtnOK2->SetEnabled(true);
  p.Dados->Show();
}

void AbreArquivoDados(Programa& p, const std::string& nome) {
  p.NomeArqDados = nome;
  rtl::TextFileReader arquivo(p.NomeArqDados);
  const ProblemaDados prob = LeProblemaDados(arquivo);
  AplicaProblemaDados(p, prob);
}

double ValorCelulaDados(const std::string& texto) {
  const std::string aparado = rtl::Trim(texto);
  double valor = 0;
  if (rtl::TryStrToFloat(aparado, valor)) return valor;
  // After a load the grid shows values of 1000 and more with the locale's
  // thousands separator; such a cell stands for the number it shows.
  const auto desagrupado = Desagrupado(aparado, rtl::CurrentFormat());
  if (desagrupado && rtl::TryStrToFloat(*desagrupado, valor)) return valor;
  throw rtl::EConvertError(rtl::FormatMessage(rtl::msg::kInvalidFloat, aparado));
}

void EscreveProblemaDados(rtl::TextFileWriter& arquivo, const forms::StringGrid& grade, int numDMU,
                          int numInputs, int numOutputs, int decimais) {
  const int numVariaveis = numInputs + numOutputs;
  arquivo.WriteLn(rtl::IntToStr(numDMU) + "\t" + rtl::IntToStr(numInputs) + "\t" +
                  rtl::IntToStr(numOutputs));
  for (int c = 0; c <= numVariaveis; ++c) arquivo.Write(rtl::Trim(grade.Cells(c, 0)) + "\t");
  arquivo.WriteLn();
  for (int i = 1; i <= numDMU; ++i) {
    arquivo.Write(rtl::Trim(grade.Cells(0, i)) + "\t");
    for (int j = 1; j <= numVariaveis; ++j) {
      arquivo.WriteReal(ValorCelulaDados(grade.Cells(j, i)), kLarguraValor, decimais);
      arquivo.Write("\t");
    }
    arquivo.WriteLn();
  }
}

void SalvaArquivoDados(Programa& p, const std::string& nome) {
  engine::VerificaProblema(p);
  rtl::TextFileWriter arquivo(nome);
  EscreveProblemaDados(arquivo, *p.Dados->StgDados, p.NumDMU, p.NumInputs, p.NumOutputs,
                       p.NumDecimais);
  arquivo.Commit();
}
}  // namespace korv
