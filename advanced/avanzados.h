// Unit Avanzados: the advanced-options window FormAvanz. It asks for the kind
// of weight restriction ("Região de Segurança" or "Virtuais"), the number of
// assurance-region rows and whether the data columns are scaled, then opens
// the entry window of the chosen kind (FormRPesos or FormVirtual).
#pragma once

#include <string>

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/radio_group.h"

namespace korv {

struct Programa;

// Messages of "&Ok" for a refused count.
inline constexpr const char* MsgIndiqueRestricoes = "Indique número de restrições";
inline constexpr const char* MsgMaximoRestricoes = "Número máximo de 20 restrições";

// The inputs and outputs of the problem the data grid shows. While the model of
// a variable selection stands in NumInputs and NumOutputs these are still the
// full problem's: restrictions and limits are entered for the next run, which
// works on the full problem.
struct VariaveisDoProblema {
  int Inputs = 0;
  int Outputs = 0;
  int Total() const { return Inputs + Outputs; }
};
VariaveisDoProblema ContagensDoProblema(const Programa& p);
// Throws engine::ELimiteDEA when NumDMU or those counts are beyond the limits,
// so that no entry reaches beyond the structures sized by them.
void VerificaContagensDoProblema(const Programa& p);

class TFormAvanz : public forms::Form {
 public:
  TFormAvanz(forms::Application& app, Programa& p);

  forms::RadioGroup* RGTipoRest;  // 0 "Região de Segurança", 1 "Virtuais"
  forms::MaskEdit* MskNRest;      // number of assurance-region rows
  forms::RadioGroup* RGrNorm;     // 0 "Não", 1 "Sim": scaling of the data columns
  forms::BitBtn* BitBtnCalc;      // "&Ok"
  forms::BitBtn* BitBtnCanc;      // "Cancela&r"
  forms::Label* LblNRest;

  void BitBtnCalcClick(forms::Object* Sender);
  void BitBtnCancClick(forms::Object* Sender);
  void RGTipoRestClick(forms::Object* Sender);
  void MskNRestKeyPress(forms::Object* Sender, char& Key);

  // The scaling of the data columns chosen now (RGrNorm on "Sim"): what every
  // run with weight restrictions and the results file work with.
  bool NormalizacaoEscolhida() const;

 private:
  void AbreRegiaoSeguranca(int contagem);
  void AbreVirtuais();

  Programa& P;
};

}  // namespace korv
