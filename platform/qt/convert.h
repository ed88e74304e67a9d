// Conversions between the neutral layer's values and Qt's: texts, colours,
// fonts, cursors, alignments, pictures and file-dialog filters.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <Qt>
#include <string>
#include <vector>

#include "platform/forms/bitmap.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/types.h"

namespace korv::qt {

// The neutral layer's texts are UTF-8.
inline QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToStdString(const QString& text) { return text.toStdString(); }

// A system colour takes the application palette's colour for its role; a
// plain colour is its RGB value.
QColor ToQColor(forms::Color color);

// The font of a neutral font spec, with its height in pixels. A family that is
// not installed falls back to a metric-compatible one (see InstallFontFallbacks).
QFont ToQFont(const forms::FontSpec& spec);
// Registers the substitutes of the Windows fonts the program names (Verdana,
// Tahoma, Arial, ...) that are missing here: the metric-compatible copy of
// Tahoma that Debian ships (else Liberation Sans), DejaVu Sans for Verdana,
// Liberation Sans for Arial. Safe to call more than once.
void InstallFontFallbacks();

Qt::CursorShape ToQCursor(forms::Cursor cursor);
Qt::Alignment ToQAlignment(forms::Alignment alignment,
                           forms::VerticalAlignment layout = forms::tlTop);

// The picture of a neutral bitmap, its texts drawn over the pixels. With
// `transparentCorner`, the colour of the bottom-left pixel becomes transparent
// (the classic rule for button glyphs).
QImage ToQImage(const forms::Bitmap& bitmap, bool transparentCorner = false);

// Qt name filters for a neutral filter ("Documentos de texto|*.txt|Todos os
// arquivos|*.*" gives "Documentos de texto (*.txt)" and "Todos os arquivos (*)";
// "*.*" means every file, as on the system the program comes from).
QStringList ToNameFilters(const std::vector<forms::FileFilter>& filters);

// The hint a tooltip shows: the part before "|", as the short hint.
QString ShortHint(const std::string& hint);

}  // namespace korv::qt
