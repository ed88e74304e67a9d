#include "advanced/virtuais.h"

#include <algorithm>
#include <functional>

#include "advanced/avanzados.h"
#include "app/unit_dados.h"
#include "platform/forms/radio_group.h"
#include "platform/rtl/convert.h"
#include "program/programa.h"

namespace korv {

namespace {

// Columns 1 and 3 hold the "< =" texts, so a row reads as lower limit, variable, upper limit.
constexpr int ColunaInferior = 0;
constexpr int ColunaVariavel = 2;
constexpr int ColunaSuperior = 4;
constexpr const char* TextoMenorIgual = "   < =";

constexpr forms::GridOptions OpcoesDaSelecao =
    forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine | forms::goHorzLine |
    forms::goRangeSelect | forms::goColSizing | forms::goTabs;

bool ColunaDeLimite(int col) { return col == ColunaInferior || col == ColunaSuperior; }

}  // namespace

// Turns a percentage into a fraction: "25%" loses its sign and gives 0.25, and "100%" just fits in
// the four characters and gives 1.0. A blank or unreadable cell gives 0, which the callers take as
// no limit, so a typed 0% has the same effect as a blank.
double LimiteDaCelula(const std::string& texto) {
  // The cell mask admits only digits, blanks and the "%" literal, so the
  // first four characters are four bytes.
  std::string parte = rtl::Trim(texto).substr(0, 4);
  const auto pct = parte.find('%');
  if (pct != std::string::npos) parte.erase(pct, 1);
  double valor = 0.0;
  if (!rtl::TryStrToFloat(parte, valor)) valor = 0.0;
  return valor / 100.0;
}

std::string MsgRestricaoInconsistente(int variavel) {
  return "Restrição " + rtl::IntToStr(variavel) + " não consistente";
}

TFormVirtual::TFormVirtual(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormVirtual";
  SetCaption("FormVirtual");
  FormStyle = forms::fsStayOnTop;
  Color = forms::clCream;
  // Below the main menu bar, which a window at the corner would cover, and
  // beside the options window, which stays open under it.
  Left = 560;
  Top = 120;
  ClientWidth = 430;
  ClientHeight = 300;

  StrGVirtual = new forms::StringGrid(this);
  StrGVirtual->Name = "StrGVirtual";
  StrGVirtual->SetBounds(8, 8, 414, 236);
  StrGVirtual->SetColCount(5);
  StrGVirtual->DefaultColWidth = 80;
  StrGVirtual->SetFixedRows(1);
  StrGVirtual->SetFixedCols(0);
  StrGVirtual->SetOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine |
                          forms::goHorzLine);

  BitBtnCanc = new forms::BitBtn(this);
  BitBtnCanc->Name = "BitBtnCanc";
  BitBtnCanc->SetCaption("Cancela&r");
  BitBtnCanc->SetBounds(60, 256, 100, 32);

  BitBtnOk = new forms::BitBtn(this);
  BitBtnOk->Name = "BitBtnOk";
  BitBtnOk->SetCaption("&Ok");
  BitBtnOk->SetBounds(270, 256, 100, 32);

  OnShow = std::bind_front(&TFormVirtual::FormShow, this);
  StrGVirtual->OnSelectCell = std::bind_front(&TFormVirtual::StrGVirtualSelectCell, this);
  StrGVirtual->OnGetEditMask = std::bind_front(&TFormVirtual::StrGVirtualGetEditMask, this);
  BitBtnCanc->OnClick = std::bind_front(&TFormVirtual::BitBtnCancClick, this);
  BitBtnOk->OnClick = std::bind_front(&TFormVirtual::BitBtnOkClick, this);
}

void TFormVirtual::FormShow(forms::Object*) {
  const int v = std::max(ContagensDoProblema(P).Total(), 0);
  StrGVirtual->SetRowCount(v + 1);
  StrGVirtual->SetCells(ColunaInferior, 0, " Limite inferior");
  StrGVirtual->SetCells(ColunaVariavel, 0, "   Variável");
  StrGVirtual->SetCells(ColunaSuperior, 0, " Limite Superior");
  for (int j = 1; j <= v; ++j) {
    StrGVirtual->SetCells(1, j, TextoMenorIgual);
    StrGVirtual->SetCells(ColunaVariavel, j, P.Dados->NomeColuna(j));
    StrGVirtual->SetCells(3, j, TextoMenorIgual);
  }
  // The limits of an earlier entry are not shown again.
  for (int j = 1; j <= v; ++j) {
    StrGVirtual->SetCells(ColunaInferior, j, "");
    StrGVirtual->SetCells(ColunaSuperior, j, "");
  }
}

// The options are set anew at each selection, so editing is on in columns 0 and 4 and goes off
// again in the three between, whose texts must not be typed over.
void TFormVirtual::StrGVirtualSelectCell(forms::Object*, int ACol, int, bool&) {
  StrGVirtual->SetOptions(OpcoesDaSelecao | (ColunaDeLimite(ACol) ? forms::goEditing : 0));
}

// One mask serves the whole grid, because only the limit columns can be edited.
void TFormVirtual::StrGVirtualGetEditMask(forms::Object*, int, int, std::string& Value) {
  Value = MascaraLimite;
}

void TFormVirtual::BitBtnOkClick(forms::Object*) {
  // Nothing closes or changes when the problem's counts are beyond the limits.
  VerificaContagensDoProblema(P);
  const int v = ContagensDoProblema(P).Total();
  Close();
  P.FormAvanz->Close();

  // Only the kind entered last is in force.
  P.NumRestricoes = 0;
  // Clears the entries of the current variables only; those above v keep their values, and the
  // count below does not include them.
  for (int j = 1; j <= v; ++j) P.LimVirtuais[j] = model::TLimVirtual{};
  P.NumRestrVirtuais = 0;
  for (int j = 1; j <= v; ++j) {
    const double lower = LimiteDaCelula(StrGVirtual->Cells(ColunaInferior, j));
    const double upper = LimiteDaCelula(StrGVirtual->Cells(ColunaSuperior, j));
    P.LimVirtuais[j] = model::TLimVirtual{lower, upper};
    // The pair is tested only when both limits are given. 30% and 20% are rejected, as are 30% and
    // 30%; a lower limit of 30% with a blank upper one is accepted.
    if (lower != 0.0 && upper != 0.0 && lower >= upper) {
      // Stored as typed, but not counted: the run writes no row for it.
      P.Application.ShowMessage(MsgRestricaoInconsistente(j));
      continue;
    }
    // Each limit given counts as one row: 10% and 40% add 2, 40% alone adds 1, and two blanks add
    // 0.
    P.NumRestrVirtuais += (lower != 0.0 ? 1 : 0) + (upper != 0.0 ? 1 : 0);
  }
}

// The options window is still open below, so its restriction type goes back to the first item.
// Restrictions already in force stay, as nothing here touches their counts.
void TFormVirtual::BitBtnCancClick(forms::Object*) {
  Close();
  P.FormAvanz->RGTipoRest->SetItemIndex(0);
}

}  // namespace korv
