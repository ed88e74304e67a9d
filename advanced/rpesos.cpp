#include "advanced/rpesos.h"

#include <algorithm>
#include <functional>

#include "advanced/avanzados.h"
#include "app/unit_dados.h"
#include "engine/limites.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/format_settings.h"
#include "program/programa.h"

namespace korv {

namespace {

// Options the grid keeps whenever the user moves to a cell; editing comes on
// or off with the cell.
constexpr forms::GridOptions OpcoesDaSelecao =
    forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine | forms::goHorzLine |
    forms::goRangeSelect | forms::goColSizing | forms::goTabs;

// Characters a coefficient may be typed with: digits, signs, the decimal
// comma, and the control keys the cell editor needs.
bool TeclaDeCoeficiente(char key) {
  if (key >= '0' && key <= '9') return true;
  switch (key) {
    case '+':
    case ',':
    case '-':
    case 8:  // Backspace
    case 9:  // Tab
    case 11:
    case 13:  // Enter
    case 24:
    case 27:  // Escape
    case 127: return true;
    default: return false;
  }
}

// Minus a coefficient, with no negative zero for an empty cell.
double Negado(double valor) { return valor == 0.0 ? 0.0 : -valor; }

void VerificaContagens(const Programa& p) {
  VerificaContagensDoProblema(p);
  if (p.NumRestricoes > model::MaxRestricoes) throw engine::ELimiteDEA(engine::MsgMaxRestricoes);
}

}  // namespace

double CoeficienteDigitado(const std::string& texto) {
  // The key filter lets the comma through as the only decimal mark; in a
  // locale with another decimal separator the comma stands for it, so that a
  // typed fraction does not silently read as 0.
  std::string numero = rtl::Trim(texto);
  const std::string& separador = rtl::CurrentFormat().DecimalSeparator;
  if (separador != ",") {
    for (auto pos = numero.find(','); pos != std::string::npos;
         pos = numero.find(',', pos + separador.size())) {
      numero.replace(pos, 1, separador);
    }
  }
  double valor = 0.0;
  return rtl::TryStrToFloat(numero, valor) ? valor : 0.0;
}

TFormRPesos::TFormRPesos(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormRPesos";
  SetCaption("Restrições aos pesos");
  FormStyle = forms::fsStayOnTop;
  Color = forms::clCream;
  // Below the main menu bar, which a window at the corner would cover.
  Left = 160;
  Top = 130;
  ClientWidth = 640;
  ClientHeight = 300;

  StGRPesos = new forms::StringGrid(this);
  StGRPesos->Name = "StGRPesos";
  StGRPesos->SetBounds(8, 8, 624, 236);
  StGRPesos->DefaultColWidth = 104;
  StGRPesos->SetOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine |
                        forms::goHorzLine | forms::goColSizing | forms::goEditing | forms::goTabs);

  BitBtnCalc = new forms::BitBtn(this);
  BitBtnCalc->Name = "BitBtnCalc";
  BitBtnCalc->SetCaption("&Ok ");
  BitBtnCalc->SetBounds(200, 256, 100, 32);

  BitBtnCancel = new forms::BitBtn(this);
  BitBtnCancel->Name = "BitBtnCancel";
  BitBtnCancel->SetCaption("Cancela&r");
  BitBtnCancel->SetBounds(340, 256, 100, 32);

  OnShow = std::bind_front(&TFormRPesos::FormShow, this);
  StGRPesos->OnSelectCell = std::bind_front(&TFormRPesos::StGRPesosSelectCell, this);
  StGRPesos->OnKeyPress = std::bind_front(&TFormRPesos::StGRPesosKeyPress, this);
  BitBtnCalc->OnClick = std::bind_front(&TFormRPesos::BitBtnCalcClick, this);
  BitBtnCancel->OnClick = std::bind_front(&TFormRPesos::BitBtnCancelClick, this);
}

int TFormRPesos::VariaveisDaGrade() const { return StGRPesos->ColCount() - 3; }

void TFormRPesos::FormShow(forms::Object*) {
  const int nr = std::max(P.NumRestricoes, 0);
  const int v = std::max(ContagensDoProblema(P).Total(), 0);
  StGRPesos->SetRowCount(nr + 1);
  StGRPesos->SetColCount(v + 3);
  // The row titles and the two sign columns hold a few characters: narrow, so
  // that up to four variables show without scrolling.
  constexpr int LarguraEstreita = 48;
  StGRPesos->SetColWidths(0, LarguraEstreita);
  for (int c = 1; c <= v; ++c) StGRPesos->SetColWidths(c, StGRPesos->DefaultColWidth);
  StGRPesos->SetColWidths(v + 1, LarguraEstreita);
  StGRPesos->SetColWidths(v + 2, LarguraEstreita);
  for (int c = 1; c <= v; ++c) {
    StGRPesos->SetCells(c, 0, " Peso " + P.Dados->NomeColuna(c));
  }
  // The coefficient cells keep what was typed in them before.
  for (int r = 1; r <= nr; ++r) {
    StGRPesos->SetCells(0, r, " R" + rtl::IntToStr(r) + ")");
    StGRPesos->SetCells(v + 1, r, " >= ");
    StGRPesos->SetCells(v + 2, r, " 0 ");
  }
}

void TFormRPesos::StGRPesosSelectCell(forms::Object*, int ACol, int, bool&) {
  const int v = VariaveisDaGrade();
  const bool textoFixo = ACol == v + 1 || ACol == v + 2;
  StGRPesos->SetOptions(OpcoesDaSelecao | (textoFixo ? 0 : forms::goEditing));
}

void TFormRPesos::StGRPesosKeyPress(forms::Object*, char& Key) {
  if (!TeclaDeCoeficiente(Key)) {
    Key = 0;
    return;
  }
  // Enter is left to the grid after the move, which closes or opens the editor.
  if (Key == forms::keys::Enter) MoveComEnter();
}

void TFormRPesos::MoveComEnter() {
  const int v = VariaveisDaGrade();
  const int ultimaLinha = StGRPesos->RowCount() - 1;
  if (ultimaLinha < 1) return;
  const int col = StGRPesos->Col();
  const int row = StGRPesos->Row();
  if (col < v || col == v + 1) {
    StGRPesos->MoveTo(col + 1, row);
    return;
  }
  // The last coefficient column and the " 0 " column both end the row, so
  // Enter never leaves the grid.
  if (row != ultimaLinha) {
    StGRPesos->MoveTo(1, row + 1);
    return;
  }
  if (ultimaLinha > 1) StGRPesos->MoveTo(1, 1);
  BitBtnCalc->SetFocus();
}

void TFormRPesos::BitBtnCalcClick(forms::Object*) {
  VerificaContagens(P);
  const int v = ContagensDoProblema(P).Total();
  for (int r = 1; r <= P.NumRestricoes; ++r) {
    auto& linha = P.MatRestr[r];
    for (int c = 1; c <= v; ++c) linha[c] = Negado(CoeficienteDigitado(StGRPesos->Cells(c, r)));
    // The free variable of BCC takes no part in a restriction.
    linha[v + 1] = 0.0;
    linha[v + 2] = 0.0;
  }
  Hide();
}

void TFormRPesos::BitBtnCancelClick(forms::Object*) {
  Close();
  P.FormAvanz->Show();
}

}  // namespace korv
