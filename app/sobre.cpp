/*
 * Shows a modal about box made of four centred texts and an "&Ok " button. MostraSobre creates the
 * form, waits in ShowModal until the button or the title bar closes it, and then destroys it, so
 * nothing carries over to the next showing.
 */
#include "app/sobre.h"

#include <functional>
#include <memory>

#include "platform/forms/application.h"
#include "program/programa.h"
#include "ui/glifos.h"

namespace korv {

void MostraSobre(Programa& p) {
  // The pointer owns the box, so it is freed when ShowModal returns and also if it throws.
  std::unique_ptr<TFormSobre> sobre(p.Application.NewForm<TFormSobre>(p));
  sobre->ShowModal();
}

TFormSobre::TFormSobre(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormSobre";
  SetCaption("Sobre este programa");
  SetBounds(0, 0, 478, 303);
  Position = forms::poScreenCenter;
  Color = forms::clBtnFace;
  Font.Name = "Verdana";
  Font.Bold = true;
  Font.Color = forms::clNavy;

  // The texts are stacked by hand as top and height: 20 + 20 = 40, 56 + 64 = 120, 128 + 36 = 164,
  // 168 + 48 = 216, then the button at 224. A taller text means moving those below it.
  LblPrograma = CriaTexto("LblPrograma", "KORV v3.0 - Zebrin v3.0", 20, 20);
  LblPrograma->Font.Height = 16;
  LblDescricao = CriaTexto(
      "LblDescricao",
      "Análise Envoltória de Dados (modelos CCR e BCC, fronteira invertida, restrições aos "
      "pesos, avaliação cruzada e seleção de variáveis) e ordenação multicritério pelo método "
      "de Borda.",
      56, 64);
  LblAutores = CriaTexto("LblAutores",
                         "Programa desenvolvido pelo grupo de pesquisa de seus autores.", 128, 36);
  LblContato = CriaTexto("LblContato",
                         "Informações e sugestões: escreva aos autores, pelos endereços de "
                         "contato que acompanham a distribuição do programa.",
                         168, 48);

  BitBtn1 = new forms::BitBtn(this);
  BitBtn1->Name = "BitBtn1";
  BitBtn1->SetCaption("&Ok ");
  BitBtn1->Glyph = DesenhaGlifo(Glifo::Ok);
  BitBtn1->SetBounds((478 - 100) / 2, 224, 100, 32);
  BitBtn1->OnClick = std::bind_front(&TFormSobre::BitBtn1Click, this);
}

forms::Label* TFormSobre::CriaTexto(const char* nome, const char* texto, int top, int altura) {
  auto* l = new forms::Label(this);
  l->Name = nome;
  l->SetCaption(texto);
  // With AutoSize off the label keeps the height given, and the text wraps within 422 pixels.
  l->AutoSize = false;
  l->WordWrap = true;
  l->Alignment = forms::taCenter;
  l->SetBounds(24, top, 422, altura);
  return l;
}

// Ends the modal showing, as the title bar's close box does.
void TFormSobre::BitBtn1Click(forms::Object*) { Close(); }

}  // namespace korv
