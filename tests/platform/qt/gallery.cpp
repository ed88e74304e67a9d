/*
 * Builds one form by hand, control by control, and reduces its state to a single string. The
 * constructor creates the controls, gives them bounds and starting values, and hooks up lambdas
 * that append short lines to Log. State() then reads the same controls back, so a run of user
 * actions leaves two things to compare: the order of events in Log and the end result in State().
 * The handlers and State() go through the member pointers, which hold nothing until the
 * constructor has assigned them.
 */
#include "tests/platform/qt/gallery.h"

#include <sstream>

namespace korv::qt::testing {
namespace {

// The 64 by 48 size is what the image control must grow to, and the tests check it. Drawing order
// matters: the white text goes on last, over the navy and the yellow.
forms::Bitmap Picture() {
  forms::Bitmap b(64, 48, forms::clWhite);
  b.FillRect({4, 4, 60, 44}, forms::clNavy);
  b.FillEllipse({16, 10, 48, 38}, forms::clYellow);
  b.TextOut(6, 30, "DEA", forms::FontSpec{"Arial", 11, forms::clWhite, true});
  return b;
}

// The background is the button face colour, so that only the green square stands out on a button.
forms::Bitmap Glyph() {
  forms::Bitmap b(16, 16, forms::clBtnFace);
  b.FillRect({3, 3, 13, 13}, forms::clGreen);
  return b;
}

}  // namespace

Galeria::Galeria(forms::Application& app) : Form(app) {
  Name = "Galeria";
  SetCaption("Galeria de controles");
  // These are outer bounds. The tests expect the window itself to be smaller by kFrameWidth and
  // kFrameHeight.
  SetBounds(20, 30, 656, 520);
  Color = forms::clCream;
  FormStyle = forms::fsStayOnTop;
  Font.Name = "Verdana";
  Font.Height = 11;
  ShowHint = true;

  Menu1 = new forms::MainMenu(this);
  Arquivo = Menu1->Add("&Arquivo", "Arquivo");
  Novo = Arquivo->Add("Novo &DEA", "Novo");
  Novo->OnClick = [this](Object*) { Log.push_back("Novo"); };
  Arquivo->Add("-");
  Modelo = Arquivo->Add("Modelo", "Modelo");
  CCR = Modelo->Add("CCR (CRS)", "CCR");
  BCC = Modelo->Add("BCC (VRS)", "BCC");
  // The shared group makes the two items exclusive: checking BCC unchecks CCR. The handler
  // captures item by value, because the loop variable is gone by the time a click comes.
  for (forms::MenuItem* item : {CCR, BCC}) {
    item->RadioItem = true;
    item->GroupIndex = 1;
    item->AutoCheck = true;
    item->OnClick = [this, item](Object*) { Log.push_back("menu " + item->Caption()); };
  }
  CCR->SetChecked(true);
  Desligado = Menu1->Add("&Desligado", "Desligado");
  Desligado->SetEnabled(false);
  // Only the heading is disabled, not this item. Its handler writes a line so that a click that
  // gets through shows in the log.
  Escondido = Desligado->Add("Sob o desligado", "Escondido");
  Escondido->OnClick = [this](Object*) { Log.push_back("under a disabled heading"); };

  Barra = new forms::ToolBar(this);
  Barra->SetCaption("Barra de Ferramentas");
  Barra->Color = forms::clActiveBorder;
  Status = new forms::StatusBar(this);
  Status->AddPanel(70, forms::taCenter);
  Status->AddPanel(50);
  Status->SetPanelText(0, "pronto");

  Grade = new forms::StringGrid(this);
  Grade->Name = "Grade";
  Grade->SetBounds(8, 40, 330, 130);
  // Row 0 and column 0 hold the headings, which leaves a 3 by 3 block of data cells, the part
  // State() prints.
  Grade->SetColCount(4);
  Grade->SetRowCount(4);
  Grade->DefaultColWidth = 75;
  Grade->FixedColor = forms::clMoneyGreen;
  Grade->Font.Color = forms::clNavy;
  Grade->Font.Height = 12;
  // The new options are added to those already set, so the grid's defaults stay on.
  Grade->SetOptions(Grade->Options() | forms::goEditing | forms::goTabs | forms::goColSizing);
  Grade->SetCells(0, 0, "   DMUs");
  Grade->SetCells(1, 0, "  Input_1 ");
  Grade->SetCells(2, 0, "  Input_2 ");
  Grade->SetCells(3, 0, "  Output_1 ");
  for (int r = 1; r < 4; ++r) Grade->SetCells(0, r, "  DMU_" + std::to_string(r) + " ");
  Grade->SetCells(1, 1, "10");
  // The key comes by reference, and setting it to 0 discards it. Other keys pass unchanged and
  // leave no line in the log.
  Grade->OnKeyPress = [this](Object*, char& key) {
    if (key == 'x') {
      Log.push_back("key x discarded");
      key = 0;
    }
  };
  // The line is logged before the decision, so a refused cell appears too: a move to 3,3 logs
  // "select 3,3" and is then refused, while 3,2 is logged and accepted.
  Grade->OnSelectCell = [this](Object*, int col, int row, bool& canSelect) {
    Log.push_back("select " + std::to_string(col) + "," + std::to_string(row));
    canSelect = !(col == 3 && row == 3);  // one cell refuses
  };
  // The literal holds one backslash, so the mask is 99\%: two optional digits and a literal
  // percent sign. For other columns the mask stays as it came in.
  Grade->OnGetEditMask = [](Object*, int col, int, std::string& mask) {
    if (col == 3) mask = "99\\%";
  };

  Combo = new forms::ComboBox(this);
  Combo->Name = "Combo";
  Combo->Style = forms::csDropDownList;
  Combo->SetBounds(352, 40, 145, 21);
  for (const char* item : {"CCR (CRS)", "BCC (VRS)", "Seleção de Variáveis"})
    Combo->Items.Add(item);
  // The starting index is set before OnClick is assigned, so it cannot log a line through that
  // handler. The radio group and the edit keep the same order.
  Combo->SetItemIndex(0);
  Combo->OnClick = [this](Object*) {
    Log.push_back("combo " + std::to_string(Combo->ItemIndex()));
  };

  Radio = new forms::RadioGroup(this);
  Radio->Name = "Radio";
  Radio->SetCaption("Tipo");
  Radio->SetBounds(352, 70, 180, 70);
  Radio->Items.Add("Região de Segurança");
  Radio->Items.Add("Virtuais");
  Radio->SetItemIndex(0);
  Radio->OnClick = [this](Object*) {
    Log.push_back("radio " + std::to_string(Radio->ItemIndex()));
  };

  Mascara = new forms::MaskEdit(this);
  Mascara->Name = "Mascara";
  // Three digit positions, with a space as the blank in the last field, so an empty field shows as
  // three spaces.
  Mascara->SetEditMask("999;1; ");
  Mascara->SetBounds(352, 150, 60, 21);
  Mascara->Hint = "Digite número total de DMUs";

  Texto = new forms::Edit(this);
  Texto->Name = "Texto";
  Texto->SetBounds(420, 150, 120, 21);
  Texto->SetText("CCR");
  Texto->OnChange = [this](Object*) { Log.push_back("edit " + Texto->Text()); };

  Notas = new forms::Memo(this);
  Notas->Name = "Notas";
  Notas->SetBounds(8, 180, 200, 70);
  Notas->Lines.Add("Primeira linha");
  Notas->Lines.Add("Segunda linha");

  Rotulo = new forms::Label(this);
  Rotulo->Name = "Rotulo";
  Rotulo->SetCaption("Modelo");
  Rotulo->SetBounds(220, 180, 80, 16);
  Rotulo->Font.Height = 13;
  Rotulo->Font.Bold = true;
  Rotulo->Font.Color = forms::clNavy;
  Rotulo->OnClick = [this](Object*) { Log.push_back("label"); };

  Estatico = new forms::StaticText(this);
  Estatico->Name = "Estatico";
  Estatico->SetCaption("Matriz de Dados");
  Estatico->AutoSize = false;
  Estatico->Alignment = forms::taCenter;
  Estatico->BorderStyle = forms::sbsSunken;
  Estatico->SetBounds(220, 205, 130, 20);

  Grupo = new forms::GroupBox(this);
  Grupo->Name = "Grupo";
  Grupo->SetCaption("Escolha do Decisor");
  Grupo->SetBounds(360, 180, 180, 70);
  // Created with the group box as its parent, so its bounds count from the group box and not from
  // the form.
  NoGrupo = new forms::Label(Grupo);
  NoGrupo->SetCaption("dentro do grupo");
  NoGrupo->SetBounds(10, 24, 120, 16);

  Painel = new forms::Panel(this);
  Painel->Name = "Painel";
  Painel->SetCaption("Painel");
  Painel->SetBounds(8, 260, 120, 60);
  Painel->BevelOuter = forms::bvRaised;
  Painel->BevelInner = forms::bvLowered;
  Painel->BorderWidth = 3;

  Figura = new forms::Image(this);
  Figura->Name = "Figura";
  Figura->AutoSize = true;
  // The 10 by 10 size is only a start: with AutoSize on, the picture set next makes it 64 by 48.
  Figura->SetBounds(140, 260, 10, 10);
  Figura->SetPicture(Picture());

  Calcular = new forms::BitBtn(this);
  Calcular->Name = "Calcular";
  Calcular->SetCaption("&Calcular");
  Calcular->Default = true;
  Calcular->Hint = "Calcula as eficiências";
  Calcular->Glyph = Glyph();
  Calcular->SetBounds(220, 260, 100, 28);
  Calcular->OnClick = [this](Object*) { Log.push_back("Calcular"); };

  Cancelar = new forms::BitBtn(this);
  Cancelar->Name = "Cancelar";
  // The mnemonic is the final r, which leaves Alt+C to Calcular.
  Cancelar->SetCaption("Cancela&r");
  Cancelar->Cancel = true;
  Cancelar->SetBounds(330, 260, 100, 28);
  Cancelar->OnClick = [this](Object*) { Log.push_back("Cancelar"); };

  Desabilitado = new forms::BitBtn(this);
  Desabilitado->Name = "Desabilitado";
  Desabilitado->SetCaption("Fronteira padrão");
  Desabilitado->SetEnabled(false);
  Desabilitado->SetBounds(440, 260, 110, 28);
  // This line in the log means that a click reached a disabled button.
  Desabilitado->OnClick = [this](Object*) { Log.push_back("disabled button clicked"); };

  Invisivel = new forms::BitBtn(this);
  Invisivel->Name = "Invisivel";
  Invisivel->SetCaption("DEA ");
  Invisivel->SetVisible(false);
  Invisivel->SetBounds(440, 300, 100, 28);

  Relogio = new forms::Timer(this);
  Relogio->SetEnabled(false);
  Abrir = new forms::OpenDialog(this);
  Abrir->Filter = "Arquivos de texto|*.txt";
  Salvar = new forms::SaveDialog(this);
  Salvar->Filter = "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*";
}

// A new gallery starts with "cells |10,, |,, |,,": each row opens with a bar, commas part its
// cells, and the heading row and column are skipped.
std::string Galeria::State() const {
  std::ostringstream out;
  out << "cells";
  for (int r = 1; r < Grade->RowCount(); ++r) {
    for (int c = 1; c < Grade->ColCount(); ++c) out << (c == 1 ? " |" : ",") << Grade->Cells(c, r);
  }
  // The memo must hold at least one line, since its last one is read by index. Both menu marks are
  // written independently, so two checked items would show as "CCRBCC". The focus is given by
  // Name, so a control without one prints as nothing.
  out << " current " << Grade->Col() << "," << Grade->Row()
      << (Grade->EditorMode() ? " editing" : "") << " combo " << Combo->ItemIndex() << " radio "
      << Radio->ItemIndex() << " mask [" << Mascara->Text() << "] edit [" << Texto->Text()
      << "] memo [" << Notas->Lines[Notas->Lines.Count() - 1] << "] menu "
      << (CCR->Checked() ? "CCR" : "") << (BCC->Checked() ? "BCC" : "") << " focus "
      << (ActiveControl() ? ActiveControl()->Name : "none");
  return out.str();
}

}  // namespace korv::qt::testing
