// The data window with the sample data file loaded, drawn offscreen through
// the Qt peers to a PNG under the build folder.
#include <gtest/gtest.h>

#include <string>

#include "app/unit_dados.h"
#include "tests/app/arquivo_dados_teste.h"
#include "tests/platform/rtl/format_guard.h"
#include "tests/support/desenho_qt.h"

namespace korv::teste {
namespace {

class ArquivoDadosQt : public ProgramaTeste {
 protected:
  rtl::testing::FormatGuard formato_{rtl::testing::kDecimalComma};
};

TEST_F(ArquivoDadosQt, SampleFileInTheDataWindow) {
  Abre(std::string(KORV_DATA_DIR) + "/exemplo.txt");
  ASSERT_TRUE(Mensagens().empty());
  EsperaDesenho(*P().Dados, std::string(KORV_ARTEFATOS) + "/dados_exemplo.png");
}

}  // namespace
}  // namespace korv::teste
