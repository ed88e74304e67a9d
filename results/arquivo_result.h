// The results file: a tab-separated text report of the current DEA results
// (the data file's name, the model, the weight restrictions in use, the four
// efficiencies, the weights, the targets of every DMU and the benchmarks),
// Windows-1252 with CR LF line ends. After a variable selection the
// restrictions listed are the rows its model used, in the model's columns.
//
// Everything is read at the moment of saving: the results and the data, the
// names in the data grid, the data window's model and orientation, the scaling
// choice of the advanced-options window and the data file's name
// (NomeArqDados); only the model line uses TxtModelo and TxtOrient, the
// texts of the last showing of the results window.
#pragma once

#include <string>

#include "platform/forms/file_dialog.h"
#include "platform/rtl/text_file.h"

namespace korv {
struct Programa;
}

namespace korv::arquivo_result {

// The name the save dialog proposes before each showing.
inline constexpr const char* NomeProposto = "res*.txt";
inline constexpr const char* FiltroDialogo =
    "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*";

// Filter and options of the save dialog; no default extension, so whatever
// name is chosen receives the report unchanged.
void PreparaDialogo(forms::SaveDialog& dialogo);

// Writes the whole report into `arq`. Throws engine::ELimiteDEA, before
// writing anything, when a count is beyond the program's limits.
void EscreveResultados(const Programa& P, rtl::TextFileWriter& arq);

// Writes the report to `caminho` through a temporary file renamed into place,
// so a failure leaves no half-written report and an existing file as it was.
// Throws the platform's file errors ("File access denied", ...).
void SalvaResultados(const Programa& P, const std::string& caminho);

// The last path component of a file name ("" for "").
std::string UltimoComponente(const std::string& caminho);

// Whether a DMU of this standard efficiency is a benchmark: the efficiency
// formatted by "%8.6n" reads back as exactly 1, so 0.9999999 counts and
// 0.999999 does not.
bool Benchmark(double efPadrao);

}  // namespace korv::arquivo_result
