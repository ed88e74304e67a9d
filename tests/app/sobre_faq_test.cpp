// The about box (a new modal box per "Sobre") and the FAQ window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/leia_me.h"
#include "app/sobre.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/memo.h"
#include "tests/app/programa_teste.h"

namespace korv::teste {
namespace {

using Informacoes = ProgramaEmUso;

TEST_F(Informacoes, SobreShowsANewModalBoxEachTimeAndFreesIt) {
  std::vector<forms::Form*> caixas;
  bool menuRecusado = false;
  // Runs while Escolhe is still inside the modal box, so the handler itself must close the box for
  // Escolhe to return.
  Back().OnModalIdle = [&](forms::Form& caixa) {
    caixas.push_back(&caixa);
    EXPECT_EQ(caixa.Caption(), "Sobre este programa");
    EXPECT_NE(&caixa, P().FormSobre);
    // While it is open the other windows take no input.
    menuRecusado = !Menu.FAQ1->UserChoose();
    auto* sobre = dynamic_cast<TFormSobre*>(&caixa);
    ASSERT_NE(sobre, nullptr);
    EXPECT_EQ(sobre->BitBtn1->Caption(), "&Ok ");
    ASSERT_TRUE(sobre->BitBtn1->UserClick());
  };
  // Taken before the first box opens; an equal count afterwards shows that closing removed the box
  // from the application's forms.
  const size_t janelas = App().Forms().size();
  Escolhe(Menu.Sobre2);
  EXPECT_EQ(App().Forms().size(), janelas);
  EXPECT_TRUE(menuRecusado);
  EXPECT_FALSE(P().FAQ->Visible());
  Escolhe(Menu.Sobre2);
  // One idle call per opening. Only the count is compared, since the first box is already freed
  // and its address may serve the second.
  EXPECT_EQ(caixas.size(), 2u);
  EXPECT_EQ(App().Forms().size(), janelas);
  EXPECT_EQ(App().ModalForm(), nullptr);
  EXPECT_FALSE(P().FormSobre->Visible());
}

TEST_F(Informacoes, TheTitleBarClosesTheAboutBoxToo) {
  Back().OnModalIdle = [](forms::Form& caixa) { ASSERT_TRUE(caixa.UserClose()); };
  const size_t janelas = App().Forms().size();
  Escolhe(Menu.Sobre2);
  EXPECT_EQ(App().Forms().size(), janelas);
}

TEST_F(Informacoes, TheFAQHoldsNineQuestionsWithTheirAnswers) {
  const std::vector<std::string> linhas = TextoFAQ();
  ASSERT_GE(linhas.size(), 5u);
  EXPECT_EQ(linhas[0], "KORV v.3.0 - Zebrin v.3.0.");
  EXPECT_EQ(linhas[1], "");
  EXPECT_EQ(linhas[2], "");
  EXPECT_EQ(linhas[3], "PERGUNTAS MAIS FREQUENTES");
  EXPECT_EQ(linhas[4], "");
  std::vector<std::string> numeros;
  // Five heading lines take indices 0 to 4; from 5 on, question, answer and blank line repeat, so
  // the next question is at 8.
  for (size_t i = 5; i < linhas.size(); i += 3) {
    const std::string& pergunta = linhas[i];
    numeros.push_back(pergunta.substr(0, pergunta.find(')')));
    ASSERT_LT(i + 2, linhas.size());
    // Searching backwards from position 0 can match only at the very start of the line.
    EXPECT_EQ(linhas[i + 1].rfind("R.: ", 0), 0u) << linhas[i + 1];
    EXPECT_EQ(linhas[i + 2], "");
  }
  // The text numbers its last two entries 8, so the nine questions end in 8, 8.
  EXPECT_EQ(numeros, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "8"}));
}

TEST_F(Informacoes, TheFAQWindowShowsItsTextReadOnlyAndKeepsIt) {
  Escolhe(Menu.FAQ1);
  ASSERT_TRUE(P().FAQ->Visible());
  forms::Memo& memo = *P().FAQ->Memo1;
  EXPECT_TRUE(memo.ReadOnly);
  EXPECT_EQ(memo.Lines.Items(), TextoFAQ());
  // One insertion and one deletion, neither of which may alter the text.
  memo.UserTypeText("x");
  memo.UserPressKey(forms::keys::Backspace);
  EXPECT_EQ(memo.Lines.Items(), TextoFAQ());
  ASSERT_TRUE(P().FAQ->BitBtOk->UserClick());
  EXPECT_FALSE(P().FAQ->Visible());
  // The same window is shown again: memo, bound before the closing, is still read below.
  Escolhe(Menu.FAQ1);
  EXPECT_TRUE(P().FAQ->Visible());
  EXPECT_EQ(memo.Lines.Items(), TextoFAQ());
  EXPECT_EQ(P().FAQ->BorderStyle, forms::bsSingle);
}

}  // namespace
}  // namespace korv::teste
