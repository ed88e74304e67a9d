#include "results/lambda.h"

namespace korv {

TFrmLambdas::TFrmLambdas(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Benchmarks");
}

}  // namespace korv
