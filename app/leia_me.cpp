/*
 * Builds the FAQ window: a read-only text with a vertical scroll bar above one button that closes
 * it. TextoFAQ supplies the lines, and the constructor loads them into the memo once, so showing
 * the same form again does not rebuild them. The program state passed in is only kept, not read.
 */
#include "app/leia_me.h"

#include <functional>

#include "program/programa.h"
#include "ui/glifos.h"

namespace korv {

// Returns a fresh vector at each call, one entry per line of the memo. An answer split over
// several literals is still one entry, because adjacent literals are joined by the compiler; only
// a comma ends an entry, so a dropped comma merges two lines without an error. The empty strings
// are the blank lines between questions.
std::vector<std::string> TextoFAQ() {
  return {
      "KORV v.3.0 - Zebrin v.3.0.",
      "",
      "",
      "PERGUNTAS MAIS FREQUENTES",
      "",
      "1) Como digitar inputs ou outputs com mais de 4 dígitos?",
      "R.: Não diretamente na grade de dados. Carregue os dados de um arquivo texto, no formato "
      "mostrado pelo arquivo de exemplo \"exemplo.txt\".",
      "",
      "2) Por que as funções de copiar e colar estão desabilitadas?",
      "R.: O programa não oferece as funções de copiar e colar.",
      "",
      "3) Ao carregar um arquivo texto de entrada ocorreu um erro. O que fazer?",
      "R.: Verifique se foi carregado o arquivo de dados ou um arquivo de resultados: os dois "
      "devem ter nomes diferentes. Se o erro persistir, verifique se os nomes das variáveis e "
      "das DMUs não contêm espaços em branco.",
      "",
      "4) Ao rodar o modelo aparece a mensagem \"invalid numeric input\". Por quê?",
      "R.: Os separadores decimais do arquivo de dados devem ser pontos; vírgulas não são "
      "aceitas.",
      "",
      "5) Por que o programa calcula apenas modelos DEA e o método de Borda inverso?",
      "R.: Funções para outros modelos multicritério e para modelos de teoria dos jogos estão em "
      "desenvolvimento.",
      "",
      "6) Depois de um cálculo pelo método de Borda os dados parecem ter mudado. Por quê?",
      "R.: Os dados não foram alterados. O método mostra, no lugar dos dados, a pontuação de cada "
      "alternativa em cada critério, calculada a partir dos dados. As próximas versões "
      "apresentarão isso de outra forma.",
      "",
      "7) Um cálculo de Borda feito à mão dá resultados diferentes. Por quê?",
      "R.: O programa usa o método de Borda inverso, que dá menos pontos às alternativas pior "
      "avaliadas em cada critério. Os totais diferem dos do método clássico, em que mais pontos "
      "significam uma posição melhor, mas a ordem final é a mesma. Empates dentro de um critério "
      "também são pontuados de forma diferente do método clássico; uma versão que os pontua da "
      "forma clássica está em desenvolvimento.",
      "",
      "8) O programa pode ser usado livremente, inclusive em trabalhos comerciais?",
      "R.: Sim, seu uso é livre. Em trabalhos acadêmicos, pede-se citar uma das duas publicações "
      "em que os autores apresentam o programa.",
      "",
      "8) Para onde enviar dúvidas não respondidas aqui e sugestões?",
      "R.: Aos autores do programa, pelos endereços de contato que acompanham a sua distribuição.",
      "",
  };
}

TFAQ::TFAQ(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FAQ";
  SetCaption("FAQ");
  BorderStyle = forms::bsSingle;
  ClientWidth = 523;
  ClientHeight = 364;
  // The outer size is the client size plus room for the frame and caption: 523 + 6 = 529 across
  // and 364 + 29 = 393 down. Change both pairs together.
  SetBounds(160, 100, 529, 393);
  Color = forms::clBtnFace;

  Memo1 = new forms::Memo(this);
  Memo1->Name = "Memo1";
  Memo1->SetBounds(9, 8, 505, 305);
  Memo1->ReadOnly = true;
  Memo1->ScrollBars = forms::ssVertical;
  Memo1->Font.Name = "Verdana";
  Memo1->Font.Height = 13;
  Memo1->Lines.Assign(TextoFAQ());

  BitBtOk = new forms::BitBtn(this);
  BitBtOk->Name = "BitBtOk";
  BitBtOk->SetCaption("&Ok ");
  BitBtOk->Glyph = DesenhaGlifo(Glifo::Ok);
  // Centred in the client width: (523 - 100) / 2 = 211 after integer division. The memo ends at 8
  // + 305 = 313, which leaves 9 pixels above the button.
  BitBtOk->SetBounds((523 - 100) / 2, 322, 100, 32);
  BitBtOk->Font.Name = "Verdana";
  BitBtOk->Font.Height = 13;
  BitBtOk->Font.Bold = true;
  BitBtOk->Font.Color = forms::clHighlight;
  // The handler keeps a raw pointer to this form, so it must not be called after the form is gone.
  BitBtOk->OnClick = std::bind_front(&TFAQ::BitBtOkClick, this);
}

void TFAQ::BitBtOkClick(forms::Object*) { Close(); }

}  // namespace korv
