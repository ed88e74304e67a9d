// The focus shows: the program's style draws its dotted mark on the focused
// button, drop-down list and radio button, whoever moved the focus there
// (Tab through the forms layer, Enter in a handler, SetFocus), and on no
// other control. Each case is drawn to a PNG under the build folder.
#include <QComboBox>
#include <QRadioButton>

#include "platform/forms/forms.h"
#include "platform/qt/render.h"
#include "platform/qt/style.h"
#include "tests/platform/qt/qt_test_support.h"

namespace korv::qt::testing {
namespace {

class FocusMarkTest : public QtTest {
 protected:
  FocusMarkTest() : form(*app->CreateForm<forms::Form>()) {
    form.SetBounds(0, 0, 360, 220);
    ok = Button("&OK", 10);
    cancel = Button("Cancela&r", 130);
    combo = new forms::ComboBox(&form);
    combo->Style = forms::csDropDownList;
    combo->Items.Add("CCR (CRS)");
    combo->Items.Add("BCC (VRS)");
    combo->SetItemIndex(0);
    combo->SetBounds(10, 60, 150, 24);
    group = new forms::RadioGroup(&form);
    group->SetCaption(" Normalização ");
    group->Items.Add("Não");
    group->Items.Add("Sim");
    group->SetItemIndex(0);
    group->SetBounds(10, 100, 150, 70);
    form.Show();
    WaitUntilActive(back.WidgetOf(form));
  }

  forms::BitBtn* Button(const char* caption, int left) {
    auto* b = new forms::BitBtn(&form);
    b->SetCaption(caption);
    b->SetBounds(left, 10, 100, 32);
    return b;
  }

  // The dotted mark's rectangle of each control, in the window's pixels.
  QRect MarkOf(forms::Control& control) const {
    QWidget* w = back.WidgetOf(control);
    QWidget* window = back.WidgetOf(form);
    QRect local;
    if (auto* box = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox option;
      option.initFrom(box);
      option.editable = false;
      local = static_cast<const ProgramStyle*>(box->style())->ComboFocusRect(option, box);
    } else if (auto* radio = w->findChild<QRadioButton*>()) {
      QStyleOptionButton option;
      option.initFrom(radio);
      option.text = radio->text();
      local = radio->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, radio);
      return local.translated(radio->mapTo(window, QPoint(0, 0)));
    } else {
      local = ProgramStyle::ButtonFocusRect(w->rect());
    }
    return local.translated(w->mapTo(window, QPoint(0, 0)));
  }

  forms::Form& form;
  forms::BitBtn* ok;
  forms::BitBtn* cancel;
  forms::ComboBox* combo;
  forms::RadioGroup* group;
};

TEST_F(FocusMarkTest, TheFocusedControlAloneShowsTheMark) {
  forms::Control* const controls[] = {ok, cancel, combo, group};
  const char* const names[] = {"ok", "cancel", "combo", "radio"};
  for (int focused = 0; focused < 4; ++focused) {
    SCOPED_TRACE(names[focused]);
    controls[focused]->SetFocus();
    app->Back().EventDone();
    const QImage image = RenderForm(form).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    image.save(
        QString::fromStdString(ArtifactPath(std::string("focus/") + names[focused] + ".png")));
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(names[c]);
      const double share = DarkShareOfMark(image, MarkOf(*controls[c]));
      if (c == focused) {
        EXPECT_GT(share, 0.3);
      } else {
        EXPECT_LT(share, 0.1);
      }
    }
  }
}

}  // namespace
}  // namespace korv::qt::testing
