// "&Salvar" of the cross-evaluation window and the file it writes.
#include "advanced/arquivo_av_cruz.h"

#include "advanced/av_cruz.h"
#include "advanced/problema_completo.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "engine/limites.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/text_file.h"
#include "program/programa.h"
#include "results/arquivo_result.h"

namespace korv {
namespace {

constexpr const char* Tab = "\t";
constexpr const char* FimDeLinha = "\r\n";

// Gathers the whole file in one string. Each line, the last included, ends in CR LF, and Linha()
// without an argument gives a blank line.
class Linhas {
 public:
  void Linha(const std::string& texto = "") { texto_ += texto + FimDeLinha; }
  std::string Texto() const { return texto_; }

 private:
  std::string texto_;
};

void Cabecalho(Linhas& l, const Programa& p) {
  l.Linha("Dados originais do arquivo: " + arquivo_result::UltimoComponente(p.NomeArqDados));
  l.Linha();
  l.Linha("Resultados utilizando Avaliação Cruzada");
  l.Linha();
  l.Linha("Matriz de Eficiências Cruzadas");
  l.Linha("-------------------------------------");
  l.Linha();
}

void Matriz(Linhas& l, const Programa& p, const TDados& dados, const forms::StringGrid& grade) {
  const int N = p.NumDMU;
  std::string nomes;
  // The tab comes before each name, so the column of row names stays untitled: DMUs A and B give
  // an empty field, then A, then B.
  for (int k = 1; k <= N; ++k) nomes += Tab + dados.NomeDMU(k);
  l.Linha(nomes);
  for (int i = 1; i <= N; ++i) {
    std::string linha = dados.NomeDMU(i) + Tab;
    // Scores come from MatAvCruz, not from the grid, so text typed over a score cell does not
    // reach the file.
    for (int o = 1; o <= N; ++o) linha += NumeroAvCruz(p, p.MatAvCruz[i][o]) + Tab;
    l.Linha(linha);
  }
  // The means as the window shows them, edits by the user included.
  for (const int r : {N + 1, N + 2}) {
    std::string linha = std::string(r == N + 1 ? TituloMedia : TituloMediaSemDiagonal) + Tab;
    // Cells takes the column first, MatAvCruz the row. Rows N + 1 and N + 2 exist because
    // TFormAvCruz::EscreveTitulos lays out N + 3 rows.
    for (int o = 1; o <= N; ++o) linha += grade.Cells(o, r) + Tab;
    l.Linha(linha);
  }
  l.Linha();
  l.Linha("* Eficiéncia cruzada média que náo considera a diagonal");
  l.Linha();
  l.Linha();
}

// n is inputs plus outputs of the full problem, as one index c picks both the column title and the
// weight. With n = 3, titles and rows alike hold four fields, each closed by a tab.
void Pesos(Linhas& l, const Programa& p, const TDados& dados, int n) {
  l.Linha("Pesos utilizados");
  l.Linha("---------------------------");
  std::string titulos = "DMU";
  for (int c = 1; c <= n; ++c)
    titulos += std::string(Tab) + "Peso " + rtl::Trim(dados.NomeColuna(c));
  l.Linha(titulos + Tab);
  for (int i = 1; i <= p.NumDMU; ++i) {
    std::string linha = dados.NomeDMU(i) + Tab;
    for (int c = 1; c <= n; ++c) linha += NumeroAvCruz(p, p.PesosAvCruz[i][c]) + Tab;
    l.Linha(linha);
  }
  l.Linha();
}

}  // namespace

std::string TextoArquivoAvCruz(const Programa& p) {
  // The evaluation ran on the full problem; a variable selection since then
  // narrowed only the counts of its model.
  int inputs = 0;
  int outputs = 0;
  ContagensCompletas(p, inputs, outputs);
  // Must come before the loops below, which index the matrices by these counts.
  engine::VerificaDimensoes(p.NumDMU, inputs, outputs);
  const TDados& dados = *p.Dados;
  Linhas l;
  Cabecalho(l, p);
  Matriz(l, p, dados, *p.FormAvCruz->StgAvCruz);
  Pesos(l, p, dados, inputs + outputs);
  return l.Texto();
}

void GravaArquivoAvCruz(const Programa& p, const std::string& caminho) {
  // The text is complete before the writer exists, so a limit error thrown while building it comes
  // before any file is touched.
  const std::string texto = TextoArquivoAvCruz(p);
  rtl::TextFileWriter arquivo(caminho);
  arquivo.Write(texto);
  arquivo.Commit();
}
}  // namespace korv
