/*
 * Fills a grid with one row per DMU and three columns per variable, computed afresh from the
 * matrices at each showing. The constructor builds the window and binds its two handlers; FormShow
 * then checks the counts, sizes the grid, writes the headings and fills the numbers. Inputs and
 * outputs get separate loops because the slack lowers an input's target and raises an output's.
 */
#include "results/alv_folg.h"

#include <functional>

#include "program/programa.h"
#include "results/comum_result.h"

namespace korv {

TFormAlvos::TFormAlvos(forms::Application& app, Programa& p) : Form(app), P(p) {
  result::AparenciaJanelaDetalhe(*this, "FormAlvos", "Alvos e folgas", 240, 160, 633, 375);
  StGAlv_Folg = result::CriaGradeDetalhe(*this, "StGAlv_Folg", 74, 24,
                                         forms::goColSizing | forms::goRangeSelect);
  BitBtnFechar = result::CriaBotaoFechar(*this, "&Fechar  ");

  OnShow = std::bind_front(&TFormAlvos::FormShow, this);
  BitBtnFechar->OnClick = std::bind_front(&TFormAlvos::BitBtnFecharClick, this);
}

// Three columns per variable k: 3k-2 the value, 3k-1 the slack, 3k the target.
void TFormAlvos::FormShow(forms::Object*) {
  // Comes before the grid is resized, so a refused count leaves the previous contents in place.
  result::VerificaContagens(P);
  const int N = P.NumDMU;
  const int I = P.NumInputs;
  const int V = P.NumInputs + P.NumOutputs;
  const bool output = result::OrientacaoOutput(P);

  StGAlv_Folg->SetRowCount(N + 1);
  // With 2 inputs and 1 output V is 3 and the grid has 10 columns; variable 3 takes columns 7, 8
  // and 9.
  StGAlv_Folg->SetColCount(3 * V + 1);
  for (int k = 1; k <= V; ++k) {
    StGAlv_Folg->SetCells(3 * k - 2, 0, result::NomeVariavel(P, k));
    StGAlv_Folg->SetCells(3 * k - 1, 0, " Folga ");
    StGAlv_Folg->SetCells(3 * k, 0, " Alvo ");
  }
  for (int j = 1; j <= N; ++j) StGAlv_Folg->SetCells(0, j, result::NomeDMU(P, j));

  const auto celula = [this](double v) {
    return result::CelulaNumero(v, 2, result::DigitosCelula, P.NumDecimais);
  };
  for (int j = 1; j <= N; ++j) {
    const double z = P.MatResult[j][0];  // in output orientation minus the expansion factor
    for (int k = 1; k <= V; ++k) {
      StGAlv_Folg->SetCells(3 * k - 2, j, celula(P.MatDados[j][k]));
      StGAlv_Folg->SetCells(3 * k - 1, j, celula(result::FolgaNosDados(P, j, k)));
    }
    for (int k = 1; k <= I; ++k) {
      const double x = P.MatDados[j][k];
      const double s = result::FolgaNosDados(P, j, k);
      // For x = 10, slack 1 and z = 0.8 the input orientation gives 8 - 1 = 7; the output
      // orientation leaves inputs unscaled and gives 9.
      StGAlv_Folg->SetCells(3 * k, j, celula(output ? x - s : z * x - s));
    }
    for (int k = I + 1; k <= V; ++k) {
      const double x = P.MatDados[j][k];
      const double s = result::FolgaNosDados(P, j, k);
      StGAlv_Folg->SetCells(3 * k, j, celula(output ? -z * x + s : x + s));
    }
  }
}

void TFormAlvos::BitBtnFecharClick(forms::Object*) { Hide(); }

}  // namespace korv
