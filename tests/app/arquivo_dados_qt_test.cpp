// The data window with the sample data file loaded, drawn offscreen through
// the Qt peers to a PNG under the build folder.
#include <gtest/gtest.h>

#include <string>

#include "app/unit_dados.h"
#include "platform/qt/render.h"
#include "tests/app/arquivo_dados_teste.h"
#include "tests/platform/rtl/format_guard.h"

// Fontconfig keeps a cache for the life of the process; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace korv::teste {
namespace {

class ArquivoDadosQt : public ProgramaTeste {
 protected:
  rtl::testing::FormatGuard formato_{rtl::testing::kDecimalComma};
};

TEST_F(ArquivoDadosQt, SampleFileInTheDataWindow) {
  Abre(std::string(KORV_DATA_DIR) + "/exemplo.txt");
  ASSERT_TRUE(Mensagens().empty());
  const std::string caminho = std::string(KORV_ARTEFATOS) + "/dados_exemplo.png";
  const QImage imagem = qt::RenderForm(*P().Dados);
  ASSERT_FALSE(imagem.isNull());
  EXPECT_GT(imagem.width(), 100);
  EXPECT_GT(imagem.height(), 100);
  EXPECT_TRUE(qt::RenderFormToPng(*P().Dados, caminho)) << caminho;
}

}  // namespace
}  // namespace korv::teste
