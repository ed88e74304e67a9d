// Shared types of the DEA problem and its LPs, fixed-size by the program's limits.
//
// Limits: at most 150 DMUs; at least one input and one output and at most 20
// variables in all; at most 20 weight-restriction rows; one lower and one upper
// virtual-weight limit per variable (so at most 40 virtual-weight rows).
// Every index below counts from 1 where the program counts from 1 (DMU k sits at
// position k, variable j at column j); position 0 is then unused or, for a
// result row, the LP optimum.
#pragma once

#include <array>
#include <cstdint>

namespace korv::model {

inline constexpr int MaxDMU = 150;
inline constexpr int MaxVariaveis = 20;   // inputs and outputs together
inline constexpr int MaxRestricoes = 20;  // weight-restriction rows
inline constexpr int MaxRestrVirtuais = 2 * MaxVariaveis;
inline constexpr int MaxVarLP = MaxVariaveis + 2;  // BCC adds w+ and w-

// LP of m constraint rows and n variables: rows 0..m+1, columns 0..n.
inline constexpr int MaxLinhasLP = MaxDMU + MaxRestricoes + MaxRestrVirtuais + 1;  // 211
inline constexpr int LinhasTableau = MaxLinhasLP + 2;                              // 213
inline constexpr int ColunasTableau = MaxVarLP + 1;                                // 23

// A result row uses positions 0..2n+N: optimum, n weights, N lambdas, n slacks.
inline constexpr int TamLinhaResult = 2 * MaxVarLP + MaxDMU + 1;  // 195

// One row per DMU (or per restriction), one column per variable or LP variable;
// inputs first, then outputs, then the two BCC columns.
using TLinhaDEA = std::array<double, MaxVarLP + 1>;
using TMatDEA = std::array<TLinhaDEA, MaxDMU + 1>;

// One Double per DMU, DMU k at position k.
using TVetDMU = std::array<double, MaxDMU + 1>;

// The LP tableau: row 0 the objective (maximised; cell [0][0] receives the
// optimum), rows 1..m the constraints, row m+1 the solver's auxiliary row;
// column 0 the right-hand side, column c variable c; constraint cells hold
// MINUS the coefficients.
using TLinhaTableau = std::array<double, ColunasTableau>;
using TTableau = std::array<TLinhaTableau, LinhasTableau>;

// Final basis lists of the solver, 8-bit variable numbers counted from entry 1.
using TListaColunas = std::array<std::uint8_t, ColunasTableau>;  // entries 1..n
using TListaLinhas = std::array<std::uint8_t, MaxLinhasLP + 1>;  // entries 1..m

// Position 0 the LP optimum, 1..n the weights, n+1..n+N the lambdas,
// n+N+1..n+N+n the slacks of the LP variables.
using TLinhaResult = std::array<double, TamLinhaResult>;
using TMatResult = std::array<TLinhaResult, MaxDMU + 1>;

// Limits of one variable's share of the evaluated DMU's virtual input or
// output, as fractions; 0 means no limit.
struct TLimVirtual {
  double Lower = 0.0;
  double Upper = 0.0;
};
using TLimVirtuais = std::array<TLimVirtual, MaxVariaveis + 1>;

}  // namespace korv::model
