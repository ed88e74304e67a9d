// The DEA data file: "Abrir" of the main window reads it, "&Salvar" of the data
// window writes it.
#pragma once

namespace korv {
struct Programa;
}
