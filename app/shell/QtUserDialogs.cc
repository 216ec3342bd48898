/*
 * Implements the program's user-dialog interface with Qt. Message boxes take the application
 * display name as title and an icon chosen from the message kind, while folder and save-file
 * choices go through QFileDialog. Each dialog is parented to the active window, else to the
 * fallback given at construction. Paths cross between std::string and QString through QFile's
 * local file-name encoding, while titles and texts go through ToQString.
 */
#include "app/shell/QtUserDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "app/shell/Cp1252.h"

namespace tn {
namespace {

QMessageBox::Icon IconOf(TMessageKind kind) {
    switch (kind) {
        case TMessageKind::Plain:
            return QMessageBox::NoIcon;
        case TMessageKind::Information:
            return QMessageBox::Information;
        case TMessageKind::Warning:
            return QMessageBox::Warning;
        case TMessageKind::Error:
            return QMessageBox::Critical;
        case TMessageKind::Confirmation:
            return QMessageBox::Question;
    }
    // Reached only for a value outside the enumeration; such a message shows no icon.
    return QMessageBox::NoIcon;
}

// Message texts break lines with CR; Qt breaks them with LF.
QString MessageText(const std::string& text) {
    QString shown = ToQString(text);
    // CRLF must be replaced first: replacing lone CR first would turn "a\r\nb" into "a\n\nb", an
    // extra empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

}  // namespace

QWidget* QtUserDialogs::Parent() const {
    QWidget* active = QApplication::activeWindow();
    // With no active window and no fallback the parent is null and the dialog is top-level.
    return active ? active : fallbackParent_;
}

TMessageAnswer QtUserDialogs::ShowMessageBox(TMessageKind kind, const std::string& text,
                                             TMessageButtons buttons) {
    // Created with no buttons; the switch below adds them from the requested set.
    QMessageBox box(IconOf(kind), QApplication::applicationDisplayName(), MessageText(text),
                    QMessageBox::NoButton, Parent());
    box.setObjectName(QStringLiteral("MessageBox"));
    switch (buttons) {
        case TMessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case TMessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case TMessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case TMessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return TMessageAnswer::Ok;
        case QMessageBox::Yes:
            return TMessageAnswer::Yes;
        case QMessageBox::No:
            return TMessageAnswer::No;
        default:
            // A Cancel button, Escape or closing the box land here: a box that offers only Ok
            // counts as Ok, any other as Cancel, so a dismissal never reads as Yes or No.
            return buttons == TMessageButtons::Ok ? TMessageAnswer::Ok : TMessageAnswer::Cancel;
    }
}

std::optional<std::string> QtUserDialogs::SelectFolder(const std::string& title,
                                                       const std::string& startFolder) {
    const QString folder = QFileDialog::getExistingDirectory(
        Parent(), ToQString(title), QFile::decodeName(QByteArray::fromStdString(startFolder)));
    // An empty name is how the dialog reports a cancel, so it becomes nullopt.
    if (folder.isEmpty()) return std::nullopt;
    // encodeName reverses the decodeName used for the start folder, so a path goes back in the
    // same byte form it came in.
    return QFile::encodeName(folder).toStdString();
}

std::optional<std::string> QtUserDialogs::SelectSaveFile(const std::string& title,
                                                         const std::string& startFile,
                                                         const std::string& filter) {
    const QString file = QFileDialog::getSaveFileName(
        Parent(), ToQString(title), QFile::decodeName(QByteArray::fromStdString(startFile)),
        ToQString(filter));
    if (file.isEmpty()) return std::nullopt;
    return QFile::encodeName(file).toStdString();
}

}  // namespace tn
