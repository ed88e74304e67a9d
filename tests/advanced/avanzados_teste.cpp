#include "tests/advanced/avanzados_teste.h"

#include "advanced/avanzados.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"

namespace korv::teste {

JanelasAvancadas::JanelasAvancadas() : formatoAnterior_(rtl::CurrentFormat()) {
  rtl::SetFormat(rtl::FormatSettings{",", "."});
  programa_ = IniciaPrograma(app_, 0);
  app_.ProcessMessages();
}

JanelasAvancadas::~JanelasAvancadas() {
  programa_.reset();
  rtl::SetFormat(formatoAnterior_);
}

std::vector<std::string> JanelasAvancadas::Mensagens() const {
  std::vector<std::string> textos;
  for (const auto& m : app_.Headless().Messages()) textos.push_back(m.Text);
  return textos;
}

void JanelasAvancadas::Digita(forms::Edit& campo, const std::string& texto) {
  ASSERT_TRUE(campo.UserClick());
  campo.SelectAll();
  if (texto.empty()) {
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
  for (size_t k = 0; k < valores.size(); ++k) {
    for (size_t c = 0; c < valores[k].size(); ++c) {
      ASSERT_TRUE(P().Dados->StgDados->UserEditCell(static_cast<int>(c) + 1,
                                                    static_cast<int>(k) + 1, valores[k][c]));
    }
  }
}

void JanelasAvancadas::EscolheRestricaoAosPesos() {
  ASSERT_TRUE(P().Dados->CBoxAvanc->UserSelect(1));
  ASSERT_TRUE(P().FormAvanz->Visible());
}

void JanelasAvancadas::OkComContagem(const std::string& contagem) {
  Digita(*P().FormAvanz->MskNRest, contagem);
  ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
}

}  // namespace korv::teste
