// The two runs whose results files are kept as fixtures: the problem, the
// choices and the number format. The file tests make them through the windows
// and compare the report byte for byte; the GLPK test checks the fixtures'
// numbers against its own statement of the same LPs.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/format_settings.h"

namespace korv::teste {

struct CasoFixture {
  const char* fixture;  // file name under tests/results/fixtures
  int N = 0;
  int I = 0;
  int O = 0;
  bool bcc = false;
  bool output = false;
  bool normalizar = false;                      // RGrNorm on "Sim"
  std::vector<std::vector<double>> dados;       // DMU by DMU, inputs first
  std::vector<std::vector<double>> restricoes;  // the coefficients as typed, "sum >= 0"
  rtl::FormatSettings formato;
};

// CCR, input orientation, 4 DMUs read from a data file with accented names,
// two weight-restriction rows on scaled columns; decimal comma (the only
// decimal mark the coefficient grid takes). The two rows fix the ratio of the
// input weights, so every DMU's weights and lambdas are unique and the report
// does not depend on the solver's choice among optimal bases.
inline const CasoFixture kCCRInputRestricoes{"ccr_input_restricoes.txt",
                                             4,
                                             2,
                                             1,
                                             false,
                                             false,
                                             true,
                                             {{4, 2, 2}, {2, 4, 2}, {5, 5, 2}, {3, 9, 2}},
                                             {{1, -0.5, 0}, {-2, 1, 0}},
                                             {",", "."}};

// CCR, input orientation, the same data typed with the default names, two
// restriction rows on scaled columns that leave DMU_4 a slack in its second
// input: 2/9 in the LP's scaled units, 2 in the data's, so its target is 4.
// The weights of the other DMUs are not unique (gerador/README.md).
inline const CasoFixture kCCRInputFolgas{"ccr_input_folgas.txt",
                                         4,
                                         2,
                                         1,
                                         false,
                                         false,
                                         true,
                                         {{4, 2, 2}, {2, 4, 2}, {5, 5, 2}, {3, 9, 2}},
                                         {{1, -2, 0}, {-0.25, 0, 1}},
                                         {",", "."}};

// The data file of the first run (Windows-1252).
inline const char* kArquivoBancos = "bancos.txt";
inline const char* kBancosUtf8 =
    "4\t2\t1\r\n"
    "Agências\tÁrea\tFuncionários\tVendas\r\n"
    "Agência\t4\t2\t2\r\n"
    "Centro\t2\t4\t2\r\n"
    "Praça\t5\t5\t2\r\n"
    "Sé\t3\t9\t2\r\n";

// BCC, output orientation, 4 DMUs typed with the default names, no
// restrictions, no data file opened; decimal point. The efficient DMUs have
// many optimal weights: the report holds the ones the engine's solver finds
// (gerador/README.md says how to write it again when the solver changes).
inline const CasoFixture kBCCOutput{
    "bcc_output.txt",
    4,
    2,
    1,
    true,
    true,
    false,
    {{10, 1200, 80}, {20, 1500, 130}, {15, 1300, 90}, {25, 1600, 100}},
    {},
    {".", ","}};

}  // namespace korv::teste
