// The cross-evaluation file: the last cross evaluation as tab-separated text
// (the matrix, its two rows of means as the window's grid shows them, and the
// weights each DMU chose), Windows-1252 with CR LF line ends.
#pragma once

#include <string>

namespace korv {

struct Programa;

// The file's text (UTF-8, CR LF line ends), from the program's state now.
// Throws engine::ELimiteDEA when the counts are beyond the limits.
std::string TextoArquivoAvCruz(const Programa& p);

// Writes the file at `caminho`: to a temporary file beside it, renamed into
// place once complete, so a failure leaves no half-written file and the
// previous one, if any, as it was. Throws rtl::EInOutError on failure.
void GravaArquivoAvCruz(const Programa& p, const std::string& caminho);

}  // namespace korv
