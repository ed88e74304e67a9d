// What the Qt tests share: an application on the Qt back end, the folder for
// pictures, typing through the focused widget as a keyboard does, and
// answering the next modal box or dialog from a timer.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/application.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_back_end.h"

namespace korv::qt::testing {

// Where the tests write their pictures (under the build folder).
inline std::string ArtifactPath(const std::string& name) {
  return std::string(KORV_QT_ARTIFACTS) + "/" + name;
}

class QtTest : public ::testing::Test {
 protected:
  QtTest() : app(MakeQtApplication()), back(*QtBackEndOf(*app)) {}

  // Shows a window and waits until Qt has it on the (offscreen) screen and active.
  static void WaitUntilActive(QWidget* window) {
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  // Types each character into the widget that has the focus now, as a keyboard would.
  static void Type(const QString& text, QWidget* fallback) {
    for (QChar c : text) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
      QTest::keyClick(target, c.toLatin1());
    }
  }
  static void Press(Qt::Key key, QWidget* fallback, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    QTest::keyClick(target, key, mods);
  }

  std::unique_ptr<forms::Application> app;
  QtBackEnd& back;
};

// The share of the top and left edges of `mark` (a focus mark's rectangle in
// the picture) that are drawn dark, as the style's dotted line is: about half
// where the mark is, none where it is not.
inline double DarkShareOfMark(const QImage& image, const QRect& mark) {
  int dark = 0;
  int all = 0;
  auto look = [&](int x, int y) {
    ++all;
    if (qGray(image.pixel(x, y)) < 110) ++dark;
  };
  for (int x = mark.left() + 2; x < mark.right() - 1; ++x) look(x, mark.top());
  for (int y = mark.top() + 2; y < mark.bottom() - 1; ++y) look(mark.left(), y);
  return all ? static_cast<double>(dark) / all : 0.0;
}

// Calls `answer` with the modal widget as soon as one shows (the box or
// dialog a handler opened), from the modal loop that waits for it.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, int triesLeft = 200) {
  QTimer::singleShot(10, [answer = std::move(answer), triesLeft]() mutable {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      answer(modal);
    } else if (triesLeft > 0) {
      AnswerNextModal(std::move(answer), triesLeft - 1);
    }
  });
}

}  // namespace korv::qt::testing
