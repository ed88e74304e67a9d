// The DEA data file: "Abrir" of the main window reads it, "&Salvar" of the data
// window writes it.
//
// The file, Windows-1252 with CR LF line ends:
//   N <TAB> I <TAB> O
//   corner title <TAB> I + O variable names, inputs first, each followed by a TAB
//   one line per DMU: its name <TAB>, then its I + O values, each followed by a TAB
// Values are written in fixed point, width 10, NumDecimais decimals, "." as the
// point and no thousands separators; the reader accepts only ".".
//
// Reading parses and checks the whole file into a ProblemaDados before the
// program's state is touched, so a refused file changes nothing. Writing
// collects the whole text and commits it to a temporary file renamed into
// place, so a failed save leaves the previous file as it was.
#pragma once

#include <string>
#include <vector>

namespace korv::rtl {
class TextFileReader;
class TextFileWriter;
}  // namespace korv::rtl

namespace korv::forms {
class StringGrid;
}

namespace korv {

struct Programa;

// A problem as a data file holds it, read whole and checked against the limits.
struct ProblemaDados {
  int NumDMU = 0;
  int NumInputs = 0;
  int NumOutputs = 0;
  std::string Titulo;                        // the corner title
  std::vector<std::string> NomesVariaveis;   // I + O names, inputs first
  std::vector<std::string> NomesDMU;         // N names
  std::vector<std::vector<double>> Valores;  // N rows of I + O values, as read
};

// Parses a whole data file. The counts are checked as soon as they are read.
// Throws rtl::EInOutError ("Invalid numeric input") and engine::ELimiteDEA.
ProblemaDados LeProblemaDados(rtl::TextFileReader& arquivo);

// Makes `prob` the current problem: the counts, the grid's size and cells,
// MatDados (values below 1e-6 become 1e-6), DadosDeArquivo; no variable
// selection stays in force. Enables "&Calcular" and shows the data window.
void AplicaProblemaDados(Programa& p, const ProblemaDados& prob);

// The reader behind "Abrir": NomeArqDados := `nome`, then the file is read
// whole and applied. A failure (file errors, "Invalid numeric input", counts
// outside the limits) throws and leaves everything else as it was.
void AbreArquivoDados(Programa& p, const std::string& nome);

// The number a value cell of the grid shows: the locale's conversion (its
// decimal separator), and also a number grouped with the locale's thousands
// separator, as the grid shows loaded values of 1000 and more. Throws
// rtl::EConvertError "'<trimmed text>' is not a valid floating point value".
double ValorCelulaDados(const std::string& texto);

// Writes the problem as `grade` shows it, in the file's layout.
void EscreveProblemaDados(rtl::TextFileWriter& arquivo, const forms::StringGrid& grade, int numDMU,
                          int numInputs, int numOutputs, int decimais);

// The writer behind "&Salvar": the counts are checked against the limits
// (engine::VerificaProblema), the whole text is built from the data grid (a cell that is
// not a number throws rtl::EConvertError) and only then committed to `nome`.
void SalvaArquivoDados(Programa& p, const std::string& nome);

}  // namespace korv
