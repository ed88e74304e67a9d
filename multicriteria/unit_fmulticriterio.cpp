/*
 * Turns the integers typed into the matrix grid into counts of strict wins per column and passes
 * their row sums to the results window. The calculate button copies the whole grid into a local
 * matrix, CalculaBorda scores that copy, the scores overwrite the typed cells, and MostraBorda
 * reads them back from the grid to add them up. The grid is thus the state the two steps share,
 * and MostraBorda expects scores to be standing in it. Row 0 and column 0 are headings, so each
 * count is one less than the grid's.
 */
#include "multicriteria/unit_fmulticriterio.h"

#include <functional>

#include "app/unit_dea.h"
#include "multicriteria/unit_multicriterio.h"
#include "multicriteria/unit_result_mult.h"
#include "platform/rtl/checked_math.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/errors.h"
#include "program/programa.h"
#include "ui/campos.h"
#include "ui/glifos.h"

namespace korv {

std::string NomeAlternativa(int i) { return "Alternativa_" + rtl::IntToStr(i); }

// Zero passes, and the loops over the matrix then do nothing. Entry 0 of each dimension is spare,
// so 20 is still a valid index.
void VerificaDimensoes(int nAlt, int nCrit) {
  if (nAlt < 0 || nAlt > MaxAlternativas) throw rtl::Exception(MsgMaxAlternativas);
  if (nCrit < 0 || nCrit > MaxCriterios) throw rtl::Exception(MsgMaxCriterios);
}

// For a column holding 5, 3, 5, 1 the scores are 2, 1, 2, 0: both fives beat 3 and 1 but not each
// other.
TMatBorda CalculaBorda(const TMatBorda& M, int nAlt, int nCrit) {
  VerificaDimensoes(nAlt, nCrit);
  TMatBorda S{};
  for (int j = 1; j <= nCrit; ++j) {
    for (int i = 1; i <= nAlt; ++i) {
      for (int k = 1; k <= nAlt; ++k) {
        // The strict comparison also covers k == i, since no value is below itself; a score
        // therefore lies between 0 and nAlt - 1.
        if (M[k][j] < M[i][j]) ++S[i][j];
      }
    }
  }
  return S;
}

TFrm_Matriz_Multicriterio::TFrm_Matriz_Multicriterio(forms::Application& app, Programa& p)
    : Form(app), P(p) {
  Name = "Frm_Matriz_Multicriterio";
  SetCaption("Multicritério");
  SetBounds(160, 120, 660, 440);
  Color = forms::clCream;
  CriaGrade();
  CriaBotoes();
}

void TFrm_Matriz_Multicriterio::CriaGrade() {
  // No row or column count is set here; TForm_Multi::PreparaMatriz sizes the grid and writes its
  // headings.
  SG_Multicriterio = new forms::StringGrid(this);
  SG_Multicriterio->Name = "SG_Multicriterio";
  SG_Multicriterio->SetBounds(8, 8, 490, 344);
  SG_Multicriterio->DefaultColWidth = 90;
  SG_Multicriterio->FixedColor = forms::clMoneyGreen;
  SG_Multicriterio->Font.Color = forms::clNavy;
  SG_Multicriterio->SetOptions(forms::kDefaultGridOptions | forms::goEditing);
  SG_Multicriterio->TabOrder = 0;
  SG_Multicriterio->OnKeyPress =
      std::bind_front(&TFrm_Matriz_Multicriterio::SG_MulticriterioKeyPress, this);

  Lb_Modelo = new forms::Label(this);
  Lb_Modelo->Name = "Lb_Modelo";
  Lb_Modelo->SetCaption("Modelo");
  Lb_Modelo->SetBounds(512, 12, 120, 18);

  CB_Modelo = new forms::ComboBox(this);
  CB_Modelo->Name = "CB_Modelo";
  CB_Modelo->SetText("Borda");
  CB_Modelo->SetBounds(512, 32, 130, 24);
  CB_Modelo->TabOrder = 3;
}

// The buttons share one row and size, so only the left edge and the tab position vary.
forms::BitBtn* TFrm_Matriz_Multicriterio::Botao(const char* nome, const char* texto, int left,
                                                int tabOrder) {
  auto* b = new forms::BitBtn(this);
  b->Name = nome;
  b->SetCaption(texto);
  b->SetBounds(left, 364, 110, 32);
  b->TabOrder = tabOrder;
  return b;
}

void TFrm_Matriz_Multicriterio::CriaBotoes() {
  Btn_Calcular = Botao("Btn_Calcular", "&Calcular", 8, 1);
  Btn_Calcular->Glyph = DesenhaGlifo(Glifo::Calcular);
  Btn_Calcular->OnClick = std::bind_front(&TFrm_Matriz_Multicriterio::Btn_CalcularClick, this);

  Btn_cancelar = Botao("Btn_cancelar", "Cancela&r", 130, 2);
  Btn_cancelar->Glyph = DesenhaGlifo(Glifo::Cancela);
  Btn_cancelar->OnClick = std::bind_front(&TFrm_Matriz_Multicriterio::Btn_cancelarClick, this);

  btDea = Botao("btDea", "DEA", 252, 4);
  btDea->OnClick = std::bind_front(&TFrm_Matriz_Multicriterio::btDeaClick, this);
}

// Enter moves right and wraps to column 1 of the next row; in the last cell it
// goes back to cell 1,1 unless the matrix has a single row or column. A grid
// without data cells (no alternatives or no criteria) has nowhere to move. The
// key then goes on to the grid.
void TFrm_Matriz_Multicriterio::SG_MulticriterioKeyPress(forms::Object*, char& Key) {
  if (Key != forms::keys::Enter) return;
  forms::StringGrid& grade = *SG_Multicriterio;
  const int C = grade.ColCount();
  const int R = grade.RowCount();
  if (C < 2 || R < 2) return;
  const int col = grade.Col();
  const int row = grade.Row();
  // With C = 3 and R = 4, Enter goes from column 2 of row 1 to column 1 of row 2, and from column
  // 2 of row 3 back to cell 1,1. With C = 2 it simply moves down and stays in the last row.
  if (col == C - 1 && row != R - 1) {
    grade.MoveTo(1, row + 1);
  } else if (col != C - 1) {
    grade.MoveTo(col + 1, row);
  } else if (C != 2 && R != 2) {
    grade.MoveTo(1, 1);
  }
}

// Every cell is read before anything changes: a cell that is not an integer
// stops the calculation with the grid as typed.
void TFrm_Matriz_Multicriterio::Btn_CalcularClick(forms::Object*) {
  forms::StringGrid& grade = *SG_Multicriterio;
  const int nAlt = grade.RowCount() - 1;
  const int nCrit = grade.ColCount() - 1;
  // This must come before the reading loop, because M has a fixed size and the grid does not.
  VerificaDimensoes(nAlt, nCrit);

  TMatBorda M{};
  for (int i = 1; i <= nAlt; ++i) {
    // Cells takes the column first while M takes the alternative first, hence the swapped indices.
    for (int j = 1; j <= nCrit; ++j) M[i][j] = rtl::StrToInt(rtl::Trim(grade.Cells(j, i)));
  }
  const TMatBorda S = CalculaBorda(M, nAlt, nCrit);
  // Pressing the button again yields the same scores, because the counts keep the order and the
  // ties of the values they replace.
  for (int i = 1; i <= nAlt; ++i) {
    for (int j = 1; j <= nCrit; ++j) grade.SetCells(j, i, rtl::IntToStr(S[i][j]));
  }
  MostraBorda();
}

void TFrm_Matriz_Multicriterio::Btn_cancelarClick(forms::Object*) { Close(); }

void TFrm_Matriz_Multicriterio::btDeaClick(forms::Object*) {
  P.Apres->Show();
  Close();
}

void TFrm_Matriz_Multicriterio::MostraBorda() {
  const forms::StringGrid& grade = *SG_Multicriterio;
  forms::StringGrid& resultado = *P.fmResultBorda->sgResult;
  const int R = grade.RowCount();
  const int nAlt = R - 1;
  const int nCrit = grade.ColCount() - 1;
  // MostraBorda is public and can run without the button's check, and total has room for
  // MaxAlternativas rows only.
  VerificaDimensoes(nAlt, nCrit);

  std::array<int, MaxAlternativas + 1> total{};
  resultado.SetRowCount(R);
  resultado.SetColText(1, "TOTAL");
  for (int i = 1; i <= nAlt; ++i) resultado.SetRowText(i, NomeAlternativa(i));
  for (int i = 1; i <= nAlt; ++i) {
    for (int j = 1; j <= nCrit; ++j) {
      // After a calculation a total is at most 20 * 19 = 380, but a direct call adds whatever
      // integers the cells hold, so the sum is checked.
      total[i] = rtl::CheckedAdd(total[i], rtl::StrToInt(grade.Cells(j, i)));
    }
  }
  // Totals are written only once every cell has been converted and added; an error before this
  // leaves the window unshown, though its row count and names are already set.
  for (int i = 1; i <= nAlt; ++i) resultado.SetCells(1, i, rtl::IntToStr(total[i]));
  P.fmResultBorda->Show();
}

}  // namespace korv
