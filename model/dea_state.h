// The program-wide variables of the DEA side, with the names the program uses
// everywhere. The program object (program/programa.h) owns one instance; the engine
// reads and writes it through a reference, so every test starts from a fresh,
// all-zero state.
#pragma once

#include "model/dea_types.h"

namespace korv::model {

struct VariaveisDEA {
  // Dimensions of the current problem; variables are numbered inputs first.
  int NumDMU = 0;
  int NumInputs = 0;
  int NumOutputs = 0;
  int NumDecimais = 0;          // decimals of the numbers shown; 6 after start-up
  int NumRestricoes = 0;        // weight-restriction rows in use; 0 = none
  int NumRestrVirtuais = 0;     // virtual-weight rows in use; 0 = none
  bool DadosDeArquivo = false;  // data read from a file: a run uses MatDados as loaded

  TMatDEA MatDados{};  // row k: the values of DMU k, inputs then outputs
  TMatDEA MatRestr{};  // row r: coefficients of "sum MatRestr[r][c]*w_c <= 0"
  TLimVirtuais LimVirtuais{};

  TMatResult MatResult{};
  TVetDMU ObjInvertida{};
  TVetDMU EfPadrao{};
  TVetDMU EfInvertida{};
  TVetDMU EfComposta{};
  TVetDMU EfCompostaNorm{};

  // Tableau and final basis of the last LP of the DEA run or the cross evaluation.
  TTableau MatSimplex{};
  TListaColunas VarColuna{};
  TListaLinhas VarLinha{};
  int StatusSimplex = 0;
};

}  // namespace korv::model
