// libFuzzer target: arbitrary bytes as the data file chosen in "Abrir".
// - A refused file (one message box) leaves the problem exactly as it was.
// - An accepted file gives counts within the limits and a grid of their size;
//   saving it with "&Salvar" succeeds, and reading the saved file back shows
//   the same counts, DMU names and values; "&Calcular" on it then ends within
//   a bounded time without a message, every optimum a finite number.
// Any other outcome aborts, and libFuzzer keeps the input.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "platform/forms/application.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/headless_back_end.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/format_settings.h"
#include "program/programa.h"

namespace {

using namespace korv;

[[noreturn]] void Falha(const char* o_que) {
  std::fprintf(stderr, "arquivo_dados_fuzz: %s\n", o_que);
  std::abort();
}

// A scratch folder for the whole run, with a good problem to start from.
struct Pasta {
  std::string caminho;
  Pasta() {
    // In memory where there is a tmpfs: every accepted input is saved, and
    // the writer syncs the file to disk.
    std::string modelo =
        ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/korv-fuzz-XXXXXX" : "/tmp/korv-fuzz-XXXXXX";
    if (::mkdtemp(modelo.data()) == nullptr) Falha("mkdtemp");
    caminho = modelo;
    std::ofstream(caminho + "/base.txt", std::ios::binary)
        << "2\t1\t1\r\nDMUs\tA\tB\t\r\nX\t  1.000000\t  2.000000\t\r\n"
           "Y\t  3.000000\t  4.000000\t\r\n";
  }
  ~Pasta() {
    for (const char* nome : {"/base.txt", "/entrada.txt", "/salvo.txt"}) {
      ::unlink((caminho + nome).c_str());
    }
    ::rmdir(caminho.c_str());
  }
};

const std::string& PastaDoFuzz() {
  static Pasta pasta;
  return pasta.caminho;
}

// A started program per input, so every input starts from the same state and
// every allocation of an input is freed by its end (leaks show per input).
struct Ambiente {
  forms::Application app;
  std::unique_ptr<Programa> P = IniciaPrograma(app, 0);
  const std::string& pasta = PastaDoFuzz();

  forms::HeadlessBackEnd& Back() { return app.Headless(); }
  forms::StringGrid& Grade() { return *P->Dados->StgDados; }
};

struct Estado {
  int N, I, O;
  bool DadosDeArquivo, Visivel, Calcular;
  model::TMatDEA MatDados;
  int Linhas, Colunas;
  std::vector<std::string> Celulas;
  bool operator==(const Estado&) const = default;
};

Estado Fotografa(Ambiente& a) {
  const Programa& p = *a.P;
  Estado e{p.NumDMU,
           p.NumInputs,
           p.NumOutputs,
           p.DadosDeArquivo,
           p.Dados->Visible(),
           p.Dados->BitBtnOK2->Enabled(),
           p.MatDados,
           a.Grade().RowCount(),
           a.Grade().ColCount(),
           {}};
  for (int c = 0; c <= model::MaxVariaveis + 1; ++c) {
    for (int r = 0; r <= model::MaxDMU + 1; ++r) e.Celulas.push_back(a.Grade().Cells(c, r));
  }
  return e;
}

// Chooses "Abrir" on `caminho`; true when the file was accepted.
bool Abre(Ambiente& a, const std::string& caminho) {
  a.Back().ClearMessages();
  a.Back().ScriptFileDialog(caminho);
  if (!a.P->Form_Inicial->Abrir2->UserChoose()) Falha("\"Abrir\" could not be chosen");
  if (a.Back().Messages().size() > 1) Falha("more than one message");
  return a.Back().Messages().empty();
}

void VerificaAceito(Ambiente& a) {
  const Programa& p = *a.P;
  if (p.NumDMU < 1 || p.NumDMU > model::MaxDMU || p.NumInputs < 1 || p.NumOutputs < 1 ||
      p.NumInputs + p.NumOutputs > model::MaxVariaveis) {
    Falha("accepted counts outside the limits");
  }
  if (a.Grade().RowCount() != p.NumDMU + 1 ||
      a.Grade().ColCount() != p.NumInputs + p.NumOutputs + 1) {
    Falha("grid not sized by the counts");
  }
  for (int i = 1; i <= p.NumDMU; ++i) {
    for (int j = 1; j <= p.NumInputs + p.NumOutputs; ++j) {
      if (!(p.MatDados[i][j] >= 1e-6)) Falha("MatDados below the floor");
    }
  }
  if (!p.DadosDeArquivo || !p.Dados->Visible() || !p.Dados->BitBtnOK2->Enabled()) {
    Falha("accepted file did not show the data window");
  }
}

// Column 0 (trimmed DMU names) and the value cells of the current problem.
std::vector<std::string> DMUsEValores(Ambiente& a) {
  std::vector<std::string> textos;
  for (int r = 1; r <= a.P->NumDMU; ++r) {
    textos.push_back(rtl::Trim(a.Grade().Cells(0, r)));
    for (int c = 1; c <= a.P->NumInputs + a.P->NumOutputs; ++c)
      textos.push_back(a.Grade().Cells(c, r));
  }
  return textos;
}

void SalvaELeDeVolta(Ambiente& a, bool utf8) {
  const int n = a.P->NumDMU, i = a.P->NumInputs, o = a.P->NumOutputs;
  const std::vector<std::string> antes = DMUsEValores(a);
  const std::string salvo = a.pasta + "/salvo.txt";
  a.Back().ClearMessages();
  a.Back().ScriptFileDialog(salvo);
  if (!a.P->Dados->BBtnSalvar->UserClick()) Falha("\"&Salvar\" could not be clicked");
  if (!a.Back().Messages().empty()) Falha("an accepted file could not be saved");
  if (!Abre(a, salvo)) Falha("a saved file was refused");
  if (a.P->NumDMU != n || a.P->NumInputs != i || a.P->NumOutputs != o) Falha("counts changed");
  // A UTF-8 file may hold names Windows-1252 cannot; they are saved as '?'.
  if (!utf8 && DMUsEValores(a) != antes) Falha("names or values changed on the way back");
}

// "&Calcular" on the problem loaded: no solve may stall (each LP is bounded
// to a few milliseconds, so a whole run of the largest problem well under the
// limit here, also in this sanitizer build) and every optimum is a number.
void Calcula(Ambiente& a) {
  a.Back().ClearMessages();
  const auto inicio = std::chrono::steady_clock::now();
  if (!a.P->Dados->BitBtnOK2->UserClick()) Falha("\"&Calcular\" could not be clicked");
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  if (segundos > 20.0) Falha("\"&Calcular\" took too long");
  if (!a.Back().Messages().empty()) Falha("\"&Calcular\" showed a message");
  for (int k = 1; k <= a.P->NumDMU; ++k) {
    if (!std::isfinite(a.P->MatResult[k][0]) || !std::isfinite(a.P->ObjInvertida[k])) {
      Falha("an optimum is not a number");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Ambiente a;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // Both number formats: the grid shows loaded values in the locale's.
  rtl::SetFormat(size % 2 == 0 ? rtl::FormatSettings{".", ","} : rtl::FormatSettings{",", "."});
  const std::string entrada = a.pasta + "/entrada.txt";
  std::ofstream(entrada, std::ios::binary | std::ios::trunc) << bytes;

  if (!Abre(a, a.pasta + "/base.txt")) Falha("the base problem was refused");
  const Estado antes = Fotografa(a);
  if (!Abre(a, entrada)) {
    if (!(Fotografa(a) == antes)) Falha("a refused file changed the problem");
    return 0;
  }
  VerificaAceito(a);
  SalvaELeDeVolta(a, bytes.rfind("\xEF\xBB\xBF", 0) == 0);
  Calcula(a);
  return 0;
}
