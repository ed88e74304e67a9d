#include "app/inicio.h"
#include "program/programa.h"

#include <array>
#include <functional>

namespace korv {

TFormIntro::TFormIntro(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormIntro";
  SetCaption("Zebrin v.3.0");
  SetBounds(0, 0, 468, 429);
  Position = forms::poScreenCenter;
  Color = forms::clBtnFace;
  Cursor = forms::crHourGlass;

  Panel = new forms::Panel(this);
  Panel->Name = "Panel";
  Panel->Align = forms::alClient;
  Panel->BevelOuter = forms::bvNone;

  Imagen = new forms::Image(Panel);
  Imagen->Name = "Imagen";
  Imagen->AutoSize = true;
  Imagen->Center = true;
  Imagen->Transparent = true;
  Imagen->SetBounds(80, 24, 296, 195);
  Imagen->SetPicture(DesenhaFiguraIntro());

  Label1 = new forms::Label(Panel);
  Label1->Name = "Label1";
  Label1->SetCaption("KORV v3.0- Zebrin v3.0");
  Label1->AutoSize = false;
  Label1->WordWrap = true;
  Label1->Alignment = forms::taCenter;
  Label1->SetBounds(56, 272, 356, 49);
  Label1->Font.Name = "Verdana";
  Label1->Font.Height = 21;
  Label1->Font.Color = forms::clNavy;

  // Runs from the window's creation.
  Timer1 = new forms::Timer(this);
  Timer1->Name = "Timer1";
  Timer1->SetInterval(2500);
  Timer1->OnTimer = std::bind_front(&TFormIntro::Timer1Timer, this);
}

void TFormIntro::MostraIntro() {
  FormStyle = forms::fsStayOnTop;
  Panel->BorderWidth = 3;
  Show();
  Update();
}

// Acts once: the window closes (it has no close handler, so it is hidden) and
// is freed once this message is done. Nothing refers to it afterwards.
void TFormIntro::Timer1Timer(forms::Object*) {
  Timer1->SetEnabled(false);
  Close();
  Release();
  if (P.FormIntro == this) P.FormIntro = nullptr;
}

forms::Bitmap DesenhaFiguraIntro() {
  constexpr int Largura = 296;
  constexpr int Altura = 195;
  // The image is transparent: the colour of its bottom-left pixel, the white
  // ground, lets the panel show through.
  forms::Bitmap b(Largura, Altura, forms::clWhite);

  // Axes: input per output across, output per input up.
  constexpr int X0 = 34;
  constexpr int Y0 = 168;
  b.DrawLine(X0, Y0, 280, Y0, forms::clBlack);
  b.DrawLine(X0, Y0, X0, 30, forms::clBlack);
  b.DrawLine(274, Y0 - 4, 280, Y0, forms::clBlack);
  b.DrawLine(274, Y0 + 4, 280, Y0, forms::clBlack);
  b.DrawLine(X0 - 4, 36, X0, 30, forms::clBlack);
  b.DrawLine(X0 + 4, 36, X0, 30, forms::clBlack);

  // The efficient DMUs and the frontier that envelops the others.
  struct Ponto {
    int x;
    int y;
  };
  constexpr std::array<Ponto, 4> Eficientes{{{60, 150}, {110, 80}, {190, 52}, {262, 44}}};
  constexpr std::array<Ponto, 6> Outros{
      {{92, 150}, {140, 120}, {170, 96}, {214, 130}, {236, 84}, {120, 140}}};
  const forms::Color verde{0x00, 0x80, 0x40};
  b.DrawLine(Eficientes[0].x, Y0, Eficientes[0].x, Eficientes[0].y, verde);
  for (size_t i = 1; i < Eficientes.size(); ++i) {
    b.DrawLine(Eficientes[i - 1].x, Eficientes[i - 1].y, Eficientes[i].x, Eficientes[i].y, verde);
    b.DrawLine(Eficientes[i - 1].x, Eficientes[i - 1].y + 1, Eficientes[i].x, Eficientes[i].y + 1,
               verde);
  }
  for (const Ponto& p : Outros) b.FillEllipse({p.x - 4, p.y - 4, p.x + 5, p.y + 5}, forms::clGray);
  for (const Ponto& p : Eficientes) {
    b.FillEllipse({p.x - 5, p.y - 5, p.x + 6, p.y + 6}, forms::clNavy);
  }

  forms::FontSpec titulo;
  titulo.Name = "Verdana";
  titulo.Height = 22;
  titulo.Bold = true;
  titulo.Color = forms::clNavy;
  b.TextOut(60, 4, "DEA", titulo);
  forms::FontSpec legenda;
  legenda.Name = "Verdana";
  legenda.Height = 11;
  legenda.Color = forms::clNavy;
  b.TextOut(116, 12, "Análise Envoltória de Dados", legenda);
  b.TextOut(150, 174, "fronteira eficiente", legenda);
  return b;
}

}  // namespace korv
