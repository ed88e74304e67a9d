// A form holding one control of every kind, with handlers that write what
// they see into a log. The same gallery runs on the headless back end and on
// the Qt back end, so one table of user actions can be run both ways.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::qt::testing {

class Galeria : public forms::Form {
 public:
  explicit Galeria(forms::Application& app);

  std::vector<std::string> Log;

  forms::MainMenu* Menu1;
  forms::MenuItem* Arquivo;
  forms::MenuItem* Novo;
  forms::MenuItem* Modelo;
  forms::MenuItem* CCR;
  forms::MenuItem* BCC;
  forms::MenuItem* Desligado;  // a disabled heading
  forms::MenuItem* Escondido;  // an item under it
  forms::ToolBar* Barra;
  forms::StatusBar* Status;
  forms::StringGrid* Grade;
  forms::ComboBox* Combo;
  forms::RadioGroup* Radio;
  forms::MaskEdit* Mascara;
  forms::Edit* Texto;
  forms::Memo* Notas;
  forms::Label* Rotulo;
  forms::StaticText* Estatico;
  forms::GroupBox* Grupo;
  forms::Label* NoGrupo;
  forms::Panel* Painel;
  forms::Image* Figura;
  forms::BitBtn* Calcular;  // the default button
  forms::BitBtn* Cancelar;  // the cancel button
  forms::BitBtn* Desabilitado;
  forms::BitBtn* Invisivel;
  forms::Timer* Relogio;
  forms::OpenDialog* Abrir;
  forms::SaveDialog* Salvar;

  // A one-line picture of the neutral state the actions change.
  std::string State() const;
};

}  // namespace korv::qt::testing
