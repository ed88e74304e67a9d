// The main menu's "Fronteira Padrão" and "Fronteira Invertida": they switch the
// results window between its standard view and a four-column inverted view of
// their own, computed at the click.
#include "app/principal.h"
#include "engine/eficiencias.h"
#include "platform/forms/main_menu.h"
#include "program/programa.h"
#include "results/comum_result.h"
#include "results/result.h"

namespace korv {

void TForm_Inicial::FPadraoClick(forms::Object*) {
  P.FormResult->VistaPadrao();
  // When the window was hidden its show handler builds the standard view anew.
  P.FormResult->Show();
}

// Shows, hides and closes no window; the efficiency vectors keep the values of
// the last show, and this view has no normalised column.
void TForm_Inicial::FInvertClick(forms::Object*) {
  result::VerificaContagens(P);
  TFormResult& janela = *P.FormResult;
  janela.HabilitaBotoes(/*invertida=*/true);

  forms::StringGrid& grade = *janela.StGResult;
  grade.SetColCount(4);
  grade.SetCells(2, 0, "  Invertida ");
  grade.SetCells(3, 0, "  Composta ");
  const engine::Orientacao orientacao = result::OrientacaoAtual(P);
  for (int k = 1; k <= P.NumDMU; ++k) {
    const double S = engine::EficienciaPadrao(P.MatResult[k][0], orientacao);
    const double I = engine::EficienciaInvertida(P.ObjInvertida[k], orientacao);
    const double C = (S - I + 1) / 2;
    grade.SetCells(3, k, result::CelulaNumero(C, 4, result::DigitosCelulaMenu, P.NumDecimais));
    grade.SetCells(2, k, result::CelulaNumero(I, 4, result::DigitosCelulaMenu, P.NumDecimais));
  }
  janela.RotuloVista(/*invertida=*/true);

  FInvert->SetEnabled(false);
  FPadrao->SetEnabled(true);
}

}  // namespace korv
