#include "app/editor.h"

namespace korv {

TFormEditor::TFormEditor(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Editor");
}

}  // namespace korv
