// Unit UnitMulticriterio: the counts dialog Form_Multi of the multicriteria
// ranking. Its "&OK" reads the numbers of alternatives and criteria, lays out
// the matrix of the matrix window for them and shows that window.
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/mask_edit.h"

namespace korv {

struct Programa;

inline constexpr const char* MsgIndiqueAlternativas = "Indique número de Alternativas";
inline constexpr const char* MsgIndiqueCriterios = "Indique número de Critérios";
inline constexpr const char* MsgMaxAlternativas = "Número máximo de 20 alternativas";
inline constexpr const char* MsgMaxCriterios = "Número máximo de 20 critérios";

class TForm_Multi : public forms::Form {
 public:
  TForm_Multi(forms::Application& app, Programa& p);

  forms::BitBtn* Btn_OK;
  forms::BitBtn* Btn_Cancelar;
  forms::MaskEdit* ME_Alternativas;
  forms::MaskEdit* ME_criterio;
  forms::Label* Lb_Alternativa;
  forms::Label* Lb_Criterio;

  void Btn_OKClick(forms::Object* Sender);
  void Btn_CancelarClick(forms::Object* Sender);

 private:
  forms::MaskEdit* CriaCampo(const char* nome, int top, int tabOrder);
  forms::Label* CriaRotulo(const char* nome, const char* texto, int top);
  // The message that refuses the two counts as typed; nullptr when both are
  // good.
  const char* Recusa() const;
  void PreparaMatriz(int alternativas, int criterios);

  Programa& P;
};

}  // namespace korv
