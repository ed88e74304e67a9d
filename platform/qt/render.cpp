/*
 * Turns a form into a QImage by syncing its peers and grabbing the window's widget, using a
 * temporary mirror back end when the form's application has no Qt one.
 */
#include "platform/qt/render.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

#include "platform/forms/application.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_back_end.h"

namespace korv::qt {
namespace {

QImage Grab(QtBackEnd& backEnd, forms::Form& form) {
  backEnd.SyncForm(form);
  QWidget* window = backEnd.WidgetOf(form);
  // A null image, which RenderFormToPng turns into false before it touches the disk.
  if (!window) return {};
  // Layouts and geometry a hidden window has not processed yet.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  window->ensurePolished();
  return window->grab().toImage();
}

}  // namespace

QImage RenderForm(forms::Form& form) {
  EnsureQApplication();
  if (forms::Application* app = form.App()) {
    if (QtBackEnd* backEnd = QtBackEndOf(*app)) return Grab(*backEnd, form);
  }
  // Lives for this call only: the image is grabbed before the destructor frees the mirrored peers.
  QtBackEnd mirror{QtBackEnd::MirrorTag{}};
  return Grab(mirror, form);
}

bool RenderFormToPng(forms::Form& form, const std::string& path) {
  const QImage image = RenderForm(form);
  if (image.isNull()) return false;
  const QString file = ToQString(path);
  // QImage::save makes no folders itself; if mkpath fails, save reports it by returning false.
  QDir().mkpath(QFileInfo(file).absolutePath());
  return image.save(file, "PNG");
}

}  // namespace korv::qt
