// Unit Principal: the main window Form_Inicial. Its menu leads to every other
// window, and the menu items' Enabled and Checked states show the program's
// state: the data window, the results window and the advanced options switch
// them through the members below (P.Form_Inicial->FPadrao, ...).
#pragma once

#include "platform/forms/file_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/tool_bar.h"

namespace korv {

struct Programa;

class TForm_Inicial : public forms::Form {
 public:
  TForm_Inicial(forms::Application& app, Programa& p);

  forms::ToolBar* BarFerram;
  forms::StatusBar* StatusBar;
  forms::OpenDialog* OpenDialog;  // "Abrir"; its FileName is the data file chosen last
  forms::MainMenu* MenuPrinc;

  // "&Arquivo"
  forms::MenuItem* Arquivo1;
  forms::MenuItem* Novo1;
  forms::MenuItem* NovoMulticriterio1;
  forms::MenuItem* Abrir2;
  forms::MenuItem* Salvar1;
  forms::MenuItem* SalvarComo1;
  forms::MenuItem* N3;
  forms::MenuItem* Importar1;
  forms::MenuItem* Exportar1;
  forms::MenuItem* N1;
  forms::MenuItem* Sair1;
  // "&Editar"
  forms::MenuItem* Editar1;
  forms::MenuItem* Copiar;
  forms::MenuItem* Colar1;
  forms::MenuItem* N4;
  forms::MenuItem* Editor;
  // "&DEA"
  forms::MenuItem* Opes1;
  forms::MenuItem* Modelo;
  forms::MenuItem* CCRCRS1;
  forms::MenuItem* BCCVRS1;
  forms::MenuItem* Orientacao;
  forms::MenuItem* Input1;
  forms::MenuItem* Output1;
  forms::MenuItem* N5;
  forms::MenuItem* FPadrao;
  forms::MenuItem* FInvert;
  forms::MenuItem* N2;
  forms::MenuItem* Avancado1;
  forms::MenuItem* Nenhum1;
  forms::MenuItem* RestPesos;
  forms::MenuItem* AvCruzada;
  // "&Multicriterio"
  forms::MenuItem* Multicriterio1;
  forms::MenuItem* AHP1;
  forms::MenuItem* Otimista1;
  forms::MenuItem* Pesimista1;
  forms::MenuItem* Avaliaomdia1;
  forms::MenuItem* Borda1;
  // "&Informações"
  forms::MenuItem* Sobre1;
  forms::MenuItem* FAQ1;
  forms::MenuItem* DEA2;
  forms::MenuItem* Intro1;
  forms::MenuItem* CCR1;
  forms::MenuItem* BCC1;
  forms::MenuItem* Sobre2;

  void FormCreate(forms::Object* Sender);
  void FormShow(forms::Object* Sender);
  void Grade1Click(forms::Object* Sender);
  void NovoMulticriterio1Click(forms::Object* Sender);
  void Borda1Click(forms::Object* Sender);
  void EditorClick(forms::Object* Sender);
  void FAQ1Click(forms::Object* Sender);
  void Sobre2Click(forms::Object* Sender);
  void Sair1Click(forms::Object* Sender);
  void CCRCRS1Click(forms::Object* Sender);
  void BCCVRS1Click(forms::Object* Sender);
  void Input1Click(forms::Object* Sender);
  void Output1Click(forms::Object* Sender);
  void Nenhum1Click(forms::Object* Sender);
  void RestPesosClick(forms::Object* Sender);
  void AvCruzadaClick(forms::Object* Sender);

  // "Abrir" (the data-file reader, app/arquivo_dados.h) and the frontier views
  // of the results window.
  void Abrir1Click(forms::Object* Sender);
  void FPadraoClick(forms::Object* Sender);
  void FInvertClick(forms::Object* Sender);

 private:
  void CriaMenuArquivo();
  void CriaMenuEditar();
  void CriaMenuDEA();
  void CriaMenuMulticriterio();
  void CriaMenuInformacoes();
  // Hides the results, data and detail windows (steps shared by "Novo &DEA"
  // and "Novo &Multicriterio").
  void FechaJanelasDoProblema();

  Programa& P;
};

}  // namespace korv
