// A small program written against the layer the way the windows are: a counts
// dialog and a data window with a grid, choices, a menu, buttons, a picture,
// a status bar and a save dialog, driven only through user actions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

struct Programa;

// The main window: a menu whose radio items mirror the data window's choice.
class TPrincipal : public Form {
 public:
  TPrincipal(Application& app, Programa& p);
  MainMenu* MenuPrinc;
  MenuItem* Novo1;
  MenuItem* Modelo;
  MenuItem* CCRCRS1;
  MenuItem* BCCVRS1;
  ToolBar* BarFerram;
  StatusBar* Status;
};

// The counts dialog.
class TContagem : public Form {
 public:
  TContagem(Application& app, Programa& p);
  MaskEdit* MskDMU;
  MaskEdit* MskVar;
  BitBtn* BbtnOK1;
  StaticText* StxDMU;
};

// The data window.
class TDados : public Form {
 public:
  TDados(Application& app, Programa& p);
  StringGrid* StgDados;
  ComboBox* CBoxModelo;
  GroupBox* Grupo;
  RadioGroup* RGrNorm;
  Label* LblModelo;
  Panel* Painel;
  Image* Imagen;
  Memo* MemoLog;
  BitBtn* BBtnSalvar;
  BitBtn* BitBtnCancel;
  SaveDialog* SDialogDados;
};

struct Programa {
  explicit Programa(Application& a) : app(a) {
    app.SetTitle("KORVv3.0");
    principal = app.CreateForm<TPrincipal>(*this);
    contagem = app.CreateForm<TContagem>(*this);
    dados = app.CreateForm<TDados>(*this);
  }
  Application& app;
  TPrincipal* principal;
  TContagem* contagem;
  TDados* dados;
  int NumDMU = 0;
  int NumVar = 0;
  std::string salvo;
};

// A count as the dialogs read it: the text trimmed of blanks, 0 when empty or
// when blanks stand between the digits.
int Count(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return trimmed.find(' ') == std::string::npos ? std::stoi(trimmed) : 0;
}

TPrincipal::TPrincipal(Application& app, Programa& p) : Form(app) {
  SetCaption("Zebrin v3.0");
  Color = clGray;
  Font.Name = "Verdana";
  Font.Height = 11;
  WindowState = wsMaximized;
  SetVisible(true);
  BarFerram = new ToolBar(this);
  BarFerram->SetCaption("Barra de Ferramentas");
  BarFerram->Color = clActiveBorder;
  Status = new StatusBar(this);
  Status->AddPanel(70, taCenter);
  Status->AddPanel(50);
  MenuPrinc = new MainMenu(this);
  Novo1 = MenuPrinc->Add("&Arquivo")->Add("Novo &DEA", "Novo1");
  Novo1->OnClick = [&p](Object*) {
    p.contagem->MskDMU->SetText(" ");
    p.contagem->Show();
    p.dados->Close();
  };
  Modelo = MenuPrinc->Add("&DEA")->Add("Modelo");
  Modelo->SetEnabled(false);
  CCRCRS1 = Modelo->Add("CCR (CRS)");
  BCCVRS1 = Modelo->Add("BCC (VRS)");
  CCRCRS1->RadioItem = BCCVRS1->RadioItem = true;
  CCRCRS1->SetChecked(true);
  CCRCRS1->OnClick = [&p](Object*) {
    p.principal->CCRCRS1->SetChecked(true);
    p.dados->CBoxModelo->SetItemIndex(0);
  };
  BCCVRS1->OnClick = [&p](Object*) {
    p.principal->BCCVRS1->SetChecked(true);
    p.dados->CBoxModelo->SetItemIndex(1);
  };
}

TContagem::TContagem(Application& app, Programa& p) : Form(app) {
  SetCaption("Entrada de Dados");
  FormStyle = fsStayOnTop;
  Color = clCream;
  Font.Bold = true;
  Font.Color = clNavy;
  StxDMU = new StaticText(this);
  StxDMU->SetCaption("Número de DMUs");
  MskDMU = new MaskEdit(this);
  MskDMU->SetEditMask("999;1; ");
  MskDMU->Hint = "Digite número total de DMUs (alternativas) da análise";
  MskDMU->ShowHint = true;
  MskVar = new MaskEdit(this);
  MskVar->SetEditMask("99;1; ");
  BbtnOK1 = new BitBtn(this);
  BbtnOK1->SetCaption("&OK");
  MskDMU->OnKeyPress = [this](Object*, char& key) {
    if (key == keys::Enter) MskVar->SetFocus();
  };
  MskVar->OnKeyPress = [this](Object*, char& key) {
    if (key == keys::Enter) BbtnOK1->SetFocus();
  };
  OnShow = [this](Object*) {
    MskDMU->SetText("");
    MskVar->SetText("");
    MskDMU->SetFocus();
  };
  BbtnOK1->OnClick = [this, &p](Object*) {
    p.NumDMU = Count(MskDMU->Text());
    p.NumVar = Count(MskVar->Text());
    if (p.NumDMU == 0) {
      p.app.ShowMessage("Indique número de DMUs");
      MskDMU->SetFocus();
      return;
    }
    StringGrid* grid = p.dados->StgDados;
    grid->SetRowCount(p.NumDMU + 1);
    grid->SetColCount(p.NumVar + 1);
    for (int i = 1; i <= p.NumDMU; ++i) grid->SetCells(0, i, "  DMU_" + std::to_string(i) + " ");
    p.dados->Show();
    Close();
    grid->SetFocus();
  };
}

TDados::TDados(Application& app, Programa& p) : Form(app) {
  SetCaption("Entrada de Dados");
  SetBounds(0, 0, 728, 460);
  Color = clCream;
  Font.Name = "Verdana";
  FormStyle = fsStayOnTop;
  StgDados = new StringGrid(this);
  StgDados->FixedColor = clMoneyGreen;
  StgDados->DefaultColWidth = 75;
  StgDados->SetOptions(kDefaultGridOptions | goColSizing | goEditing | goTabs);
  StgDados->Font.Color = clNavy;
  StgDados->OnKeyPress = [this](Object*, char& key) {
    if (key != keys::Enter) return;
    StringGrid* g = StgDados;
    if (g->Col() == g->ColCount() - 1 && g->Row() != g->RowCount() - 1) {
      g->MoveTo(1, g->Row() + 1);
    } else if (g->Col() != g->ColCount() - 1) {
      g->MoveTo(g->Col() + 1, g->Row());
    } else {
      BBtnSalvar->SetFocus();
    }
  };
  LblModelo = new Label(this);
  LblModelo->SetCaption("Modelo");
  CBoxModelo = new ComboBox(this);
  CBoxModelo->Style = csDropDownList;
  CBoxModelo->Items.Assign({"CCR (CRS)", "BCC (VRS)"});
  CBoxModelo->SetItemIndex(0);
  CBoxModelo->OnClick = [this, &p](Object*) {
    (CBoxModelo->ItemIndex() == 0 ? p.principal->CCRCRS1 : p.principal->BCCVRS1)->SetChecked(true);
  };
  Grupo = new GroupBox(this);
  Grupo->SetCaption(" Normalização ");
  RGrNorm = new RadioGroup(Grupo);
  RGrNorm->Items.Assign({"Não", "Sim"});
  RGrNorm->Columns = 2;
  RGrNorm->SetItemIndex(0);
  Painel = new Panel(this);
  Painel->BevelOuter = bvNone;
  Imagen = new Image(Painel);
  Imagen->AutoSize = true;
  Bitmap picture(296, 195, clWhite);
  picture.FillEllipse(Rect{10, 10, 100, 100}, clNavy);
  picture.TextOut(120, 80, "KORV v3.0", FontSpec{"Verdana", 21, clNavy, true});
  Imagen->SetPicture(std::move(picture));
  MemoLog = new Memo(this);
  MemoLog->ReadOnly = true;
  MemoLog->ScrollBars = ssVertical;
  SDialogDados = new SaveDialog(this);
  SDialogDados->Filter = "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*";
  SDialogDados->Options = ofOverwritePrompt | ofEnableSizing;
  BBtnSalvar = new BitBtn(this);
  BBtnSalvar->SetCaption("&Salvar");
  BBtnSalvar->Cursor = crHandPoint;
  BBtnSalvar->OnClick = [this, &p](Object*) {
    SDialogDados->FileName = "*.txt";
    if (!SDialogDados->Execute()) return;
    p.salvo = SDialogDados->FileName;
    std::string line;
    for (int c = 1; c < StgDados->ColCount(); ++c) line += StgDados->Cells(c, 1) + "\t";
    MemoLog->Lines.Add(line);
  };
  BitBtnCancel = new BitBtn(this);
  BitBtnCancel->SetCaption("Cancela&r");
  BitBtnCancel->OnClick = [this](Object*) { Close(); };
  OnShow = [&p](Object*) { p.principal->Modelo->SetEnabled(true); };
  OnClose = [&p](Object*, CloseAction&) { p.principal->Modelo->SetEnabled(false); };
}

TEST(ExampleProgram, ARoadThroughTheWindowsByUserActionsOnly) {
  Application app;
  Programa p(app);
  auto& headless = app.Headless();

  // Start: only the main window shows, maximised; the DEA menu is closed off.
  EXPECT_EQ(app.MainForm(), p.principal);
  EXPECT_TRUE(p.principal->Visible());
  EXPECT_FALSE(p.dados->Visible());
  EXPECT_FALSE(p.principal->CCRCRS1->CanBeChosen());

  // "Novo DEA": the counts dialog opens empty with the focus in the first field.
  ASSERT_TRUE(p.principal->Novo1->UserChoose());
  EXPECT_TRUE(p.contagem->MskDMU->Focused());
  EXPECT_EQ(p.contagem->MskDMU->Text(), "   ");

  // No count: refused with a message, the focus back in the field.
  p.contagem->UserTypeText("\r\r");
  EXPECT_TRUE(p.contagem->BbtnOK1->Focused());
  p.contagem->UserPressKey(keys::Enter);  // the focused button takes Enter
  ASSERT_EQ(headless.Messages().size(), 1u);
  EXPECT_EQ(headless.Messages()[0].Text, "Indique número de DMUs");
  EXPECT_EQ(headless.Messages()[0].Caption, "KORVv3.0");
  EXPECT_TRUE(p.contagem->MskDMU->Focused());

  // Two DMUs and two variables, typed as a person would.
  p.contagem->UserTypeText("2\r2\r\r");
  EXPECT_FALSE(p.contagem->Visible());
  EXPECT_TRUE(p.dados->Visible());
  EXPECT_TRUE(p.principal->CCRCRS1->CanBeChosen());  // the data window's show handler
  EXPECT_EQ(p.dados->StgDados->RowCount(), 3);
  EXPECT_EQ(p.dados->StgDados->Cells(0, 2), "  DMU_2 ");
  EXPECT_TRUE(p.dados->StgDados->Focused());

  // Values typed into the grid with Enter moving on; the last Enter goes to "&Salvar".
  p.dados->UserTypeText("10\r20\r30\r40\r");
  EXPECT_EQ(p.dados->StgDados->Cells(1, 1), "10");
  EXPECT_EQ(p.dados->StgDados->Cells(2, 2), "40");
  EXPECT_TRUE(p.dados->BBtnSalvar->Focused());

  // The model chosen in the data window marks the menu; the menu sets the box back.
  ASSERT_TRUE(p.dados->CBoxModelo->UserSelect(1));
  EXPECT_TRUE(p.principal->BCCVRS1->Checked());
  EXPECT_FALSE(p.principal->CCRCRS1->Checked());
  ASSERT_TRUE(p.principal->CCRCRS1->UserChoose());
  EXPECT_EQ(p.dados->CBoxModelo->Text(), "CCR (CRS)");

  // Saving: the dialog's answer is scripted.
  headless.ScriptFileDialog("/tmp/dados.txt");
  ASSERT_TRUE(p.dados->UserPressAccelerator('s'));
  EXPECT_EQ(p.salvo, "/tmp/dados.txt");
  EXPECT_EQ(p.dados->MemoLog->Lines[0], "10\t20\t");
  EXPECT_EQ(headless.FileDialogs().back().FileName, "*.txt");

  // Appearance as data: resolved through the parents.
  EXPECT_EQ(p.dados->StgDados->EffectiveFont().Name, "Verdana");
  EXPECT_EQ(p.dados->StgDados->EffectiveFont().Color, clNavy);
  EXPECT_EQ(p.dados->LblModelo->EffectiveColor(), clCream);
  EXPECT_EQ(p.dados->Imagen->Width, 296);
  EXPECT_EQ(p.dados->Imagen->Picture().Pixel(55, 55), clNavy);
  EXPECT_EQ(p.principal->BarFerram->Align, alTop);

  // "Cancela&r" closes the data window, whose close handler closes off the menu.
  ASSERT_TRUE(p.dados->BitBtnCancel->UserClick());
  EXPECT_FALSE(p.dados->Visible());
  EXPECT_FALSE(p.principal->CCRCRS1->CanBeChosen());
  EXPECT_EQ(headless.Messages().size(), 1u);
}

}  // namespace
}  // namespace korv::forms
