#include "platform/qt/convert.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace korv::qt {

QColor ToQColor(forms::Color color) {
  using Role = forms::Color::Role;
  // The palette is read on each call, so a colour converted after a theme change follows the new
  // theme.
  const QPalette palette = QGuiApplication::palette();
  switch (color.SystemRole()) {
    case Role::None: break;
    case Role::BtnFace: return palette.color(QPalette::Button);
    case Role::BtnText: return palette.color(QPalette::ButtonText);
    case Role::Window: return palette.color(QPalette::Base);
    case Role::WindowText: return palette.color(QPalette::Text);
    case Role::Highlight: return palette.color(QPalette::Highlight);
    case Role::HighlightText: return palette.color(QPalette::HighlightedText);
    case Role::InfoBk: return palette.color(QPalette::ToolTipBase);
    case Role::ActiveBorder: break;  // Qt has no such role: the classic value
  }
  return QColor(color.Red(), color.Green(), color.Blue());
}

void InstallFontFallbacks() {
  // Tahoma, the forms' default font, has a metric-compatible free copy (Debian's
  // fonts-wine, outside fontconfig's folders): with it the texts take exactly
  // the room they were laid out for. DejaVu Sans, a Verdana-like face, is some
  // 15% wider and cut the headings of the layout's narrow columns.
  static const bool tahomaCopy = [] {
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return true;
    bool added = false;
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
      added |= QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0;
    }
    return added;
  }();
  (void)tahomaCopy;
  // Metric-compatible families first, so texts take the room they were laid
  // out for; else the closest in width (Liberation Sans is within a few per
  // cent of Tahoma's lower case).
  struct Fallback {
    const char* family;
    QStringList substitutes;
  };
  const Fallback fallbacks[] = {
      {"Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans"}},
      {"Tahoma", {"Liberation Sans", "DejaVu Sans"}},
      {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
      {"Arial", {"Liberation Sans", "DejaVu Sans"}},
      {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
      {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
  };
  for (const Fallback& f : fallbacks) {
    const QString family = QString::fromLatin1(f.family);
    if (QFontDatabase::hasFamily(family)) continue;
    if (QFont::substitutes(family) == f.substitutes) continue;
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, f.substitutes);
  }
}

QFont ToQFont(const forms::FontSpec& spec) {
  QFont font(ToQString(spec.Name));
  // Qt rejects a pixel size of 0 or less, so such heights become 1.
  font.setPixelSize(std::max(spec.Height, 1));
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  font.setUnderline(spec.Underline);
  return font;
}

Qt::CursorShape ToQCursor(forms::Cursor cursor) {
  switch (cursor) {
    case forms::crDefault:
    case forms::crArrow: return Qt::ArrowCursor;
    case forms::crHandPoint: return Qt::PointingHandCursor;
    case forms::crHourGlass: return Qt::WaitCursor;
    case forms::crIBeam: return Qt::IBeamCursor;
  }
  // Reached only by a value outside the enumeration.
  return Qt::ArrowCursor;
}

Qt::Alignment ToQAlignment(forms::Alignment alignment, forms::VerticalAlignment layout) {
  Qt::Alignment horizontal = Qt::AlignLeft;
  switch (alignment) {
    case forms::taLeftJustify: horizontal = Qt::AlignLeft; break;
    case forms::taRightJustify: horizontal = Qt::AlignRight; break;
    case forms::taCenter: horizontal = Qt::AlignHCenter; break;
  }
  Qt::Alignment vertical = Qt::AlignTop;
  switch (layout) {
    case forms::tlTop: vertical = Qt::AlignTop; break;
    case forms::tlCenter: vertical = Qt::AlignVCenter; break;
    case forms::tlBottom: vertical = Qt::AlignBottom; break;
  }
  return horizontal | vertical;
}

QImage ToQImage(const forms::Bitmap& bitmap, bool transparentCorner) {
  if (bitmap.Empty()) return {};
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
  const std::vector<std::uint32_t>& pixels = bitmap.Pixels();
  // The pixel at x 0 in the last row names the transparent colour; its alpha is masked off so that
  // colour alone is compared.
  const std::uint32_t clear = bitmap.PixelRgba(0, bitmap.Height() - 1) & 0xFFFFFFu;
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Pixels lie row by row: with a width of 16, x 3 in row 2 is at 2 * 16 + 3 = 35. The cast
      // makes the product a size_t, so it cannot overflow an int.
      std::uint32_t argb = pixels[static_cast<size_t>(y) * bitmap.Width() + x];
      // Zero clears the alpha too: with a corner of 0xFFFF00FF, each pixel whose low 24 bits are
      // 0xFF00FF becomes fully transparent.
      if (transparentCorner && (argb & 0xFFFFFFu) == clear) argb = 0;
      line[x] = argb;
    }
  }
  // Texts are painted after the transparent colour is removed, so a text in that same colour stays
  // visible.
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const forms::Bitmap::TextItem& item : bitmap.Texts()) {
    // The font is kept for its metrics: drawText places the baseline, so an item at Y 10 with an
    // ascent of 9 is drawn at 19.
    QFont font = ToQFont(item.Font);
    painter.setFont(font);
    painter.setPen(ToQColor(item.Font.Color));
    // The item's point is the top-left corner of the text, as the classic canvas places it.
    painter.drawText(QPoint(item.X, item.Y + QFontMetrics(font).ascent()), ToQString(item.Text));
  }
  return image;
}

QStringList ToNameFilters(const std::vector<forms::FileFilter>& filters) {
  QStringList result;
  for (const forms::FileFilter& filter : filters) {
    QStringList patterns;
    for (const std::string& pattern : filter.Patterns) {
      // Qt takes "*.*" literally and would leave out names without a dot, so it becomes "*".
      patterns << (pattern == "*.*" ? QStringLiteral("*") : ToQString(pattern));
    }
    // A filter without patterns shows all files, rather than an empty pair of brackets.
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    // "Text" with "*.txt" and "*.log" becomes "Text (*.txt *.log)". Both values go into one arg
    // call, so a "%2" inside the description is not replaced.
    result << QStringLiteral("%1 (%2)").arg(ToQString(filter.Description), patterns.join(' '));
  }
  return result;
}

QString ShortHint(const std::string& hint) {
  const QString text = ToQString(hint);
  const qsizetype bar = text.indexOf('|');
  // "Save|Saves the file" gives "Save"; a hint that begins with the bar gives an empty text.
  return bar < 0 ? text : text.left(bar);
}

}  // namespace korv::qt
