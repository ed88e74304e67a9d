#include "platform/qt/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/qt/convert.h"

namespace korv::qt {
namespace {

// mrAll and mrYesToAll both give YesToAll, so the mapping cannot be inverted; RunMessageBox
// therefore keeps its own list of buttons and results. A result without a Qt counterpart gives
// NoButton, which the caller skips.
QMessageBox::StandardButton StandardButtonOf(forms::ModalResult result) {
  switch (result) {
    case forms::mrOk: return QMessageBox::Ok;
    case forms::mrCancel: return QMessageBox::Cancel;
    case forms::mrAbort: return QMessageBox::Abort;
    case forms::mrRetry: return QMessageBox::Retry;
    case forms::mrIgnore: return QMessageBox::Ignore;
    case forms::mrYes: return QMessageBox::Yes;
    case forms::mrNo: return QMessageBox::No;
    case forms::mrAll: return QMessageBox::YesToAll;
    case forms::mrNoToAll: return QMessageBox::NoToAll;
    case forms::mrYesToAll: return QMessageBox::YesToAll;
    case forms::mrClose: return QMessageBox::Close;
    default: return QMessageBox::NoButton;
  }
}

QMessageBox::Icon IconOf(forms::MsgIcon icon) {
  switch (icon) {
    case forms::MsgIcon::None: return QMessageBox::NoIcon;
    case forms::MsgIcon::Stop: return QMessageBox::Critical;
    case forms::MsgIcon::Warning: return QMessageBox::Warning;
    case forms::MsgIcon::Information: return QMessageBox::Information;
    case forms::MsgIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Qt's dialog opens narrower than its list's columns, whose texts it then
// cuts: each column is widened to its heading before the dialog shows, and
// once it is laid out the dialog to its columns (within the screen).
QTreeView* DetailView(QFileDialog& dialog) {
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  return tree && tree->model() ? tree : nullptr;
}

void WidenColumns(QFileDialog& dialog) {
  QTreeView* tree = DetailView(dialog);
  if (!tree) return;
  QHeaderView* header = tree->header();
  const QFontMetrics metrics(header->font());
  const int room = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                   header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 8;
  for (int i = 0; i < header->count(); ++i) {
    const QString heading = tree->model()->headerData(i, Qt::Horizontal).toString();
    const int wanted = metrics.horizontalAdvance(heading) + room;
    if (!header->isSectionHidden(i) && header->sectionSize(i) < wanted)
      header->resizeSection(i, wanted);
  }
  dialog.resize(dialog.sizeHint().expandedTo(QSize(640, 420)));
}

void FitToColumns(QFileDialog& dialog) {
  QTreeView* tree = DetailView(dialog);
  if (!tree) return;
  // The places at the left show their names whole too.
  auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
  auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
  if (splitter && places && splitter->count() == 2) {
    const int wanted = std::min(places->sizeHintForColumn(0) + 2 * places->frameWidth() + 12, 220);
    QList<int> sizes = splitter->sizes();
    if (sizes.size() == 2 && sizes[0] < wanted) {
      const int grow = wanted - sizes[0];
      sizes[0] = wanted;
      splitter->setSizes(sizes);
      dialog.resize(dialog.width() + grow, dialog.height());
    }
  }
  // The splitter shares a wider dialog between its panes: a few rounds.
  for (int round = 0; round < 4; ++round) {
    if (dialog.layout()) dialog.layout()->activate();
    // Room for a vertical scroll bar too, which a longer folder shows.
    const QScrollBar* bar = tree->verticalScrollBar();
    const int reserve = bar->isVisible() ? 0 : bar->sizeHint().width();
    const int extra = tree->header()->length() + reserve - tree->viewport()->width();
    if (extra <= 0) return;
    int width = dialog.width() + extra;
    if (const QScreen* screen = dialog.screen()) {
      width = std::min(width, screen->availableGeometry().width() - 40);
    }
    if (width <= dialog.width()) {
      // As wide as the screen allows: the names' column gives up the rest.
      QHeaderView* header = tree->header();
      const int name = header->sectionSize(0);
      header->resizeSection(
          0, std::max(name - extra, std::min(name, header->fontMetrics().averageCharWidth() * 20)));
      return;
    }
    dialog.resize(width, dialog.height());
  }
}

}  // namespace

int MessageBoxMinimumWidth(const QString& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  // Title bars often use a larger face than the program's; the frame's icon
  // and its three buttons take some 130 pixels.
  return QFontMetrics(font).horizontalAdvance(title) * 5 / 4 + 130;
}

forms::ModalResult RunMessageBox(const forms::MessageBoxRequest& request) {
  QMessageBox box(IconOf(request.Icon), ToQString(request.Caption), ToQString(request.Text));
  box.setTextFormat(Qt::PlainText);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);  // above the program's stay-on-top windows
  std::vector<std::pair<QAbstractButton*, forms::ModalResult>> buttons;
  for (forms::ModalResult result : request.Buttons) {
    const QMessageBox::StandardButton standard = StandardButtonOf(result);
    if (standard == QMessageBox::NoButton) continue;
    QAbstractButton* button = box.addButton(standard);
    if (result == forms::mrAll) button->setText(QStringLiteral("All"));
    buttons.emplace_back(button, result);
    if (result == request.DefaultButton) box.setDefaultButton(static_cast<QPushButton*>(button));
  }
  if (buttons.empty()) buttons.emplace_back(box.addButton(QMessageBox::Ok), forms::mrOk);
  // A short text makes a box too narrow for its title once the window
  // manager's icon and buttons take their part of the title bar.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(MessageBoxMinimumWidth(box.windowTitle()), 0), grid->rowCount(),
                  0, 1, grid->columnCount());
  }
  // Escape: Cancel when there is one, else the only button (an OK box).
  auto cancel = std::find_if(buttons.begin(), buttons.end(),
                             [](const auto& b) { return b.second == forms::mrCancel; });
  if (cancel != buttons.end()) {
    box.setEscapeButton(cancel->first);
  } else if (buttons.size() == 1) {
    box.setEscapeButton(buttons.front().first);
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const auto& [button, result] : buttons) {
    if (button == clicked) return result;
  }
  return cancel != buttons.end() ? forms::mrCancel : forms::mrNone;
}

std::optional<forms::FileDialogAnswer> RunFileDialog(const forms::FileDialog& dialog) {
  const bool save = dialog.IsSave();
  QString title = ToQString(dialog.Title);
  if (title.isEmpty()) title = save ? QStringLiteral("Salvar como") : QStringLiteral("Abrir");
  QFileDialog qdialog(nullptr, title);
  // Qt's own dialog: the same everywhere, and a test can answer it.
  qdialog.setOption(QFileDialog::DontUseNativeDialog);
  qdialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  qdialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (save) {
    qdialog.setFileMode(QFileDialog::AnyFile);
  } else {
    qdialog.setFileMode((dialog.Options & forms::ofFileMustExist) ? QFileDialog::ExistingFile
                                                                  : QFileDialog::AnyFile);
  }
  qdialog.setOption(QFileDialog::DontConfirmOverwrite,
                    !(dialog.Options & forms::ofOverwritePrompt));
  qdialog.setOption(QFileDialog::ReadOnly, false);
  // The overwrite prompt must ask about the name the file will have.
  qdialog.setDefaultSuffix(ToQString(dialog.DefaultExt));

  const QStringList filters = ToNameFilters(dialog.Filters());
  if (!filters.isEmpty()) {
    qdialog.setNameFilters(filters);
    const int index = std::clamp(dialog.FilterIndex, 1, static_cast<int>(filters.size()));
    qdialog.selectNameFilter(filters.at(index - 1));
  }
  const QString initialDir = ToQString(dialog.InitialDir);
  const QFileInfo preset(ToQString(dialog.FileName));
  if (!initialDir.isEmpty()) {
    qdialog.setDirectory(initialDir);
  } else if (!dialog.FileName.empty() && preset.dir().exists() &&
             preset.path() != QStringLiteral(".")) {
    qdialog.setDirectory(preset.dir());
  }
  if (!dialog.FileName.empty()) qdialog.selectFile(preset.fileName());

  WidenColumns(qdialog);
  QTimer::singleShot(0, &qdialog, [&qdialog] { FitToColumns(qdialog); });
  // Once the folder is read the size, type and date columns take what they show.
  if (auto* model = qdialog.findChild<QFileSystemModel*>()) {
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &qdialog, [&qdialog] {
      if (QTreeView* tree = DetailView(qdialog)) {
        for (int column = 1; column < tree->header()->count(); ++column) {
          const int before = tree->header()->sectionSize(column);
          tree->resizeColumnToContents(column);
          tree->header()->resizeSection(column,
                                        std::max(before, tree->header()->sectionSize(column)));
        }
      }
      FitToColumns(qdialog);
    });
  }
  if (qdialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = qdialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  forms::FileDialogAnswer answer;
  answer.FileName = ToStdString(QDir::toNativeSeparators(chosen.front()));
  if (!filters.isEmpty()) {
    answer.FilterIndex = static_cast<int>(filters.indexOf(qdialog.selectedNameFilter())) + 1;
  }
  return answer;
}

}  // namespace korv::qt
