/*
 * Gives the results windows and the report one way to read names, choices and slacks, and one way
 * to build the detail windows. The reading functions keep no state and ask the data window on each
 * call, so their answers follow its current choices. For a window, AparenciaJanelaDetalhe must run
 * first, because the grid and the button are placed from the width and height it sets.
 */
#include "results/comum_result.h"

#include <utility>

#include "app/unit_dados.h"
#include "engine/limites.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/number_format.h"
#include "program/programa.h"
#include "ui/aparencia.h"
#include "ui/glifos.h"

namespace korv::result {

std::string CelulaNumero(double v, int brancos, int digitos, int decimais) {
  // brancos must not be negative, as the cast would turn it into a huge length.
  return std::string(static_cast<std::size_t>(brancos), ' ') +
         rtl::FormatFloatPD(v, digitos, decimais);
}

bool ModeloBCC(const Programa& P) { return P.Dados->ModeloEscolhido() == engine::Modelo::BCC; }

bool OrientacaoOutput(const Programa& P) {
  return OrientacaoAtual(P) == engine::Orientacao::Output;
}

engine::Orientacao OrientacaoAtual(const Programa& P) { return P.Dados->OrientacaoEscolhida(); }

int ColunasLivres(const Programa& P) { return ModeloBCC(P) ? 2 : 0; }

double FolgaNosDados(const Programa& P, int j, int k) {
  // The slacks follow the LP variables and the DMU columns, so the offset depends on the model:
  // with 3 variables and 10 DMUs, slack 1 is in column 14 for CCR and 16 for BCC. It fits only
  // while the chosen model is the one that was run.
  const int n = P.NumInputs + P.NumOutputs + ColunasLivres(P);
  const double folga = P.MatResult[j][n + P.NumDMU + k];
  const double fator = P.EscalaPadrao[k];
  // A factor of 0 marks an unscaled column, where multiplying would wipe out the slack. A column
  // divided by 50 turns a stored 0.1 back into 5.
  return fator != 0.0 ? folga * fator : folga;
}

std::string NomeDMU(const Programa& P, int i) { return P.Dados->NomeDMU(i); }

std::string NomeVariavel(const Programa& P, int k) {
  // If a selection put grid column 4 in place as variable 2, the name for k = 2 comes from column
  // 4.
  return P.Dados->NomeColuna(ColunaGrade(P, k));
}

void VerificaContagens(const Programa& P) {
  engine::VerificaDimensoes(P.NumDMU, P.NumInputs, P.NumOutputs);
}

void AparenciaJanelaDetalhe(forms::Form& janela, const char* nome, const char* caption, int left,
                            int top, int largura, int altura) {
  janela.Name = nome;
  janela.SetCaption(caption);
  janela.Left = left;
  janela.Top = top;
  janela.Width = largura;
  janela.Height = altura;
  janela.Color = ui::CorFundo;
  janela.FormStyle = forms::fsStayOnTop;
}

namespace {

// The client area of a window with a title bar and sizeable borders.
constexpr int kBordas = 16;
constexpr int kTitulo = 38;
constexpr int kMargem = 8;
constexpr int kAlturaBotao = 30;
constexpr int kLarguraBotao = 104;

}  // namespace

forms::StringGrid* CriaGradeDetalhe(forms::Form& janela, const char* nome, int larguraColuna,
                                    int alturaLinha, std::uint32_t opcoes) {
  auto* grade = new forms::StringGrid(&janela);
  grade->Name = nome;
  // A window of 633 by 375 gets a grid of 601 by 283, which ends at 291; the button starts at 299,
  // one margin lower, and both end at 609 on the right.
  const int largura = janela.Width - kBordas - 2 * kMargem;
  const int altura = janela.Height - kTitulo - 3 * kMargem - kAlturaBotao;
  grade->SetBounds(kMargem, kMargem, largura, altura);
  ui::AparenciaGrade(*grade);
  grade->DefaultColWidth = larguraColuna;
  grade->DefaultRowHeight = alturaLinha;
  // Set after the shared look, so the column width, row height and options given by the caller are
  // the ones that stand.
  grade->SetOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine |
                    forms::goHorzLine | opcoes);
  return grade;
}

forms::BitBtn* CriaBotaoFechar(forms::Form& janela, const char* caption) {
  auto* botao = new forms::BitBtn(&janela);
  botao->Name = "BitBtnFechar";
  ui::PreparaBotao(*botao, caption, "", DesenhaGlifo(Glifo::Fechar));
  botao->Layout = forms::blGlyphRight;
  botao->Font.Name = ui::FonteJanelas;
  botao->Font.Color = ui::CorTexto;
  botao->Font.Bold = true;
  // Uses the same constants as CriaGradeDetalhe, which leaves room for this button; changing the
  // size in one place only would make the two overlap or drift apart.
  const int left = janela.Width - kBordas - kMargem - kLarguraBotao;
  const int top = janela.Height - kTitulo - kMargem - kAlturaBotao;
  botao->SetBounds(left, top, kLarguraBotao, kAlturaBotao);
  return botao;
}

}  // namespace korv::result
