// A data grid of texts for the engine's read-only view: rows of cells, row 0
// and column 0 the headings.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/vista_grade.h"

namespace korv::teste {

class GradeTeste : public engine::VistaGrade {
 public:
  explicit GradeTeste(std::vector<std::vector<std::string>> linhas) : linhas_(std::move(linhas)) {}
  int RowCount() const override { return static_cast<int>(linhas_.size()); }
  int ColCount() const override {
    return linhas_.empty() ? 0 : static_cast<int>(linhas_[0].size());
  }
  std::string Cell(int col, int row) const override { return linhas_.at(row).at(col); }
  std::string& operator()(int col, int row) { return linhas_.at(row).at(col); }

 private:
  std::vector<std::vector<std::string>> linhas_;
};

}  // namespace korv::teste
