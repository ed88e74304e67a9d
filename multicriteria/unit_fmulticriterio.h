// Unit UnitFMulticriterio: the matrix window Frm_Matriz_Multicriterio of the
// multicriteria ranking, and its calculation. The user types an integer
// evaluation of every alternative (rows) on every criterion (columns);
// "&Calcular" replaces them by their reverse Borda scores and lists each
// alternative's total in the results window fmResultBorda.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

inline constexpr int MaxAlternativas = 20;
inline constexpr int MaxCriterios = 20;

// Evaluations or scores, [alternative][criterion], both counted from 1.
using TMatBorda = std::array<std::array<std::int32_t, MaxCriterios + 1>, MaxAlternativas + 1>;

// The heading of alternative i's row, in the matrix and in the results grid.
std::string NomeAlternativa(int i);

// Throws rtl::Exception with the limit's message when a matrix of nAlt
// alternatives and nCrit criteria does not fit a TMatBorda.
void VerificaDimensoes(int nAlt, int nCrit);

// Reverse Borda scores: on every criterion an alternative scores one point for
// each alternative whose value is strictly smaller, so ties take the lower
// place. Only the entries of alternatives 1..nAlt and criteria 1..nCrit are
// defined.
TMatBorda CalculaBorda(const TMatBorda& M, int nAlt, int nCrit);

class TFrm_Matriz_Multicriterio : public forms::Form {
 public:
  TFrm_Matriz_Multicriterio(forms::Application& app, Programa& p);

  forms::StringGrid* SG_Multicriterio;
  forms::BitBtn* Btn_Calcular;
  forms::BitBtn* Btn_cancelar;  // "Cancela&r"
  forms::Label* Lb_Modelo;
  forms::ComboBox* CB_Modelo;  // shows "Borda"; nothing reads it
  forms::BitBtn* btDea;

  void SG_MulticriterioKeyPress(forms::Object* Sender, char& Key);
  void Btn_CalcularClick(forms::Object* Sender);
  void Btn_cancelarClick(forms::Object* Sender);
  void btDeaClick(forms::Object* Sender);

  // Fills the results window from the scores in SG_Multicriterio and shows it.
  void MostraBorda();

 private:
  void CriaGrade();
  void CriaBotoes();
  forms::BitBtn* Botao(const char* nome, const char* texto, int left, int tabOrder);

  Programa& P;
};

}  // namespace korv
