/*
 * Builds the cross-evaluation window, runs the evaluation each time the window's show event fires,
 * and hands the result to the file writer. FormShow drives the work: it restores and checks the
 * problem, lays out the grid, runs the engine, then fills in the scores and means. The results
 * stay in the shared Programa, where the file writer later finds the matrix and the weights, while
 * it takes the means from the grid itself. Saving therefore relies on FormShow having run first.
 */
#include "advanced/av_cruz.h"

#include <functional>

#include "advanced/arquivo_av_cruz.h"
#include "advanced/problema_completo.h"
#include "app/unit_dados.h"
#include "engine/avaliacao_cruzada.h"
#include "engine/dea_run.h"
#include "engine/limites.h"
#include "platform/forms/combo_box.h"
#include "platform/rtl/number_format.h"
#include "program/programa.h"

namespace korv {

// Shared by the grid and the file, so a score reads the same in both; a change to the format here
// changes both.
std::string NumeroAvCruz(const Programa& p, double valor) {
  return rtl::FormatFloatPD(valor, 8, p.NumDecimais);
}

TFormAvCruz::TFormAvCruz(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormAvCruz";
  SetCaption("Avaliação Cruzada");
  FormStyle = forms::fsStayOnTop;
  Color = forms::clCream;
  // Below the main menu bar, which a window at the corner would cover.
  Left = 140;
  Top = 60;
  ClientWidth = 640;
  ClientHeight = 460;
  OnShow = std::bind_front(&TFormAvCruz::FormShow, this);

  StxNome = new forms::StaticText(this);
  StxNome->Name = "StxNome";
  StxNome->SetCaption("Matriz de Eficiências Cruzadas");
  StxNome->Font.Bold = true;
  StxNome->Font.Height = 16;
  StxNome->Alignment = forms::taCenter;
  StxNome->AutoSize = false;
  StxNome->SetBounds(16, 12, 608, 24);

  StgAvCruz = new forms::StringGrid(this);
  StgAvCruz->Name = "StgAvCruz";
  StgAvCruz->SetBounds(16, 44, 608, 348);
  StgAvCruz->DefaultColWidth = 75;
  // With goEditing the user can type over cells. Typed means go into the saved file, since its two
  // mean rows are read from this grid.
  StgAvCruz->SetOptions(forms::kDefaultGridOptions | forms::goColSizing | forms::goEditing |
                        forms::goTabs);

  BBtnSalvar = new forms::BitBtn(this);
  BBtnSalvar->Name = "BBtnSalvar";
  BBtnSalvar->SetCaption("&Salvar");
  BBtnSalvar->Hint = "Salvar os resultados";
  BBtnSalvar->ShowHint = true;
  BBtnSalvar->Cursor = forms::crHandPoint;
  BBtnSalvar->SetBounds(408, 408, 100, 32);
  BBtnSalvar->OnClick = std::bind_front(&TFormAvCruz::BBtnSalvarClick, this);

  BitBtnCancel = new forms::BitBtn(this);
  BitBtnCancel->Name = "BitBtnCancel";
  BitBtnCancel->SetCaption("Cancela&r");
  BitBtnCancel->SetBounds(524, 408, 100, 32);
  BitBtnCancel->OnClick = std::bind_front(&TFormAvCruz::BitBtnCancelClick, this);

  SDialogResult2 = new forms::SaveDialog(this);
  SDialogResult2->Name = "SDialogResult2";
  SDialogResult2->Filter =
      "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*";
  SDialogResult2->Options = forms::ofOverwritePrompt | forms::ofNoReadOnlyReturn |
                            forms::ofHideReadOnly | forms::ofEnableSizing;
  SDialogDados = new forms::SaveDialog(this);
  SDialogDados->Name = "SDialogDados";
  SaveDialog1 = new forms::SaveDialog(this);
  SaveDialog1->Name = "SaveDialog1";
  SaveDialog2 = new forms::SaveDialog(this);
  SaveDialog2->Name = "SaveDialog2";
}

void TFormAvCruz::FormShow(forms::Object*) {
  // A variable selection's model gives way to the full problem the grid shows.
  RestauraProblemaCompleto(P);
  // The check precedes everything sized or indexed by NumDMU, so a problem it rejects with an
  // exception changes neither the grid nor the results.
  engine::VerificaProblema(P);
  EscreveTitulos();
  for (int o = 1; o <= P.NumDMU; ++o) P.EfAvCruz[o] = 0.0;
  P.Dados->Close();
  LeValoresDigitados(P);
  // Fills the efficiencies, weights and matrix held in Programa. EscreveMatriz must follow, as it
  // formats MatAvCruz, and it needs the grid size set by EscreveTitulos.
  ExecutaAvaliacaoCruzada(P, P.EfAvCruz, P.PesosAvCruz, P.MatAvCruz, engine::ThreadsDaMaquina());
  EscreveMatriz();
}

void TFormAvCruz::EscreveTitulos() {
  const int N = P.NumDMU;
  const TDados& dados = *P.Dados;
  // One title row, N DMU rows and two rows of means: 4 DMUs give 7 rows and 5 columns, with the
  // means in rows 5 and 6.
  StgAvCruz->SetRowCount(N + 3);
  StgAvCruz->SetColCount(N + 1);
  StgAvCruz->SetCells(0, 0, " " + dados.NomeDMU(0));
  StgAvCruz->SetCells(0, N + 1, TituloMedia);
  StgAvCruz->SetCells(0, N + 2, TituloMediaSemDiagonal);
  for (int k = 1; k <= N; ++k) {
    StgAvCruz->SetCells(0, k, dados.NomeDMU(k));
    StgAvCruz->SetCells(k, 0, dados.NomeDMU(k));
  }
}

// Column o holds DMU o rated by every DMU (row i), then its two means.
void TFormAvCruz::EscreveMatriz() {
  const int N = P.NumDMU;
  for (int o = 1; o <= N; ++o) {
    for (int i = 1; i <= N; ++i) StgAvCruz->SetCells(o, i, NumeroAvCruz(P, P.MatAvCruz[i][o]));
    StgAvCruz->SetCells(o, N + 1, NumeroAvCruz(P, MediaCruzada(P.MatAvCruz, N, o)));
    double semDiagonal = 0.0;
    // The function returns false when there is no such mean, and the cell then shows a dash
    // instead of the 0.0 placeholder. For DMU 2 of 3 with scores 0.6, 1 and 0.8 down its column,
    // the full mean is 0.8 and this one 0.7.
    StgAvCruz->SetCells(o, N + 2,
                        MediaCruzadaSemDiagonal(P.MatAvCruz, N, o, semDiagonal)
                            ? NumeroAvCruz(P, semDiagonal)
                            : SemMediaSemDiagonal);
  }
}

void TFormAvCruz::BitBtnCancelClick(forms::Object*) {
  Close();
  // FormShow closed the data window, so leaving has to bring it back.
  P.Dados->Show();
  P.Dados->CBoxAvanc->SetItemIndex(0);
}

void TFormAvCruz::BBtnSalvarClick(forms::Object*) {
  SDialogResult2->FileName = "res*.txt";
  if (!SDialogResult2->Execute()) return;
  // Set only after the dialog is accepted, so cancelling keeps the earlier path. It is set before
  // the write, so it holds the new path even if writing throws.
  P.NomeArqAvCruz = SDialogResult2->FileName;
  GravaArquivoAvCruz(P, P.NomeArqAvCruz);
}

}  // namespace korv
