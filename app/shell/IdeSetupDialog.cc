/*
 * Builds the set-up dialog, fills it from the set-up file, and on OK checks the entries, hands
 * them to the start-up parameters and writes them back. Paths go through the file-system encoding,
 * while the job number goes through the Windows-1252 conversion. The job number box is filtered
 * key by key in eventFilter. The dialog has a fixed size and centres itself on its screen when
 * shown.
 */
#include "app/shell/IdeSetupDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/shell/Cp1252.h"
#include "app/shell/IdeSetup.h"
#include "app/shell/StartupParameters.h"
#include "app/shell/UserDialogs.h"
#include "platform/IniFile.h"

namespace tn {
namespace {

// Paths are file-system bytes; everything else is Windows-1252.
QString PathText(const std::string& path) {
    // decodeName and encodeName use the local file-name encoding, so a path read from the file and
    // written back keeps its bytes.
    return QFile::decodeName(QByteArray::fromStdString(path));
}
std::string PathOf(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// setBuddy ties each caption to its control, and the parent makes the dialog free the label.
QLabel* Label(const QString& name, const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

TOK_IDEsetup::TOK_IDEsetup(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("OK_IDEsetup"));
    setWindowTitle(QStringLiteral("Command line parameters"));

    ebJobNo = new QLineEdit(this);
    ebJobNo->setObjectName(QStringLiteral("ebJobNo"));
    ebJobNo->setAccessibleName(QStringLiteral("Job No"));
    // The dialog screens this box's key presses itself in eventFilter.
    ebJobNo->installEventFilter(this);
    ebJobNo->setFixedWidth(120);
    ebDataDir = new QLineEdit(this);
    ebDataDir->setObjectName(QStringLiteral("ebDataDir"));
    ebDataDir->setAccessibleName(QStringLiteral("Data Dir"));
    ebDataDir->setMinimumWidth(260);
    btnBrowseData = new QPushButton(QStringLiteral("Browse"), this);
    btnBrowseData->setObjectName(QStringLiteral("btnBrowseData"));
    btnBrowseData->setAccessibleName(QStringLiteral("Browse"));
    // Browse and Cancel are not auto-default, so Enter goes to OK as the default button rather
    // than to a focused Browse or Cancel.
    btnBrowseData->setAutoDefault(false);
    chkbxReadOnly = new QCheckBox(this);
    chkbxReadOnly->setObjectName(QStringLiteral("chkbxReadOnly"));
    chkbxReadOnly->setAccessibleName(QStringLiteral("Read only"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAccessibleName(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAccessibleName(QStringLiteral("Cancel"));
    btnCancel->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(Label(QStringLiteral("lblJobNo"), QStringLiteral("Job No"), ebJobNo, this), 0,
                    0);
    grid->addWidget(ebJobNo, 0, 1, Qt::AlignLeft);
    grid->addWidget(
        Label(QStringLiteral("lblDataDir"), QStringLiteral("Data Dir"), ebDataDir, this), 1, 0);
    grid->addWidget(ebDataDir, 1, 1);
    grid->addWidget(btnBrowseData, 1, 2);
    grid->addWidget(
        Label(QStringLiteral("lblReadOnly"), QStringLiteral("Read only"), chkbxReadOnly, this), 2,
        0);
    grid->addWidget(chkbxReadOnly, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // SetFixedSize makes the layout's size hint the dialog's fixed size, so the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnBrowseData, &QPushButton::clicked, this, &TOK_IDEsetup::BrowseDataClick);
    connect(btnOK, &QPushButton::clicked, this, &TOK_IDEsetup::OKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Loaded after the widgets exist. Missing values give empty boxes and an unchecked read-only
    // box.
    const TIdeSetup setup = LoadIdeSetup();
    ebJobNo->setText(ToQString(setup.JobNo));
    ebDataDir->setText(PathText(setup.DataDir));
    chkbxReadOnly->setChecked(setup.ReadOnly);
}

bool TOK_IDEsetup::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the job number box are screened. Every other event and widget goes to
    // the base filter.
    if (watched != ebJobNo || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Copy, paste and cut pass; so do the dialog's own keys and keys that type nothing.
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
        key->matches(QKeySequence::Cut))
        return false;
    // These keys move the focus, edit or belong to the dialog, so they pass even though their text
    // would be refused below.
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return false;
        default:
            break;
    }
    const QString text = key->text();
    // Keys with no text, such as the arrows or Home, only move the cursor and pass.
    if (text.isEmpty()) return false;
    // Text of more than one character, or a non-ASCII character, is refused outright, so only
    // single ASCII characters reach IsJobNoChar. Returning true consumes the key, so the box never
    // sees it.
    const bool allowed = text.size() == 1 && text[0].unicode() < 128 &&
                         IsJobNoChar(static_cast<char>(text[0].unicode()));
    return !allowed;  // every other typed character is dropped
}

void TOK_IDEsetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* s = screen()) {
        const QRect area = s->geometry();
        // Centred on the whole screen geometry after the base show. A 300 by 120 dialog on a 1920
        // by 1080 screen lands at 810, 480.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TOK_IDEsetup::BrowseDataClick() {
    // The current text starts the folder choice. Cancelling the choice leaves the box as it was.
    const auto folder = UserDialogs().SelectFolder("Select Data Dir", PathOf(ebDataDir->text()));
    if (folder) ebDataDir->setText(PathText(*folder));
}

void TOK_IDEsetup::OKClick() {
    const std::string jobNo = FromQString(ebJobNo->text());
    const std::string dataDir = PathOf(ebDataDir->text());
    // A failed check shows its message and keeps the dialog open for correction.
    if (const std::string problem = CheckIdeSetup(jobNo, dataDir); !problem.empty()) {
        ShowMessage(TMessageKind::Information, problem);
        return;
    }
    // The run's parameters are set before the file is written, so a write failure below still lets
    // the run start with these entries.
    SetStartupParameters(jobNo, dataDir, chkbxReadOnly->isChecked());
    try {
        SaveIdeSetup(TIdeSetup{jobNo, dataDir, chkbxReadOnly->isChecked()});
    } catch (const platform::IniFileError& e) {
        // The run can go ahead; only the next run's defaults are lost.
        ShowMessage(TMessageKind::Error, e.what());
    }
    accept();
}

}  // namespace tn
