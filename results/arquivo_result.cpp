/*
 * Turns the state of a Programa into a text report. The counts are checked first, then a Relatorio
 * gathers them with the model choices, and the block functions append their lines in report order
 * to a writer that holds the text in memory. Nothing reaches the target file until SalvaResultados
 * commits. The weights, targets and benchmarks blocks share one column layout of MatResult, which
 * must stay the same in all of them.
 */
#include "results/arquivo_result.h"

#include <vector>

#include "advanced/avanzados.h"
#include "app/principal.h"
#include "engine/limites.h"
#include "platform/forms/radio_group.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/number_format.h"
#include "program/programa.h"
#include "results/comum_result.h"

namespace korv::arquivo_result {

namespace {

constexpr char kTab = '\t';

// The counts and choices of one report, read once at the moment of saving.
struct Relatorio {
  // Members are initialised in the order of their declaration, so V must stay declared before n,
  // which is computed from it.
  Relatorio(const Programa& p, rtl::TextFileWriter& a)
      : P(p),
        arq(a),
        N(p.NumDMU),
        I(p.NumInputs),
        V(p.NumInputs + p.NumOutputs),
        n(V + result::ColunasLivres(p)),
        D(p.NumDecimais),
        bcc(result::ModeloBCC(p)),
        input(!result::OrientacaoOutput(p)) {}

  const Programa& P;
  rtl::TextFileWriter& arq;
  const int N;
  const int I;
  const int V;  // inputs and outputs
  const int n;  // LP variables: V, 2 more for BCC
  const int D;  // NumDecimais
  const bool bcc;
  const bool input;

  // Row i holds the objective in column 0, the weights in 1..V, the two parts of the free variable
  // in V+1 and V+2 under BCC, the DMU multipliers from n+1 and the slacks from n+N+1. With V = 3,
  // BCC and 10 DMUs, n is 5, DMU 1 is in column 6 and the slack of variable 1 in column 16.
  double Resultado(int i, int p) const { return P.MatResult[i][p]; }
  // Names trimmed of blanks and control characters.
  std::string DMU(int i) const { return rtl::Trim(result::NomeDMU(P, i)); }
  std::string Variavel(int k) const { return rtl::Trim(result::NomeVariavel(P, k)); }
  std::string Numero(double v, int digitos, int decimais) const {
    return rtl::FormatFloatPD(v, digitos, decimais);
  }
};

void Cabecalho(const Relatorio& r) {
  r.arq.WriteLn("Dados originais do arquivo: " + UltimoComponente(r.P.NomeArqDados));
  r.arq.WriteLn();
  r.arq.WriteLn("Resultados utilizando o modelo " + r.P.TxtModelo + r.P.TxtOrient);
  r.arq.WriteLn();
}

// The weight-restriction rows of the results: MatRestr; after a variable
// selection the rows the selected model used, in its own columns, so that each
// coefficient stands by the name of its variable.
struct RestricoesEmUso {
  // Refers to a matrix inside the Programa without copying it, so this object must not outlive
  // that Programa.
  const model::TMatDEA& linhas;
  int quantas;
};

// The matrix and its row count are chosen together; mixing one source's rows with the other's
// count would list wrong or stale rows.
RestricoesEmUso Restricoes(const Programa& P) {
  if (P.Selecao.EmVigor) return {P.Selecao.RestrSel, P.Selecao.NumRestrSel};
  return {P.MatRestr, P.NumRestricoes};
}

// One restriction as the user typed it: "+ 1.000000 A  -0.500000 B >= 0".
std::string LinhaRestricao(const Relatorio& r, const model::TLinhaDEA& linha) {
  std::string texto;
  for (int k = 1; k <= r.V; ++k) {
    const double coef = linha[k];
    // A variable with no part in the restriction is left out; a row of zeros gives only ">= 0".
    if (coef == 0.0) continue;
    const double w = -coef;  // stored negated, as the LP row "<= 0" needs it
    // A negative number brings its own minus sign, so only a positive one needs a sign written
    // here: a stored -1 prints with "+ ", a stored 0.5 as a negative 0.5.
    texto += w > 0 ? "+ " : " ";
    texto += r.Numero(w, 8, r.D) + " " + r.Variavel(k) + " ";
  }
  return texto + ">= 0";
}

void BlocoRestricoes(const Relatorio& r) {
  const RestricoesEmUso emUso = Restricoes(r.P);
  // Without restrictions the heading is left out too.
  if (emUso.quantas <= 0) return;
  r.arq.WriteLn("Utilizando restrição aos pesos:");
  if (r.P.FormAvanz->NormalizacaoEscolhida()) r.arq.WriteLn("(Atenção: variáveis normalizadas)");
  for (int linha = 1; linha <= emUso.quantas; ++linha) {
    r.arq.WriteLn(LinhaRestricao(r, emUso.linhas[linha]));
  }
  r.arq.WriteLn();
}

void Eficiencias(const Relatorio& r) {
  r.arq.WriteLn("Eficiências");
  r.arq.WriteLn(std::string(16, '-'));
  r.arq.WriteLn("DMU\tPadrão\tInvertida\tComposta\tComposta*");
  for (int i = 1; i <= r.N; ++i) {
    std::string linha = r.DMU(i);
    for (const double ef :
         {r.P.EfPadrao[i], r.P.EfInvertida[i], r.P.EfComposta[i], r.P.EfCompostaNorm[i]}) {
      linha += kTab + r.Numero(ef, 8, r.D);
    }
    r.arq.WriteLn(linha);
  }
  r.arq.WriteLn();
  r.arq.WriteLn("\t\t\t\t*Eficiência normalizada");
  r.arq.WriteLn();
}

void Pesos(const Relatorio& r) {
  r.arq.WriteLn("Pesos das Variáveis ");
  r.arq.WriteLn(std::string(30, '-'));
  std::string cabecalho = "DMU\t";
  for (int k = 1; k <= r.V; ++k) cabecalho += "Peso " + r.Variavel(k) + kTab;
  if (r.bcc) cabecalho += r.input ? " u0  " : " v0  ";
  r.arq.WriteLn(cabecalho);
  for (int i = 1; i <= r.N; ++i) {
    std::string linha = r.DMU(i) + kTab;
    for (int k = 1; k <= r.V; ++k) linha += r.Numero(r.Resultado(i, k), 8, r.D + 2) + kTab;
    // The free variable is kept as two parts, and their difference restores its sign: parts 0 and
    // 0.3 give -0.3.
    if (r.bcc) linha += r.Numero(r.Resultado(i, r.V + 1) - r.Resultado(i, r.V + 2), 8, r.D + 2);
    r.arq.WriteLn(linha);
  }
  r.arq.WriteLn();
}

struct RadialAlvo {
  double radial = 0.0;
  double alvo = 0.0;
};

// In input orientation z is the efficiency; in output orientation -z is the
// expansion factor of the outputs.
RadialAlvo Alvo(const Relatorio& r, int i, int k) {
  // For z = 0.8, an input of 10 and slack 1, input orientation gives radial 8 and target 7. For z
  // = -1.25, an output of 8 and slack 0.5, output orientation gives radial 10 and target 10.5.
  // TFormAlvos::FormShow computes the same targets by itself, so a change here has to be made
  // there as well.
  const double z = r.Resultado(i, 0);
  const double x = r.P.MatDados[i][k];
  const double folga = result::FolgaNosDados(r.P, i, k);
  const bool entrada = k <= r.I;
  if (entrada) {
    const double radial = r.input ? z * x : x;
    return {radial, radial - folga};
  }
  const double radial = r.input ? x : -z * x;
  return {radial, radial + folga};
}

void Alvos(const Relatorio& r) {
  r.arq.WriteLn("Alvos ");
  r.arq.WriteLn(std::string(8, '-'));
  r.arq.WriteLn();
  for (int i = 1; i <= r.N; ++i) {
    r.arq.WriteLn(r.DMU(i) + "   (eficiência:" + rtl::FormatN("%-10.6n", r.P.EfPadrao[i]) + ")");
    r.arq.WriteLn();
    r.arq.WriteLn("Variável\tAtual\tRadial\tFolga\tAlvo");
    for (int k = 1; k <= r.V; ++k) {
      const RadialAlvo ra = Alvo(r, i, k);
      const double campos[] = {r.P.MatDados[i][k], ra.radial, result::FolgaNosDados(r.P, i, k),
                               ra.alvo};
      std::string linha = r.Variavel(k);
      // Asks for 20 significant digits where the targets window asks for 8, so a large value can
      // look different in the two.
      for (const double v : campos) linha += kTab + r.Numero(v, 20, r.D);
      r.arq.WriteLn(linha + kTab);
    }
    r.arq.WriteLn();
  }
}

void Benchmarks(const Relatorio& r) {
  r.arq.WriteLn("Benchmarks ");
  r.arq.WriteLn(std::string(18, '-'));
  r.arq.WriteLn();
  std::vector<int> referencias;
  for (int i = 1; i <= r.N; ++i) {
    // The list is built once and used for the heading and each row, which keeps the columns
    // aligned. If DMUs 2 and 5 are benchmarks, every row shows columns n+2 and n+5 of MatResult.
    if (Benchmark(r.P.EfPadrao[i])) referencias.push_back(i);
  }
  std::string cabecalho = "DMU\t";
  for (const int i : referencias) cabecalho += r.DMU(i) + kTab;
  r.arq.WriteLn(cabecalho);
  for (int j = 1; j <= r.N; ++j) {
    std::string linha = r.DMU(j) + kTab;
    for (const int i : referencias) linha += r.Numero(r.Resultado(j, r.n + i), 12, r.D + 2) + kTab;
    r.arq.WriteLn(linha);
  }
}

}  // namespace

void PreparaDialogo(forms::SaveDialog& dialogo) {
  dialogo.Filter = FiltroDialogo;
  dialogo.Options = forms::ofOverwritePrompt | forms::ofEnableSizing;
  dialogo.DefaultExt.clear();
  dialogo.FileName = NomeProposto;
}

void EscreveResultados(const Programa& P, rtl::TextFileWriter& arq) {
  engine::VerificaLimites(P);
  // NumRestrSel replaces NumRestricoes as the bound of the restrictions loop when a selection is
  // in force, so it needs its own check; the check runs whether or not one is.
  if (P.Selecao.NumRestrSel > model::MaxRestricoes)
    throw engine::ELimiteDEA(engine::MsgMaxRestricoes);
  const Relatorio r(P, arq);
  Cabecalho(r);
  BlocoRestricoes(r);
  Eficiencias(r);
  Pesos(r);
  Alvos(r);
  Benchmarks(r);
}

void SalvaResultados(const Programa& P, const std::string& caminho) {
  // The writer only remembers the path here. If building the report throws, Commit is not reached
  // and the target is not touched.
  rtl::TextFileWriter arq(caminho);
  EscreveResultados(P, arq);
  arq.Commit();
}

std::string UltimoComponente(const std::string& caminho) {
  // Only '/' separates components: "a/b.txt" gives "b.txt", and a path that ends in '/' gives an
  // empty name.
  const auto barra = caminho.find_last_of('/');
  return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

bool Benchmark(double efPadrao) {
  // A text with thousands separators (an efficiency of 1000 or more) does not
  // read back; it is no benchmark either.
  double lido = 0.0;
  // The exact comparison works because the value was first rounded to six decimals; 1.0000004
  // therefore counts as well.
  return rtl::TryStrToFloat(rtl::FormatN("%8.6n", efPadrao), lido) && lido == 1.0;
}

}  // namespace korv::arquivo_result
