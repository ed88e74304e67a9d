// Runs the engine alone (no window, no results writer) on a problem read from
// standard input and prints each DMU's result row and inverted optimum with
// 17 significant digits, for relatorio_independente.py.
//
// Input: N I O bcc output normalizar R, then N rows of I+O values, then R rows
// of I+O coefficients as typed ("sum >= 0").
#include <cstdio>
#include <memory>
#include <string>

#include "engine/dea_run.h"

namespace {

// The grid is not read (the data come as from a file); only its row count is.
struct GradeVazia : korv::engine::VistaGrade {
  int linhas = 0;
  int colunas = 0;
  int RowCount() const override { return linhas; }
  int ColCount() const override { return colunas; }
  std::string Cell(int, int) const override { return ""; }
};

bool Le(double& v) { return std::scanf("%lf", &v) == 1; }

}  // namespace

int main() {
  using namespace korv;
  int N = 0, I = 0, O = 0, bcc = 0, output = 0, normalizar = 0, R = 0;
  if (std::scanf("%d %d %d %d %d %d %d", &N, &I, &O, &bcc, &output, &normalizar, &R) != 7) return 1;
  auto dea = std::make_unique<model::VariaveisDEA>();
  dea->NumDMU = N;
  dea->NumInputs = I;
  dea->NumOutputs = O;
  dea->NumDecimais = 6;
  dea->DadosDeArquivo = true;
  for (int i = 1; i <= N; ++i) {
    for (int c = 1; c <= I + O; ++c) {
      if (!Le(dea->MatDados[i][c])) return 1;
    }
  }
  dea->NumRestricoes = R;
  for (int r = 1; r <= R; ++r) {
    for (int c = 1; c <= I + O; ++c) {
      double w = 0;
      if (!Le(w)) return 1;
      dea->MatRestr[r][c] = -w;  // stored negated: "sum MatRestr * w <= 0"
    }
  }
  GradeVazia grade;
  grade.linhas = N + 1;
  grade.colunas = I + O + 1;
  engine::ExecutaDEA(*dea, grade, bcc ? engine::Modelo::BCC : engine::Modelo::CCR,
                     output ? engine::Orientacao::Output : engine::Orientacao::Input, normalizar != 0);
  const int n = I + O + (bcc ? 2 : 0);
  for (int i = 1; i <= N; ++i) {
    std::printf("R");
    for (int p = 0; p <= 2 * n + N; ++p) std::printf(" %.17g", dea->MatResult[i][p]);
    std::printf("\nINV %.17g\n", dea->ObjInvertida[i]);
  }
  return 0;
}
