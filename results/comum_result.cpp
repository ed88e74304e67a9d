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

namespace korv::result {

std::string CelulaNumero(double v, int brancos, int digitos, int decimais) {
  return std::string(static_cast<std::size_t>(brancos), ' ') +
         rtl::FormatFloatPD(v, digitos, decimais);
}

bool ModeloBCC(const Programa& P) { return P.Dados->ModeloEscolhido() == engine::Modelo::BCC; }

bool OrientacaoOutput(const Programa& P) { return OrientacaoAtual(P) == engine::Orientacao::Output; }

engine::Orientacao OrientacaoAtual(const Programa& P) { return P.Dados->OrientacaoEscolhida(); }

int ColunasLivres(const Programa& P) { return ModeloBCC(P) ? 2 : 0; }

double FolgaNosDados(const Programa& P, int j, int k) {
  const int n = P.NumInputs + P.NumOutputs + ColunasLivres(P);
  const double folga = P.MatResult[j][n + P.NumDMU + k];
  const double fator = P.EscalaPadrao[k];
  return fator != 0.0 ? folga * fator : folga;
}

std::string NomeDMU(const Programa& P, int i) { return P.Dados->StgDados->Cells(0, i); }

std::string NomeVariavel(const Programa& P, int k) {
  return P.Dados->StgDados->Cells(ColunaGrade(P, k), 0);
}

void VerificaContagens(const Programa& P) {
  engine::VerificaDimensoes(P.NumDMU, P.NumInputs, P.NumOutputs);
}

void AparenciaGrade(forms::StringGrid& grade) {
  grade.SetFixedRows(1);
  grade.SetFixedCols(1);
  grade.FixedColor = CorFixa;
  grade.Color = forms::clWhite;
  grade.Font.Name = FonteJanelas;
  grade.Font.Color = CorTexto;
}

void AparenciaRotulo(forms::Label& rotulo) {
  rotulo.Font.Name = FonteJanelas;
  rotulo.Font.Color = CorTexto;
  rotulo.Font.Bold = true;
}

void PreparaBotao(forms::BitBtn& botao, const std::string& caption, const std::string& hint,
                  forms::Bitmap glifo) {
  botao.SetCaption(caption);
  botao.Hint = hint;
  botao.ShowHint = !hint.empty();
  botao.Glyph = std::move(glifo);
}

void AparenciaJanelaDetalhe(forms::Form& janela, const char* nome, const char* caption, int left,
                            int top, int largura, int altura) {
  janela.Name = nome;
  janela.SetCaption(caption);
  janela.Left = left;
  janela.Top = top;
  janela.Width = largura;
  janela.Height = altura;
  janela.Color = CorFundo;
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
  const int largura = janela.Width - kBordas - 2 * kMargem;
  const int altura = janela.Height - kTitulo - 3 * kMargem - kAlturaBotao;
  grade->SetBounds(kMargem, kMargem, largura, altura);
  AparenciaGrade(*grade);
  grade->DefaultColWidth = larguraColuna;
  grade->DefaultRowHeight = alturaLinha;
  grade->SetOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine |
                    forms::goHorzLine | opcoes);
  return grade;
}

forms::BitBtn* CriaBotaoFechar(forms::Form& janela, const char* caption) {
  auto* botao = new forms::BitBtn(&janela);
  botao->Name = "BitBtnFechar";
  PreparaBotao(*botao, caption, "", DesenhaGlifo(Glifo::Fechar));
  botao->Layout = forms::blGlyphRight;
  botao->Font.Name = FonteJanelas;
  botao->Font.Color = CorTexto;
  botao->Font.Bold = true;
  const int left = janela.Width - kBordas - kMargem - kLarguraBotao;
  const int top = janela.Height - kTitulo - kMargem - kAlturaBotao;
  botao->SetBounds(left, top, kLarguraBotao, kAlturaBotao);
  return botao;
}

namespace {

constexpr int kLado = 16;

// A small table with a heading row: the results grid.
void Tabela(forms::Bitmap& b, forms::Color cor) {
  b.FillRect({2, 3, 14, 13}, forms::clWhite);
  b.FillRect({2, 3, 14, 6}, CorFixa);
  b.FrameRect({2, 3, 14, 13}, cor);
  b.DrawLine(2, 6, 13, 6, cor);
  b.DrawLine(6, 3, 6, 12, cor);
}

// An arrow pointing left (back) or right (forward) on row y.
void Seta(forms::Bitmap& b, int y, bool esquerda, forms::Color cor) {
  b.DrawLine(3, y, 12, y, cor);
  const int ponta = esquerda ? 3 : 12;
  const int passo = esquerda ? 1 : -1;
  for (int d = 1; d <= 3; ++d) {
    b.SetPixel(ponta + passo * d, y - d, cor);
    b.SetPixel(ponta + passo * d, y + d, cor);
  }
}

}  // namespace

forms::Bitmap DesenhaGlifo(Glifo qual) {
  const forms::Color transparente = forms::clBtnFace;
  forms::Bitmap b(kLado, kLado, transparente);
  switch (qual) {
    case Glifo::Fronteira:  // a frontier curve with points under it
      b.DrawLine(2, 13, 5, 6, forms::clNavy);
      b.DrawLine(5, 6, 13, 3, forms::clNavy);
      b.FillRect({8, 9, 10, 11}, forms::clRed);
      b.FillRect({11, 6, 13, 8}, forms::clRed);
      break;
    case Glifo::Padrao:
      Tabela(b, forms::clNavy);
      break;
    case Glifo::Pesos:  // a balance
      b.DrawLine(7, 2, 7, 13, forms::clNavy);
      b.DrawLine(2, 4, 12, 4, forms::clNavy);
      b.FillRect({1, 8, 5, 10}, forms::clOlive);
      b.FillRect({10, 8, 14, 10}, forms::clOlive);
      b.FillRect({4, 13, 11, 15}, forms::clNavy);
      break;
    case Glifo::Benchmarks:  // a star
      b.DrawLine(7, 1, 7, 14, forms::clOlive);
      b.DrawLine(1, 7, 14, 7, forms::clOlive);
      b.DrawLine(3, 3, 11, 11, forms::clOlive);
      b.DrawLine(3, 11, 11, 3, forms::clOlive);
      break;
    case Glifo::Alvos:  // a target
      b.FillEllipse({1, 1, 15, 15}, forms::clRed);
      b.FillEllipse({4, 4, 12, 12}, forms::clWhite);
      b.FillEllipse({6, 6, 10, 10}, forms::clRed);
      break;
    case Glifo::Salvar:  // a diskette
      b.FillRect({2, 2, 14, 14}, forms::clNavy);
      b.FillRect({4, 2, 12, 7}, forms::clWhite);
      b.FillRect({5, 10, 11, 14}, forms::clSilver);
      break;
    case Glifo::Voltar:
      Seta(b, 8, /*esquerda=*/true, forms::clGreen);
      break;
    case Glifo::Fechar:  // a cross
      b.DrawLine(3, 3, 12, 12, forms::clMaroon);
      b.DrawLine(3, 12, 12, 3, forms::clMaroon);
      b.DrawLine(4, 3, 12, 11, forms::clMaroon);
      b.DrawLine(3, 11, 11, 3, forms::clMaroon);
      break;
  }
  return b;
}

}  // namespace korv::result
