// A read-only view of a grid of texts, so that the engine reads the data grid
// without knowing any window. Cells are addressed column first, then row; row 0
// and column 0 are the heading row and column.
#pragma once

#include <string>

namespace korv::engine {

struct VistaGrade {
  virtual ~VistaGrade() = default;
  virtual int RowCount() const = 0;
  virtual int ColCount() const = 0;
  virtual std::string Cell(int col, int row) const = 0;
};

}  // namespace korv::engine
