/*
 * Drives the program's windows by simulated clicks and typing, to bring a test to a filled data
 * grid with the options window open. NovoProblema comes first because it shows the data window in
 * which EscolheRestricaoAosPesos makes its choice. OkComContagem then needs the options window
 * which that choice opens.
 */
#include "tests/advanced/avanzados_teste.h"

#include "advanced/avanzados.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"

namespace korv::teste {

JanelasAvancadas::JanelasAvancadas() : ProgramaEmTeste(kVirgulaDecimal) { App().ProcessMessages(); }

void JanelasAvancadas::Digita(forms::Edit& campo, const std::string& texto) {
  ASSERT_TRUE(campo.UserClick());
  campo.SelectAll();
  if (texto.empty()) {
    // Typing nothing would leave the selected text in place, so a key has to delete it.
    campo.UserPressKey(forms::keys::Backspace);
  } else {
    campo.UserTypeText(texto);
  }
}

void JanelasAvancadas::NovoProblema(int dmus, int inputs, int outputs, const Valores& valores) {
  ASSERT_TRUE(P().Form_Inicial->Novo1->UserChoose());
  TApres& dialogo = *P().Apres;
  Digita(*dialogo.MskDMU, std::to_string(dmus));
  Digita(*dialogo.MskInp, std::to_string(inputs));
  Digita(*dialogo.MskOut, std::to_string(outputs));
  ASSERT_TRUE(dialogo.BbtnOK1->UserClick());
  ASSERT_TRUE(P().Dados->Visible());
  DigitaValores(valores);
}

void JanelasAvancadas::EscolheRestricaoAosPesos() {
  EscolheAvancado(1);
  // A fatal failure inside EscolheAvancado returns only from that call, so it must be checked
  // before going on.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(P().FormAvanz->Visible());
}

void JanelasAvancadas::OkComContagem(const std::string& contagem) {
  Digita(*P().FormAvanz->MskNRest, contagem);
  ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
}

}  // namespace korv::teste
