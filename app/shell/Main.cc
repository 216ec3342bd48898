/*
 * Builds the main window around a navigator and a client panel that shows one screen at a time.
 * FormCreate then runs the start-up in order: help, colours, parameters, host connection,
 * placement, categories, form, validation, screen list and navigator. Each step is named so a
 * failure message can say where it stopped. The first show either posts a close after a failed
 * start or switches to screen 0. Tree nodes, View menu entries, screen buttons and screen messages
 * all reach the switcher through Request and Switch, which is handed the window itself. Every
 * change a screen reports revalidates the form and restyles the V-errors button.
 */
#include "app/shell/Main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/help/HTMLHelp.h"
#include "app/help/HelpContext.h"
#include "app/shell/About.h"
#include "app/shell/ButtonGlyphs.h"
#include "app/shell/ChildForm.h"
#include "app/shell/Colouring.h"
#include "app/shell/Cp1252.h"
#include "app/shell/Details.h"
#include "app/shell/Finalisation.h"
#include "app/shell/GradientStrip.h"
#include "app/shell/HostProtocol.h"
#include "app/shell/HostWindowPump.h"
#include "app/shell/Navigator.h"
#include "app/shell/QtPlacement.h"
#include "app/shell/ScreenMessages.h"
#include "app/shell/Settings.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/UserDialogs.h"
#include "app/shell/ValidationNavigation.h"
#include "app/shell/ValidationScreen.h"
#include "engine/text/Errors.h"
#include "platform/Folders.h"
#include "platform/ProcessInfo.h"
#include "platform/Registry.h"

namespace tn {
namespace {

constexpr int kNavigatorWidth = 119;
constexpr int kNavigatorTopHeight = 26;
constexpr int kGradientWidth = 8;
constexpr int kGradientBands = 20;
constexpr int kTagRole = Qt::UserRole;
constexpr int kSecondTextRole = Qt::UserRole + 1;
constexpr int kFinalisationHelpContext = 14002;

const QColor kNoErrorsText(204, 254, 199);
const QColor kErrorsText(255, 255, 0);

// The folder keeps its trailing slash so the help file name can be appended directly. A path with
// no slash gives an empty folder.
QString ProgramFolder() {
    const std::string exe = platform::ExecutablePath();
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? QString() : ToQString(exe.substr(0, slash + 1));
}

}  // namespace

TfmMain::TfmMain(std::vector<std::string> parameters, TProgramServices services, QWidget* parent)
    : QMainWindow(parent), parameters_(std::move(parameters)), services_(std::move(services)) {
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QString::fromLatin1(kLoadingCaption));
    resize(kMainWidth, kMainHeight);
    setMinimumSize(kMainMinWidth, kMainMinHeight);
    // The widgets must exist before FormCreate, which enables buttons, colours the panels and
    // fills the navigator.
    BuildWindow();
    FormCreate();
}

TfmMain::~TfmMain() {
    // The screen borrows the form objects: free it while they exist.
    delete shown_;
    shown_ = nullptr;
    // Removes the help error handler that FormCreate installed.
    SetHelpErrorBox({});
}

platform::WindowHandle TfmMain::HostHandle() const {
    // 0 until ConnectHost has made the host window, and also after a start-up that failed before
    // that step.
    return hostWindow_ ? hostWindow_->Handle() : 0;
}

// ---------------------------------------------------------------------------------------------
// Layout

void TfmMain::BuildWindow() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlMain"));
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    BuildNavigatorPanel(central);
    row->addWidget(pnlNavigator);

    pnlClient = new QWidget(central);
    NameControl(pnlClient, "pnlClient", QStringLiteral("Screen"));
    pnlClient->setAutoFillBackground(true);
    auto* clientLayout = new QVBoxLayout(pnlClient);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pnlClient, 1);
    setCentralWidget(central);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("sbStatus"));
    bar->setAccessibleName(QStringLiteral("Status"));
    bar->setSizeGripEnabled(true);
    const char* texts[3] = {"Client ID", "Screen No =", ""};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(texts[i]), bar);
        panel->setObjectName(QStringLiteral("sbStatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        statusPanels_[i] = panel;
        // The first two panels keep the width of their text through SetStatusPanel. The third,
        // added with stretch 1, takes the rest of the bar.
        bar->addWidget(panel, i == 2 ? 1 : 0);
        SetStatusPanel(panel, panel->text());
    }
    setStatusBar(bar);
    BuildMenus();
}

void TfmMain::BuildNavigatorPanel(QWidget* parent) {
    pnlNavigator = new QWidget(parent);
    NameControl(pnlNavigator, "pnlNavigator", QStringLiteral("Navigator panel"));
    pnlNavigator->setFixedWidth(kNavigatorWidth);
    pnlNavigator->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(pnlNavigator);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    row->addLayout(column, 1);

    lblNavigatorTop = new QLabel(pnlNavigator);
    lblNavigatorTop->setObjectName(QStringLiteral("lblNavigatorTop"));
    lblNavigatorTop->setFixedHeight(kNavigatorTopHeight);
    lblNavigatorTop->setAutoFillBackground(true);
    auto* topRow = new QHBoxLayout(lblNavigatorTop);
    topRow->setContentsMargins(1, 0, 1, 0);
    topRow->setSpacing(1);
    // These top buttons take no focus, so clicking one leaves the keyboard focus where it was.
    auto makeTopButton = [&](const char* name, const QString& label, const QIcon& icon) {
        auto* button = new QToolButton(lblNavigatorTop);
        NameControl(button, name, label);
        button->setToolTip(label);
        button->setIcon(icon);
        button->setFixedSize(25, 25);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        topRow->addWidget(button);
        return button;
    };
    btnSave = makeTopButton("btnSave", QStringLiteral("Save"), SaveGlyph());
    btnSave->setToolTip(QStringLiteral("Save the tax return"));
    btnDocManager =
        makeTopButton("btnDocManager", QStringLiteral("Document Manager"), FolderGlyph());
    // Save has its menu entry; the document manager has none, so its button takes the focus
    // from Tab and has a shortcut of its own.
    btnDocManager->setFocusPolicy(Qt::StrongFocus);
    btnDocManager->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    topRow->addStretch(1);
    connect(btnSave, &QToolButton::clicked, this, &TfmMain::btnSaveClick);
    connect(btnDocManager, &QToolButton::clicked, this, &TfmMain::btnDocManagerClick);
    column->addWidget(lblNavigatorTop);

    // The outlook-style bar: one group, "Navigator", holding the tree.
    obNavigator = new QWidget(pnlNavigator);
    obNavigator->setObjectName(QStringLiteral("obNavigator"));
    obNavigator->setAutoFillBackground(true);
    auto* bar = new QVBoxLayout(obNavigator);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    obgNavigator = new QPushButton(QStringLiteral("Navigator"), obNavigator);
    NameControl(obgNavigator, "obgNavigator", QStringLiteral("Navigator group"));
    obgNavigator->setFocusPolicy(Qt::NoFocus);
    obgNavigator->setFixedHeight(20);
    bar->addWidget(obgNavigator);
    tvSelection = new QTreeWidget(obNavigator);
    NameControl(tvSelection, "tvSelection", QStringLiteral("Navigator"));
    tvSelection->setHeaderHidden(true);
    tvSelection->setColumnCount(1);
    tvSelection->setRootIsDecorated(true);
    tvSelection->setItemsExpandable(true);
    tvSelection->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree never takes the focus either. The keyboard reaches the same entries through the
    // View menu built alongside it.
    tvSelection->setFocusPolicy(Qt::NoFocus);
    tvSelection->setFrameShape(QFrame::NoFrame);
    tvSelection->setIndentation(12);
    // Both a click and an activation select. The tag stored under kTagRole tells SelectEntry which
    // entry was chosen.
    connect(tvSelection, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        SelectEntry(FromQString(item->text(0)), FromQString(item->data(0, kTagRole).toString()));
    });
    connect(tvSelection, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        SelectEntry(FromQString(item->text(0)), FromQString(item->data(0, kTagRole).toString()));
    });
    bar->addWidget(tvSelection, 1);
    column->addWidget(obNavigator, 1);

    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(5, 4, 5, 4);
    bottom->setSpacing(4);
    btnVErrors = new QPushButton(QStringLiteral("No VErrors"), pnlNavigator);
    NameControl(btnVErrors, "btnVErrors", QStringLiteral("No VErrors"));
    btnVErrors->setFixedSize(108, 18);
    btnVErrors->setFlat(true);
    QFont bold = btnVErrors->font();
    bold.setBold(true);
    btnVErrors->setFont(bold);
    connect(btnVErrors, &QPushButton::clicked, this, &TfmMain::btnVErrorsClick);
    bottom->addWidget(btnVErrors, 0, Qt::AlignHCenter);
    btnSpecificHelp = new QPushButton(QStringLiteral("Help"), pnlNavigator);
    NameControl(btnSpecificHelp, "btnSpecificHelp", QStringLiteral("Help"));
    btnSpecificHelp->setToolTip(QStringLiteral("Help on this screen"));
    connect(btnSpecificHelp, &QPushButton::clicked, this, &TfmMain::ShowScreenHelp);
    bottom->addWidget(btnSpecificHelp);
    column->addLayout(bottom);

    gradient_ = new TGradientStrip(QColor(101, 120, 157), QColor(242, 237, 230), kGradientBands,
                                   pnlNavigator);
    gradient_->setObjectName(QStringLiteral("grdNavigator"));
    gradient_->setFixedWidth(kGradientWidth);
    row->addWidget(gradient_);

    // The filter gives these four buttons F1 for the shown screen's help and Enter to press them.
    for (QWidget* w : {static_cast<QWidget*>(btnSave), static_cast<QWidget*>(btnDocManager),
                       static_cast<QWidget*>(btnVErrors), static_cast<QWidget*>(btnSpecificHelp)})
        w->installEventFilter(this);
}

void TfmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"), this, &TfmMain::btnSaveClick);
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    mnuFileSave->setShortcut(QKeySequence::Save);
    mnuFilePrint =
        mnuFile->addAction(QStringLiteral("&Print"), this, &TfmMain::mnuFilePrintClick);
    mnuFilePrint->setObjectName(QStringLiteral("mnuFilePrint"));
    mnuFilePrint->setShortcut(QKeySequence::Print);
    mnuFile->addSeparator();
    // Exit goes through close, so it asks about saving like any other close.
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));

    mnuView = bar->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpGeneral =
        mnuHelp->addAction(QStringLiteral("&General Help"), this, [this] { OpenHelp(0); });
    mnuHelpGeneral->setObjectName(QStringLiteral("mnuHelpGeneral"));
    mnuHelpScreen = mnuHelp->addAction(QStringLiteral("Help On This &Screen"), this,
                                       &TfmMain::ShowScreenHelp);
    mnuHelpScreen->setObjectName(QStringLiteral("mnuHelpScreen"));
    mnuHelp->addSeparator();
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About"), this, &TfmMain::mnuHelpAboutClick);
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
}

void TfmMain::SetStatusPanel(QLabel* panel, const QString& text) {
    panel->setText(text);
    panel->setAccessibleName(text);
    // The width is fixed to the text plus padding and both frame edges, so the panel resizes with
    // each new text.
    panel->setFixedWidth(panel->fontMetrics().horizontalAdvance(text) + 10 +
                         2 * panel->frameWidth());
}

void TfmMain::ApplyColours() {
    const TColourScheme& scheme = ColourScheme();
    const QColor navigator = ToQColor(scheme.NavigatorBackground);
    const QColor navigatorText = ToQColor(scheme.NavigatorText);
    const QColor panel = ToQColor(scheme.PanelBackground);
    for (QWidget* w : {pnlNavigator, static_cast<QWidget*>(lblNavigatorTop), obNavigator,
                       static_cast<QWidget*>(tvSelection)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, navigator);
        p.setColor(QPalette::Base, navigator);
        p.setColor(QPalette::Text, navigatorText);
        p.setColor(QPalette::WindowText, navigatorText);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    obgNavigator->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %2;"
                       " font-weight: bold; }")
            .arg(navigator.darker(115).name(), navigatorText.name()));
    static_cast<TGradientStrip*>(gradient_)->SetColours(navigator,
                                                        ToQColor(scheme.GradientEnd));
    QPalette client = pnlClient->palette();
    client.setColor(QPalette::Window, panel);
    pnlClient->setPalette(client);
    QPalette status = statusBar()->palette();
    status.setColor(QPalette::Window, panel);
    statusBar()->setPalette(status);
    statusBar()->setAutoFillBackground(true);
    // The V-errors button's style is built from the navigator colour, so it is redone here. Before
    // the first validation, LastValid is false and the button reads V-Errors.
    ShowValidationResult(session_.LastValid());
}

void TfmMain::ShowValidationResult(bool valid) {
    const QColor navigator = ToQColor(ColourScheme().NavigatorBackground);
    const QString caption = valid ? QStringLiteral("No V-Errors") : QStringLiteral("V-Errors");
    btnVErrors->setText(caption);
    btnVErrors->setAccessibleName(caption);
    btnVErrors->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; }")
            .arg(navigator.name(), (valid ? kNoErrorsText : kErrorsText).name(),
                 navigator.lighter(130).name()));
}

// ---------------------------------------------------------------------------------------------
// Start-up

void TfmMain::FormCreate() {
    // step names the stage in progress. When any stage raises ETaxError, the catch below reports
    // that stage together with the error text.
    const char* step = startup::kInitialisingHelp;
    try {
        session_.SetLoadFailed(false);
        const QString title = ToQString(ApplicationTitle());
        setWindowTitle(title);
        QCoreApplication::setApplicationName(title);
        // The help system's own errors (a missing help file) are message boxes like any other.
        SetHelpErrorBox(
            [](const std::string& message) { ShowMessage(TMessageKind::Error, message); });
        if (services_.InitHelp)
            services_.InitHelp(FromQString(ProgramFolder()) + HelpFileName());

        step = startup::kSettingColours;
        ApplyColours();

        step = startup::kReadingParameters;
        // An empty list leaves the stored parameters as they are, and GetStartupParameters then
        // reads whichever are stored.
        if (!parameters_.empty()) SetStartupParameters(parameters_);
        run_ = GetStartupParameters();
        session_.SetReadOnly(run_.ReadOnly);
        setWindowTitle(title + QStringLiteral(" - ") +
                       QFile::decodeName(QByteArray::fromStdString(FormFileName(run_))));
        // A read-only run disables both ways of saving, and btnSaveClick also checks on its own.
        btnSave->setEnabled(!run_.ReadOnly);
        mnuFileSave->setEnabled(!run_.ReadOnly);

        step = startup::kReadingMessaging;
        // Needs run_ for the job number, so it follows the parameters. It also names the host
        // window from the title set just above.
        ConnectHost();

        step = startup::kPlacingWindow;
        RestoreWindowPlacement(this);

        step = startup::kCreatingCategories;
        session_.CreateCategories();

        step = startup::kLoadingData;
        // LoadForm raises when the file cannot be read. The catch then marks the load as failed,
        // and FormShow closes the window instead of showing a screen.
        session_.LoadForm(FormFileName(run_));

        step = startup::kCreatingValidation;
        session_.CreateValidation();

        step = startup::kInitialisingScreens;
        screens_ = BuildDJScreenList();

        step = startup::kValidatingEls;
        // The first validation runs before any screen exists, so the V-errors button is right from
        // the start.
        ShowValidationResult(session_.Revalidate());

        step = startup::kInitialisingNavigator;
        BuildNavigator();

        step = startup::kInitialisingVariables;
        switcher_.Reset();
    } catch (const ETaxError& e) {
        // With the load marked failed, FormShow posts a close, and closing asks nothing about
        // saving.
        session_.SetLoadFailed(true);
        switcher_.Reset();
        ShowMessage(TMessageKind::Error, StartupFailureMessage(step, e.what()));
    }
}

void TfmMain::ConnectHost() {
    // The job number names the run towards the host; a run without one cannot go on.
    jobNumber_ = JobNumberValue(run_.JobNo);
    try {
        link_ = services_.HostLink;
        if (!link_) {
            // Without a link from the services, the window makes its own link and keeps it in
            // ownLink_, which holds it for as long as the window.
            ownLink_ = platform::CreateSystemHostLink();
            link_ = ownLink_.get();
        }
        hostWindow_ = link_->CreateWindow("TfmMain", FromQString(windowTitle()));
        // Static because THostProtocol keeps a reference to the registry, which must outlive the
        // protocol.
        static const platform::Registry registry = TaxNorvikRegistry();
        protocol_ = std::make_unique<THostProtocol>(*link_, registry);
        protocol_->RegisterMessages();
        // The number is copied into the handler, so incoming queries are answered with the value
        // fixed at start-up.
        const int32_t job = *jobNumber_;
        pump_ = new THostWindowPump(
            *hostWindow_,
            [this, job](const platform::HostMessage& message) {
                return protocol_->HandleMessage(message, job);
            },
            this);
        // Posted before the form is loaded. When no receiver is found, the run goes on.
        protocol_->PostStart(hostWindow_->Handle(), job);
    } catch (const platform::HostLinkError& e) {
        // Rethrown as ETaxError so FormCreate reports it under the messaging step.
        throw ETaxError(e.what());
    }
    session_.ClearSavedThisRun();
}

void TfmMain::BuildNavigator() {
    // Both the menu and the tree are cleared first, so building again replaces the entries rather
    // than adding to them.
    mnuView->clear();
    tvSelection->clear();
    const TNavigatorLayout layout = tn::BuildNavigator(screens_);
    std::vector<QTreeWidgetItem*> nodes;
    for (const TNavigatorNode& node : layout.Nodes) {
        // Parent is an index into nodes, so the layout must list each parent before its children.
        QTreeWidgetItem* item =
            node.Parent < 0 ? new QTreeWidgetItem(tvSelection)
                            : new QTreeWidgetItem(nodes[static_cast<std::size_t>(node.Parent)]);
        item->setText(0, ToQString(node.Caption));
        item->setData(0, kTagRole, ToQString(node.Tag));
        item->setData(0, kSecondTextRole, ToQString(node.SecondText));
        item->setToolTip(0, ToQString(node.Caption));
        nodes.push_back(item);
    }
    // Entries under a screen (level 2) follow their parent in the same menu.
    for (const TViewMenuEntry& entry : layout.ViewMenu) {
        const std::string caption = entry.Caption;
        // Copies of the caption and tag are captured, so each action outlives the layout it was
        // built from.
        const std::string tag = std::to_string(entry.Tag);
        QAction* action = mnuView->addAction(
            ToQString(entry.Parent < 0 ? caption : "   " + caption), this,
            [this, caption, tag] { SelectEntry(caption, tag); });
        action->setData(entry.Tag);
    }
    tvSelection->expandAll();
}

void TfmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show starts the work. Later shows do nothing more.
    if (!firstShow_) return;
    firstShow_ = false;
    // The host starts the program to be used at once: the window asks for the keyboard (a
    // window manager may still decide; on a display without one this is what gives it).
    activateWindow();
    FormShow();
}

void TfmMain::FormShow() {
    // The button appears only when the services say a document manager is configured.
    btnDocManager->setVisible(services_.DocumentManagerConfigured &&
                              services_.DocumentManagerConfigured());
    if (session_.LoadFailed()) {
        // A failed start-up closes the window through a screen message, which event() handles by
        // calling close().
        PostScreenMessage(this, kMsgClose);
        return;
    }
    try {
        // Requesting screen 0 and switching shows the first screen. The print preview is prepared
        // only after that, so a Switch that raises skips it.
        switcher_.Request(0);
        switcher_.Switch(*this);
        if (services_.PreparePrintPreview) services_.PreparePrintPreview(run_.JobNo);
    } catch (const ETaxError& e) {
        session_.SetLoadFailed(true);
        ShowMessage(TMessageKind::Error,
                    StartupFailureMessage(startup::kLoadingFirstScreen, e.what()));
    }
}

// ---------------------------------------------------------------------------------------------
// Screens

bool TfmMain::CloseShownScreen() {
    // A screen whose CloseQuery refuses stays shown, and false tells the caller.
    if (!shown_->CloseQuery()) return false;
    TChildForm* screen = shown_;
    // Cleared before the delete, so code reached while the screen is being destroyed finds no
    // shown screen.
    shown_ = nullptr;
    delete screen;
    return true;
}

std::string TfmMain::CreateScreen(int n) {
    // An index outside the screen list comes back as error text, not as an exception.
    if (std::string error = ScreenIndexError(n); !error.empty()) return error;
    TDJFormFileObject* form = session_.Form();
    const QString product = QString::fromLatin1(kProductLabel);
    // Each screen that edits the form revalidates through this callback after every change.
    auto changed = [this] { Revalidate(); };
    TChildForm* screen = nullptr;
    switch (static_cast<TScreenClass>(n)) {
        case TScreenClass::Details: {
            auto* details = new TfmDetails(this);
            details->SetFormFileObject(form);
            details->SetCategories(session_.Categories());
            details->SetChangeCallback(changed);
            details->SetProductLabel(product);
            screen = details;
            break;
        }
        case TScreenClass::Validation: {
            auto* validation = new TfmValidation(this);
            validation->SetFormFileObject(form);
            validation->SetValidationControl(session_.Validation());
            validation->SetNavigationClass(
                [] { return std::make_unique<TDJValidationNavigation>(); });
            validation->SetProductLabel(product);
            validation->SetHelpFunction([this](int context) { OpenHelp(context); });
            screen = validation;
            break;
        }
        case TScreenClass::Finalisation: {
            auto* finalisation = new TfmFinalisation(this);
            finalisation->SetHelpContext(kFinalisationHelpContext);
            finalisation->SetFormFileObject(form);
            finalisation->SetChangeCallback(changed);
            finalisation->SetSignedField(djfield::kSigned);
            finalisation->SetSummaryField(djfield::kClientName);
            finalisation->SetProductLabel(product);
            screen = finalisation;
            break;
        }
    }
    // Reached when n is in range but names no class handled above.
    if (!screen) throw ETaxError("Unknown child form " + std::to_string(n));
    shown_ = screen;
    // Reparented into the client panel and added to its layout, so it fills the panel. HookButtons
    // and ColourScreen run only once its controls exist.
    screen->setParent(pnlClient);
    pnlClient->layout()->addWidget(screen);
    HookButtons(screen);
    ColourScreen(screen);
    screen->show();
    screen->raise();
    // Focus goes to the screen's first control, or to the screen itself when it has none, so
    // typing starts on the new screen.
    if (QWidget* first = screen->FirstControl()) first->setFocus(Qt::OtherFocusReason);
    else screen->setFocus(Qt::OtherFocusReason);
    return {};
}

void TfmMain::HookButtons(TChildForm* screen) {
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        const QString name = button->objectName().toLower();
        const bool own = HasOwnClick(button);
        // Help and About are hooked only on tool buttons, so a push button with the same name is
        // left alone. Close, Previous and Next are hooked whatever their kind.
        const bool small = qobject_cast<QToolButton*>(button) != nullptr;
        if (name == QLatin1String("btnabout") && small)
            button->setToolTip(QStringLiteral("About Tax Norvik DJ Form"));
        // A button that handles its own click keeps that handler, and only its tool tip may have
        // been set above.
        if (own) continue;
        int message = 0;
        if (name == QLatin1String("btnclose")) message = kMsgClose;
        else if (name == QLatin1String("btnprev")) message = kMsgPrevScreen;
        else if (name == QLatin1String("btnnext")) message = kMsgNextScreen;
        else if (name == QLatin1String("btnhelp") && small) message = kMsgHelp;
        else if (name == QLatin1String("btnabout") && small) message = kMsgAbout;
        if (message == 0) continue;
        // The click reaches the window as a screen message, which is handled in event().
        connect(button, &QAbstractButton::clicked, this,
                [this, message] { PostScreenMessage(this, message); });
    }
}

void TfmMain::ShowSwitchError(const std::string& text) {
    ShowMessage(TMessageKind::Error, text);
}

void TfmMain::ScreenSwitched(int index) {
    if (QTreeWidgetItem* node = tvSelection->topLevelItem(index)) {
        tvSelection->setCurrentItem(node);
    } else {
        tvSelection->setCurrentItem(nullptr);
    }
    // The number shown is the index plus 100, so the first screen reads "Screen = 100".
    SetStatusPanel(statusPanels_[0], QStringLiteral("Screen = %1").arg(index + 100));
    const std::string client =
        session_.Form() ? session_.Form()->GetValue(djfield::kClientReference) : std::string();
    SetStatusPanel(statusPanels_[1], QStringLiteral("Client = ") + ToQString(client));
}

void TfmMain::DoSwitch() {
    try {
        switcher_.Switch(*this);
    } catch (const ETaxError& e) {
        ShowMessage(TMessageKind::Error, e.what());
    }
}

void TfmMain::SelectEntry(const std::string& caption, const std::string& tag) {
    const TSelectRequest request = Select(caption, tag);
    // Any other kind of request does nothing except restore the tree selection below.
    if (request.Kind == TSelectRequest::TKind::Print) {
        PrintForm(false);
    } else if (request.Kind == TSelectRequest::TKind::Switch) {
        switcher_.Request(request.Index);
        DoSwitch();
    }
    // A node of a screen that stays shown keeps the tree's selection on that screen.
    if (QTreeWidgetItem* node = tvSelection->topLevelItem(switcher_.Requested()))
        tvSelection->setCurrentItem(node);
}

bool TfmMain::event(QEvent* event) {
    if (event->type() != TScreenMessageEvent::EventType()) return QMainWindow::event(event);
    const auto* message = static_cast<TScreenMessageEvent*>(event);
    switch (message->Message) {
        case kMsgNextScreen:
            // WParam 0 means the next screen. Otherwise LParam holds the index to jump to.
            if (message->WParam == 0) switcher_.RequestNext();
            else switcher_.Request(static_cast<int>(message->LParam));
            DoSwitch();
            break;
        case kMsgPrevScreen:
            switcher_.RequestPrevious();
            DoSwitch();
            break;
        case kMsgHelp:
            OpenHelp(0);
            break;
        case kMsgAbout:
            mnuHelpAboutClick();
            break;
        case kMsgClose:
            close();
            break;
        case kMsgFocusField:
            // Acts only while a screen is shown. The tag names the field, and LParam is passed on
            // as FocusField's second argument.
            if (shown_) shown_->FocusField(FromQString(message->Tag), static_cast<int>(message->LParam));
            break;
        default:
            break;
    }
    // Every screen message is consumed here, known or not. Other events went to the base class
    // above.
    return true;
}

// ---------------------------------------------------------------------------------------------
// Commands

void TfmMain::Revalidate() {
    // There is nothing to validate until LoadForm and CreateValidation have both run.
    if (!session_.Form() || !session_.Validation()) return;
    try {
        ShowValidationResult(session_.Revalidate());
    } catch (const ETaxError& e) {
        ShowValidationResult(false);
        ShowMessage(TMessageKind::Error, e.what());
    }
}

// With no screen shown there is nothing to commit, which counts as success.
bool TfmMain::CommitFocusedControl() {
    return !shown_ || shown_->CommitFocusedControl();
}

void TfmMain::btnSaveClick() {
    // Guards every caller, not only the button and the menu entry that a read-only run disables.
    if (run_.ReadOnly || !session_.Form()) return;
    // A value the user is still correcting is not saved, nor is the form without it.
    if (!CommitFocusedControl()) return;
    const std::string error = session_.Save();
    if (!error.empty()) {
        ShowMessage(TMessageKind::Error, error);
        return;
    }
    // The host hears of the save only after it succeeded, and only when a protocol and a job
    // number exist.
    if (protocol_ && jobNumber_) protocol_->PostSaved(*jobNumber_);
}

void TfmMain::mnuFilePrintClick() {
    PrintForm(true);
}

void TfmMain::PrintForm(bool commitFirst) {
    if (!session_.Form()) return;
    // From the menu, a pending edit is committed first, and a refused value stops the print. A
    // navigator entry prints without committing.
    if (commitFirst && !CommitFocusedControl()) return;
    if (!services_.Print) {
        ShowMessage(TMessageKind::Information, kPrintNotAvailable);
    } else {
        try {
            services_.Print(
                {this, session_.Form(), session_.Categories(), session_.LastValid(), run_.JobNo});
        } catch (const ETaxError& e) {
            ShowMessage(TMessageKind::Error, e.what());
        }
    }
    // Choosing Print in the tree moved its current item, so the item is put back on the requested
    // screen's node.
    if (QTreeWidgetItem* node = tvSelection->topLevelItem(switcher_.Requested()))
        tvSelection->setCurrentItem(node);
}

void TfmMain::btnVErrorsClick() {
    // The class value is used as the screen index.
    switcher_.Request(static_cast<int>(TScreenClass::Validation));
    DoSwitch();
}

void TfmMain::btnDocManagerClick() {
    if (!services_.StartDocumentManager) {
        ShowMessage(TMessageKind::Information, kDocManagerNotAvailable);
        return;
    }
    const std::string error = services_.StartDocumentManager(run_.JobNo);
    // The document manager's error text is shown as a plain message. An empty text means it
    // started.
    if (!error.empty()) ShowMessage(TMessageKind::Plain, error);
}

void TfmMain::OpenHelp(int context) {
    if (services_.ShowHelp) services_.ShowHelp(context);
    else ShowMessage(TMessageKind::Information, kHelpNotAvailable);
}

void TfmMain::ShowScreenHelp() {
    OpenHelp(shown_ ? shown_->HelpContext() : 0);
}

void TfmMain::mnuHelpAboutClick() {
    // Lives on the stack, so it is freed when Execute returns or raises.
    TfmAbout about(this);
    about.SetProductName(AboutProductName());
    about.SetProgramFile(platform::ExecutablePath());
    about.SetActiveView(TfmAbout::TView::About);
    try {
        about.Execute();
    } catch (const ETaxError& e) {
        ShowMessage(TMessageKind::Error, e.what());
    }
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // F1 on a navigator button opens the shown screen's topic: the window takes its
        // context.
        if (key == Qt::Key_F1 && shown_) SetHelpContext(this, shown_->HelpContext());
        // Enter presses a focused navigator button as Space does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QAbstractButton*>(watched);
                button && button->isEnabled()) {
                // Consumed after the click, so the key goes no further.
                button->click();
                return true;
            }
        }
    }
    // F1 and every other key fall through here unconsumed.
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::closeEvent(QCloseEvent* event) {
    // A window already past the checks below accepts at once, without asking again or telling the
    // host twice.
    if (closed_) {
        event->accept();
        return;
    }
    if (session_.AskSaveChangesOnClose()) {
        const TMessageAnswer answer = UserDialogs().ShowMessageBox(
            TMessageKind::Confirmation, kSaveChanges, TMessageButtons::YesNoCancel);
        // No closes without saving. Yes first commits and saves, and the window stays open on
        // either failure.
        if (answer == TMessageAnswer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == TMessageAnswer::Yes) {
            // The value in the focused control was refused: the user corrects it first.
            if (!CommitFocusedControl()) {
                event->ignore();
                return;
            }
            const std::string error = session_.Save();
            if (!error.empty()) {
                // Closing now would lose the changes: the window stays open.
                ShowMessage(TMessageKind::Error, error);
                event->ignore();
                return;
            }
        }
    }
    // Set before the host is told, so a repeated close request takes the shortcut above.
    closed_ = true;
    // A run whose job number is not a number has nothing to tell the host.
    if (protocol_ && jobNumber_)
        protocol_->PostClosing(*jobNumber_, session_.SavedThisRun(), session_.ReadOnly());
    if (services_.DoneHelp) services_.DoneHelp();
    // Saved last, after the close was settled, so a cancelled close never stores a placement.
    SaveWindowPlacement(this);
    event->accept();
}

}  // namespace tn
