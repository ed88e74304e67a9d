/*
 * Fills a square grid of lambdas from the rows of P.MatResult that the last run left. The
 * constructor only builds the controls and binds the handlers; the names and numbers are written
 * each time the show handler runs, so a new run appears at the next show.
 */
#include "results/lambda.h"

#include <functional>

#include "program/programa.h"
#include "results/comum_result.h"

namespace korv {

TFrmLambdas::TFrmLambdas(forms::Application& app, Programa& p) : Form(app), P(p) {
  result::AparenciaJanelaDetalhe(*this, "FrmLambdas", "Benchmarks", 220, 140, 553, 375);
  StGLambdas = result::CriaGradeDetalhe(*this, "StGLambdas", 74, 24,
                                        forms::goColSizing | forms::goRangeSelect);
  BitBtnFechar = result::CriaBotaoFechar(*this, "&Fechar ");

  OnShow = std::bind_front(&TFrmLambdas::FormShow, this);
  BitBtnFechar->OnClick = std::bind_front(&TFrmLambdas::BitBtnFecharClick, this);
}

void TFrmLambdas::FormShow(forms::Object*) {
  result::VerificaContagens(P);
  const int N = P.NumDMU;
  // In a row of P.MatResult the lambdas come after n earlier columns, counted from 1. With 2
  // inputs, 1 output and no free columns, n is 3 and DMU 1's lambda is at index 4.
  const int n = P.NumInputs + P.NumOutputs + result::ColunasLivres(P);

  StGLambdas->SetRowCount(N + 1);
  StGLambdas->SetColCount(N + 1);
  for (int i = 1; i <= N; ++i) StGLambdas->SetCells(i, 0, "  " + result::NomeDMU(P, i));
  for (int j = 1; j <= N; ++j) StGLambdas->SetCells(0, j, " " + result::NomeDMU(P, j));
  // Row j is the evaluated DMU, column i the reference DMU.
  for (int j = 1; j <= N; ++j) {
    for (int i = 1; i <= N; ++i) {
      StGLambdas->SetCells(
          i, j,
          result::CelulaNumero(P.MatResult[j][n + i], 2, result::DigitosCelula, P.NumDecimais));
    }
  }
}

void TFrmLambdas::BitBtnFecharClick(forms::Object*) { Hide(); }

}  // namespace korv
