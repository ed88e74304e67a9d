// What the results windows and the results file share: the number cells, the
// names read from the data grid, the model and orientation chosen in the data
// window, the look of the windows and the glyphs of their buttons.
#pragma once

#include <cstdint>
#include <string>

#include "engine/blocos_lp.h"
#include "platform/forms/bitmap.h"
#include "platform/forms/types.h"

namespace korv {

struct Programa;

namespace forms {
class BitBtn;
class Form;
class Label;
class StringGrid;
}  // namespace forms

namespace result {

// Significant digits of the number cells; the main menu's inverted view uses
// more (the formatting caps them at 18).
inline constexpr int DigitosCelula = 8;
inline constexpr int DigitosCelulaMenu = 20;

// `brancos` blanks, then v in the locale's number format with `digitos`
// significant digits and `decimais` decimals.
std::string CelulaNumero(double v, int brancos, int digitos, int decimais);

// The data window's choices as they are now: CBoxModelo on item 1 is BCC,
// CBoxOrient on item 1 is output orientation; any other item counts as the
// first.
bool ModeloBCC(const Programa& P);
bool OrientacaoOutput(const Programa& P);
engine::Orientacao OrientacaoAtual(const Programa& P);
// U: the two BCC columns of the free variable, 0 for CCR.
int ColunasLivres(const Programa& P);

// The slack of variable k (1..I+O) in DMU j's standard-frontier LP, read from
// MatResult by the model chosen now, in the data's units: times the factor by
// which the run divided that column (EscalaPadrao), as stored when it did not.
double FolgaNosDados(const Programa& P, int j, int k);

// Names exactly as the data grid holds them: DMU i in column 0 of row i,
// variable k (inputs first) in row 0 of its grid column, which differs from k
// after a variable selection.
std::string NomeDMU(const Programa& P, int i);
std::string NomeVariavel(const Programa& P, int k);

// Refuses counts beyond the program's limits before any structure sized by
// them is read (engine::ELimiteDEA with the text shown to the user).
void VerificaContagens(const Programa& P);

// The weights, benchmarks and targets windows: at left,top (below the main
// menu bar, which they must not cover), width x height pixels, cream, above
// the other windows, hidden; a grid (with the options given, beside the
// fixed lines) over a close button at the bottom right, bold navy Verdana with
// its glyph at its right.
void AparenciaJanelaDetalhe(forms::Form& janela, const char* nome, const char* caption, int left,
                            int top, int largura, int altura);
forms::StringGrid* CriaGradeDetalhe(forms::Form& janela, const char* nome, int larguraColuna,
                                    int alturaLinha, std::uint32_t opcoes);
forms::BitBtn* CriaBotaoFechar(forms::Form& janela, const char* caption);

}  // namespace result
}  // namespace korv
