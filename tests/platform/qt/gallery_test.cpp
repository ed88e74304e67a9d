// The gallery on the Qt back end: every kind of control gets a peer that shows
// the neutral geometry, captions, colours, fonts and states, and the whole
// form draws to a picture.
#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QTableView>

#include "platform/qt/convert.h"
#include "platform/qt/form_peer.h"
#include "platform/qt/render.h"
#include "tests/platform/qt/gallery.h"
#include "tests/platform/qt/qt_test_support.h"

namespace korv::qt::testing {
namespace {

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. A wrong type
// therefore records a failure and still returns null to the caller.
template <class W>
W* As(QWidget* widget) {
  auto* typed = qobject_cast<W*>(widget);
  EXPECT_NE(typed, nullptr);
  return typed;
}

// A new gallery is created and shown for each test, so a test may change controls or replace
// handlers without touching the next one.
class GalleryTest : public QtTest {
 protected:
  GalleryTest() : g(*app->CreateForm<Galeria>()) { g.Show(); }
  QWidget* W(const forms::Component& c) const { return back.WidgetOf(c); }
  Galeria& g;
};

TEST_F(GalleryTest, EveryControlShowsItsNeutralBoundsAndState) {
  // Compared with the neutral fields rather than literals, so moving a control in the gallery
  // needs no change here. The bars, the label and the image are left out because alignment or
  // their content may settle their bounds.
  const forms::Control* placed[] = {g.Grade,  g.Combo,    g.Radio,    g.Mascara,
                                    g.Texto,  g.Notas,    g.Estatico, g.Grupo,
                                    g.Painel, g.Calcular, g.Cancelar, g.Desabilitado};
  for (const forms::Control* c : placed) {
    SCOPED_TRACE(c->Name);
    // ASSERT, since the next lines dereference the widget.
    ASSERT_NE(W(*c), nullptr);
    EXPECT_EQ(W(*c)->geometry(), QRect(c->Left, c->Top, c->Width, c->Height));
    EXPECT_TRUE(W(*c)->isVisible());
  }
  EXPECT_FALSE(W(*g.Invisivel)->isVisible());
  EXPECT_FALSE(W(*g.Desabilitado)->isEnabled());
  // The image takes its picture's size; the label keeps its left and top.
  EXPECT_EQ(W(*g.Figura)->size(), QSize(64, 48));
  EXPECT_EQ(W(*g.Rotulo)->pos(), QPoint(220, 180));
  // Controls of a group box stand in it.
  EXPECT_EQ(W(*g.NoGrupo)->parentWidget(), W(*g.Grupo));
}

TEST_F(GalleryTest, TheWindowHasItsCaptionSizeAndFlags) {
  QWidget* window = W(g);
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Galeria de controles"));
  // The form's bounds include the frame, while QWidget::size() does not, hence the subtraction.
  EXPECT_EQ(window->size(), QSize(656 - kFrameWidth, 520 - kFrameHeight));
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xFF, 0xFB, 0xF0));  // cream
}

TEST_F(GalleryTest, AlignedBarsDockAtTheTopAndBottomOfTheClientArea) {
  // PeerOf gives a more general type, and the client area is reached only through FormPeer. The
  // bars' geometry is relative to that area, not to the window.
  auto* peer = dynamic_cast<FormPeer*>(back.PeerOf(g));
  ASSERT_NE(peer, nullptr);
  const QSize client = peer->Client()->size();
  EXPECT_EQ(W(*g.Barra)->geometry(), QRect(0, 0, client.width(), 29));
  // The bar's top is the client height less its own 19 pixels, so it ends exactly at the lower
  // edge.
  EXPECT_EQ(W(*g.Status)->geometry(), QRect(0, client.height() - 19, client.width(), 19));
  auto labels = W(*g.Status)->findChildren<QLabel*>();
  ASSERT_GE(labels.size(), 2);
  EXPECT_EQ(labels[0]->text(), QStringLiteral("pronto"));
  EXPECT_EQ(labels[0]->width(), 70);
  // Masked with one flag because the alignment also carries a vertical part, which may vary.
  EXPECT_TRUE(labels[0]->alignment() & Qt::AlignHCenter);
  // The menu bar stands above the client area.
  QMenuBar* bar = W(g)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(peer->Client()->y(), bar->height());
}

TEST_F(GalleryTest, CaptionsItemsAndHintsAreTheNeutralTexts) {
  EXPECT_EQ(As<QPushButton>(W(*g.Calcular))->text(), QStringLiteral("&Calcular"));
  // Qt derives a shortcut from the & whenever a button's text is set, so the peer has to clear it
  // afterwards or Alt+C would have two takers.
  EXPECT_TRUE(As<QPushButton>(W(*g.Calcular))->shortcut().isEmpty());  // the form takes Alt+C
  EXPECT_FALSE(As<QPushButton>(W(*g.Calcular))->icon().isNull());
  EXPECT_EQ(W(*g.Calcular)->toolTip(), QString::fromUtf8("Calcula as eficiências"));
  EXPECT_EQ(As<QLabel>(W(*g.Rotulo))->text(), QStringLiteral("Modelo"));
  EXPECT_EQ(As<QLabel>(W(*g.Estatico))->text(), QStringLiteral("Matriz de Dados"));
  EXPECT_EQ(As<QGroupBox>(W(*g.Grupo))->title(), QStringLiteral("Escolha do Decisor"));
  EXPECT_EQ(As<QLineEdit>(W(*g.Mascara))->text(), QStringLiteral("   "));  // three empty positions
  EXPECT_EQ(As<QLineEdit>(W(*g.Texto))->text(), QStringLiteral("CCR"));
  // The memo's separate lines arrive as one text joined by a newline, with none after the last.
  EXPECT_EQ(As<QPlainTextEdit>(W(*g.Notas))->toPlainText(),
            QStringLiteral("Primeira linha\nSegunda linha"));
  auto* combo = As<QComboBox>(W(*g.Combo));
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), QString::fromUtf8("Seleção de Variáveis"));
  EXPECT_EQ(combo->currentIndex(), 0);
  auto radios = W(*g.Radio)->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 2);
  EXPECT_EQ(radios[0]->text(), QString::fromUtf8("Região de Segurança"));
  EXPECT_TRUE(radios[0]->isChecked());
  EXPECT_FALSE(radios[1]->isChecked());
}

TEST_F(GalleryTest, MenuActionsFollowTheItems) {
  QAction* novo = back.ActionOf(*g.Novo);
  ASSERT_NE(novo, nullptr);
  EXPECT_EQ(novo->text(), QStringLiteral("Novo &DEA"));
  EXPECT_TRUE(back.ActionOf(*g.CCR)->isChecked());
  EXPECT_FALSE(back.ActionOf(*g.BCC)->isChecked());
  EXPECT_FALSE(back.ActionOf(*g.Desligado)->isEnabled());
  EXPECT_NE(back.ActionOf(*g.Modelo)->menu(), nullptr);
  // A change by code reaches the action at once.
  g.BCC->SetChecked(true);
  // Checking BCC must also clear CCR's action, as both items are in one radio group.
  EXPECT_TRUE(back.ActionOf(*g.BCC)->isChecked());
  EXPECT_FALSE(back.ActionOf(*g.CCR)->isChecked());
  g.Novo->SetEnabled(false);
  // Uses the pointer fetched at the start: the change has to reach the existing action, not a
  // replacement for it.
  EXPECT_FALSE(novo->isEnabled());
}

TEST_F(GalleryTest, FontsAndColoursComeFromTheNeutralObjects) {
  QWidget* grid = W(*g.Grade);
  // A positive Font.Height is taken as a size in pixels, so 12 in the gallery is a pixelSize of
  // 12.
  EXPECT_EQ(grid->font().pixelSize(), 12);
  // Verdana, or the family that stands in for it here.
  const QString family = QFontInfo(grid->font()).family();
  EXPECT_TRUE(family == "Verdana" || family == "DejaVu Sans") << family.toStdString();
  EXPECT_EQ(grid->palette().color(QPalette::Text), QColor(0, 0, 0x80));  // navy
  QWidget* label = W(*g.Rotulo);
  EXPECT_TRUE(label->font().bold());
  EXPECT_EQ(label->font().pixelSize(), 13);
  // The face colour of buttons is the system's.
  EXPECT_EQ(W(*g.Calcular)->palette().color(QPalette::Button),
            QApplication::palette().color(QPalette::Button));
}

TEST_F(GalleryTest, PlainDataChangedByAHandlerShowAfterTheEvent) {
  // Replaces the gallery's own handler, so this click does not log "Calcular".
  g.Calcular->OnClick = [this](forms::Object*) {
    g.Texto->Left = 430;  // plain data: no notification ...
    g.Rotulo->Font.Color = forms::clRed;
  };
  g.Calcular->UserClick();  // ... read when the event is done
  // Checked with no wait in between: the peers must be up to date by the time UserClick returns.
  EXPECT_EQ(W(*g.Texto)->x(), 430);
  EXPECT_EQ(W(*g.Rotulo)->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
}

TEST_F(GalleryTest, TheGalleryDrawsToAPicture) {
  const std::string path = ArtifactPath("gallery.png");
  ASSERT_TRUE(RenderFormToPng(g, path));
  // Read back from the file, so that the saved PNG is tested and not just the drawing.
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  // The picture is in device pixels: at a ratio of 2, it is twice the window's width and height.
  EXPECT_EQ(image.size(), W(g)->size() * W(g)->devicePixelRatio());
  // Not an empty picture: the cream client area, the money-green fixed cells,
  // the navy image and more.
  QSet<QRgb> colours;
  // Every third pixel in each direction is sampled, about a ninth of the picture, which is enough
  // to hit the broad areas looked for below.
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 20);
  EXPECT_TRUE(colours.contains(qRgb(0xFF, 0xFB, 0xF0)));
  EXPECT_TRUE(colours.contains(qRgb(0xC0, 0xDC, 0xC0)));
}

// The second application is made without the Qt back end and its form is never shown, so
// RenderForm has to work without a window already on screen.
TEST_F(GalleryTest, AHiddenFormOfTheHeadlessBackEndDrawsToo) {
  forms::Application headless;
  auto* other = headless.CreateForm<Galeria>();
  const QImage image = RenderForm(*other);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(656 - kFrameWidth, 520 - kFrameHeight));
  // x = 600 lies to the right of the placed controls, whose furthest edge is 440 + 110 = 550, and
  // y = 120 is between the two bars, so only the form's own colour can be there.
  EXPECT_EQ(image.pixel(600, 120), qRgb(0xFF, 0xFB, 0xF0));  // the client area, cream
  EXPECT_TRUE(RenderFormToPng(*other, ArtifactPath("gallery_headless.png")));
}

}  // namespace
}  // namespace korv::qt::testing
