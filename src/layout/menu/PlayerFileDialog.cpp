/*
 * Gets a file path from the player, or from a chooser set beforehand, which then replaces the
 * dialog entirely. The dialog is built for saving or opening, runs until it is closed, and yields
 * the path or an empty text. Nothing is read or written here; that is left to the caller.
 */
#include "layout/menu/PlayerFileDialog.h"

#include "layout/gui/Stage.h"
#include "services/AppService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

namespace menu {
namespace {

// The chooser is created on first use, so it does not depend on the order in which static objects
// are set up. It starts empty, which means the real dialog.
PlayerFileDialog::Chooser& chooser() {
    static PlayerFileDialog::Chooser c;
    return c;
}

// Kept without its dot, which suggestedName and the name filter add themselves.
const QString kSuffix = QStringLiteral("cindermoor-player");

} // namespace

void PlayerFileDialog::setChooser(Chooser c) {
    chooser() = std::move(c);
}

QString PlayerFileDialog::suggestedName(const QString& nickname) {
    static const QRegularExpression unsafe(QStringLiteral("[^\\w\\-]+"));
    QString base = QString(nickname).replace(unsafe, QStringLiteral("_"));
    if (base.isEmpty() || base == QLatin1String("_"))
        base = QStringLiteral("player");
    return base + QLatin1Char('.') + kSuffix;
}

QString PlayerFileDialog::choose(services::AppService& s, QWidget* parent, Purpose purpose,
                                 const QString& suggested) {
    if (chooser())
        return chooser()(purpose, suggested);

    // Qt's own words of the dialog (columns, menus, tool tips) in the game's language,
    // for as long as it is open, where the system has them.
    QTranslator qtWords;
    // Installed before the dialog is built, so its texts come up translated. Language "DE" looks
    // for "qtbase_de"; if that is not found, the dialog still opens, with Qt's default words.
    const bool translated = qtWords.load(QStringLiteral("qtbase_") + s.language.toLower(),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                            QCoreApplication::installTranslator(&qtWords);

    const bool saving = purpose == Purpose::Save;
    QFileDialog dialog(gui::Stage::hostWindow(parent),
                       s.getText(saving ? QStringLiteral("transfer.saveTitle")
                                        : QStringLiteral("transfer.openTitle")));
    // A native dialog would bring the desktop's own words and could ignore the labels set below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Room for the folder and its files beside each other.
    dialog.setMinimumSize(760, 480);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening insists on an existing file.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {s.getText(QStringLiteral("transfer.filter")) + QStringLiteral(" (*.") + kSuffix +
             QLatin1Char(')'),
         s.getText(QStringLiteral("transfer.allFiles")) + QStringLiteral(" (*)")});
    // Completes a name typed without an ending: "mara" becomes "mara.cindermoor-player".
    dialog.setDefaultSuffix(kSuffix);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    if (saving)
        dialog.selectFile(suggested);
    dialog.setLabelText(QFileDialog::LookIn, s.getText(QStringLiteral("transfer.lookIn")));
    dialog.setLabelText(QFileDialog::FileName, s.getText(QStringLiteral("transfer.fileName")));
    dialog.setLabelText(QFileDialog::FileType, s.getText(QStringLiteral("transfer.fileType")));
    dialog.setLabelText(QFileDialog::Accept, s.getText(saving ? QStringLiteral("transfer.save")
                                                              : QStringLiteral("transfer.open")));
    dialog.setLabelText(QFileDialog::Reject, s.getText(QStringLiteral("transfer.cancel")));
    // exec() blocks until the dialog closes, so the translator can be removed right after it. The
    // check for an empty list protects first() below.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (translated)
        QCoreApplication::removeTranslator(&qtWords);
    return chosen ? dialog.selectedFiles().first() : QString();
}

} // namespace menu
