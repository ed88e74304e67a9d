/*
 * Copies the weights of each DMU from its row of P.MatResult into one grid row. The constructor
 * builds the controls once, while the show handler sizes the grid and writes every cell again,
 * since the model decides whether there is a last column for the free variable.
 */
#include "results/pesos.h"

#include <functional>

#include "program/programa.h"
#include "results/comum_result.h"

namespace korv {

TFrmPesos::TFrmPesos(forms::Application& app, Programa& p) : Form(app), P(p) {
  result::AparenciaJanelaDetalhe(*this, "FrmPesos", "Pesos das Variáveis", 200, 120, 573, 382);
  BorderIcons = 0;  // no system menu and no buttons: it closes by its own button
  StGPesos = result::CriaGradeDetalhe(
      *this, "StGPesos", 85, 25,
      forms::goRowSizing | forms::goColSizing | forms::goDrawFocusSelected);
  BitBtnFechar = result::CriaBotaoFechar(*this, "&Fechar  ");

  OnShow = std::bind_front(&TFrmPesos::FormShow, this);
  BitBtnFechar->OnClick = std::bind_front(&TFrmPesos::BitBtnFecharClick, this);
}

void TFrmPesos::FormShow(forms::Object*) {
  result::VerificaContagens(P);
  const int N = P.NumDMU;
  const int V = P.NumInputs + P.NumOutputs;
  const bool bcc = result::ModeloBCC(P);

  StGPesos->SetRowCount(N + 1);
  // Column 0 holds the DMU names. With 2 inputs and 1 output the grid has 4 columns, or 5 for BCC.
  StGPesos->SetColCount(bcc ? V + 2 : V + 1);
  for (int k = 1; k <= V; ++k) StGPesos->SetCells(k, 0, "  Peso " + result::NomeVariavel(P, k));
  if (bcc) StGPesos->SetCells(V + 1, 0, result::OrientacaoOutput(P) ? "   v0" : "   u0");
  for (int j = 1; j <= N; ++j) StGPesos->SetCells(0, j, "  " + result::NomeDMU(P, j));

  const auto celula = [this](double v) {
    return result::CelulaNumero(v, 3, result::DigitosCelula, P.NumDecimais);
  };
  for (int j = 1; j <= N; ++j) {
    // R[0] is the optimum of the LP, so the weights start at index 1 and match the grid's columns.
    const auto& R = P.MatResult[j];
    for (int k = 1; k <= V; ++k) StGPesos->SetCells(k, j, celula(R[k]));
    // The free variable of BCC is the difference of its two non-negative parts.
    if (bcc) StGPesos->SetCells(V + 1, j, celula(R[V + 1] - R[V + 2]));
  }
}

void TFrmPesos::BitBtnFecharClick(forms::Object*) { Hide(); }

}  // namespace korv
