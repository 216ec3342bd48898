/*
 * Implements the help window and its free functions. ShowHelpURL finds or creates the single
 * registered viewer. OpenURL splits the URL, reopens the help file only when its path differs, and
 * points the browser at a "chm:" URL for the topic. THelpBrowser then serves every page, style
 * sheet and image of that URL from the open file, and will not follow links of any other scheme.
 * The contents tree, the index list and the search results each store a page in the item's user
 * data and open it through OpenItemPage, with text converted between the file's Windows-1252 bytes
 * and Qt strings at each boundary.
 */
#include "app/help/HelpViewer.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>


#include "app/help/ChmFile.h"
#include "app/help/HelpSearch.h"
#include "app/help/SiteMap.h"
#include "engine/text/Cp1252.h"

namespace tn {
namespace {

// The URL scheme of help pages; loadResource and doSetSource reject every other scheme, so it must
// match what TopicUrl sets.
const QString kScheme = QStringLiteral("chm");

// The registered viewer. QPointer becomes null by itself when the viewer is deleted, including by
// WA_DeleteOnClose, so Instance never returns a freed window.
QPointer<THelpViewer>& TheViewer() {
    static QPointer<THelpViewer> viewer;
    return viewer;
}

// Windows-1252 text, as the help pages are written, to Unicode; an undefined byte shows as
// the replacement character.
QString FromCp1252(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out.append(IsDefinedCp1252(byte) ? QChar(Cp1252ToUnicode(byte)) : QChar(0xFFFD));
    }
    return out;
}

// Converts one byte per UTF-16 unit; a character with no Windows-1252 byte (UnicodeToCp1252
// returns a negative value) becomes '?'.
std::string ToCp1252(const QString& text) {
    std::string out;
    for (const QChar c : text) {
        const int byte = UnicodeToCp1252(c.unicode());
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

QString EscapedHtml(const std::string& text) {
    return FromCp1252(text).toHtmlEscaped();
}

// Example: "/V1200.htm#top" gives page "V1200.htm", path "/V1200.htm" and fragment "top", that is
// chm:/V1200.htm#top; any number of leading slashes collapses to one.
QUrl TopicUrl(const std::string& topic) {
    const size_t hash = topic.find('#');
    std::string page = topic.substr(0, hash);
    while (!page.empty() && page.front() == '/') page.erase(0, 1);
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(QStringLiteral("/") + FromCp1252(page));
    if (hash != std::string::npos) url.setFragment(FromCp1252(topic.substr(hash + 1)));
    return url;
}

// Adds entries under parent, or as top-level items when parent is null, recursing into children;
// each item keeps its Local in Qt::UserRole, which is empty for a folder.
void FillTree(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<TSiteMapEntry>& entries) {
    for (const TSiteMapEntry& entry : entries) {
        auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, FromCp1252(entry.Name));
        item->setData(0, Qt::UserRole, FromCp1252(entry.Local));
        FillTree(item, tree, entry.Children);
    }
}

}  // namespace

// Splits at the last "::", so a file path that contains "::" keeps it. Example:
// "a.chm::/V1200.htm" gives file "a.chm" and topic "V1200.htm", with the leading slashes removed.
void SplitHelpURL(const std::string& url, std::string& file, std::string& topic) {
    const size_t sep = url.rfind("::");
    if (sep == std::string::npos) {
        file = url;
        topic.clear();
        return;
    }
    file = url.substr(0, sep);
    topic = url.substr(sep + 2);
    while (!topic.empty() && topic.front() == '/') topic.erase(0, 1);
}

// The URL is opened before the window is shown, so a new viewer appears with its page already set;
// showNormal is needed because show alone leaves a minimized window minimized.
void ShowHelpURL(const std::string& url) {
    THelpViewer* viewer = THelpViewer::Instance();
    if (viewer == nullptr) viewer = new THelpViewer();
    viewer->OpenURL(url);
    if (viewer->isMinimized()) viewer->showNormal();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

// Deleting a null pointer does nothing, so this is harmless when there is no viewer; the
// destructor clears the registration.
void CloseHelpWindows() {
    delete THelpViewer::Instance();
}

// --- THelpBrowser

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(true);
    // With external links off, a link of another scheme is not handed to the desktop either;
    // doSetSource drops it.
    setOpenExternalLinks(false);
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    // A relative name, such as an image in a page, resolves against the current page's URL, so it
    // is looked up in the same folder of the help file.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != kScheme) return {};
    const std::string path = ToCp1252(url.path());
    std::string bytes;
    if (file_ == nullptr || !file_->Read(path, bytes)) {
        // A page missing from the file, or any page when no file is set, shows a generated
        // not-found page; other missing resources come back empty.
        if (type != QTextDocument::HtmlResource) return {};
        return QStringLiteral("<html><head><title>Page not found</title></head><body>"
                              "<h1>Page not found</h1><p>The help file holds no page %1.</p>"
                              "</body></html>")
            .arg(EscapedHtml(path));
    }
    // Pages and style sheets are decoded as Windows-1252 text, images are decoded from their
    // bytes, and anything else is handed over raw.
    switch (type) {
        case QTextDocument::HtmlResource:
        case QTextDocument::StyleSheetResource:
            return FromCp1252(bytes);
        case QTextDocument::ImageResource:
            return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        default:
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
}

void THelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    // Dropping the link leaves the current page and the history as they were.
    if (url.scheme() != kScheme) return;  // only pages of the help file are followed
    QTextBrowser::doSetSource(url, type);
}

// --- THelpViewer

THelpViewer::THelpViewer(QWidget* parent) : QMainWindow(parent), file_(std::make_unique<TChmFile>()) {
    // Only the first viewer becomes the registered instance; a later one stays unregistered while
    // that one lives.
    if (TheViewer().isNull()) TheViewer() = this;
    setObjectName(QStringLiteral("fmHelpViewer"));
    // Closing the window deletes it, so the next ShowHelpURL builds a fresh viewer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help"));
    resize(940, 660);

    browser_ = new THelpBrowser(this);
    browser_->setObjectName(QStringLiteral("brwTopic"));
    browser_->setAccessibleName(QStringLiteral("Topic"));

    auto* toolbar = addToolBar(QStringLiteral("Navigation"));
    toolbar->setObjectName(QStringLiteral("tbHelp"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto addAction = [&](const char* name, const QString& text, QStyle::StandardPixmap icon,
                         auto slot) {
        QAction* action = toolbar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QAction* back = addAction("actBack", QStringLiteral("&Back"), QStyle::SP_ArrowBack,
                              &THelpViewer::Back);
    QAction* forward = addAction("actForward", QStringLiteral("&Forward"), QStyle::SP_ArrowForward,
                                 &THelpViewer::Forward);
    addAction("actHome", QStringLiteral("&Home"), QStyle::SP_DirHomeIcon, &THelpViewer::Home);
    // Both start disabled because the browser signals availability only after it navigates.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabsNavigation"));

    contents_ = new QTreeWidget(tabs_);
    contents_->setObjectName(QStringLiteral("tvContents"));
    contents_->setAccessibleName(QStringLiteral("Contents"));
    contents_->setHeaderHidden(true);
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OpenItemPage(item->data(0, Qt::UserRole).toString()); });
    // Besides activation, a single click on a contents item opens its page.
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { OpenItemPage(item->data(0, Qt::UserRole).toString()); });
    tabs_->addTab(contents_, QStringLiteral("&Contents"));

    auto* indexPage = new QWidget(tabs_);
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* indexLabel = new QLabel(QStringLiteral("&Type in the keyword to find:"), indexPage);
    indexEdit_ = new QLineEdit(indexPage);
    indexEdit_->setObjectName(QStringLiteral("ebIndex"));
    indexEdit_->setAccessibleName(QStringLiteral("Type in the keyword to find:"));
    indexLabel->setBuddy(indexEdit_);
    index_ = new QListWidget(indexPage);
    index_->setObjectName(QStringLiteral("lstbxIndex"));
    index_->setAccessibleName(QStringLiteral("Index"));
    indexLayout->addWidget(indexLabel);
    indexLayout->addWidget(indexEdit_);
    indexLayout->addWidget(index_);
    connect(indexEdit_, &QLineEdit::textChanged, this, &THelpViewer::IndexTextChanged);
    // Enter opens the entry that IndexTextChanged selected while the user typed.
    connect(indexEdit_, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem* item = index_->currentItem()) {
            OpenItemPage(item->data(Qt::UserRole).toString());
        }
    });
    connect(index_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenItemPage(item->data(Qt::UserRole).toString()); });
    tabs_->addTab(indexPage, QStringLiteral("I&ndex"));

    auto* searchPage = new QWidget(tabs_);
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* searchLabel = new QLabel(QStringLiteral("Type in the &word(s) to search for:"), searchPage);
    searchEdit_ = new QLineEdit(searchPage);
    searchEdit_->setObjectName(QStringLiteral("ebSearch"));
    searchEdit_->setAccessibleName(QStringLiteral("Type in the word(s) to search for:"));
    searchLabel->setBuddy(searchEdit_);
    auto* searchButton = new QPushButton(QStringLiteral("&List Topics"), searchPage);
    searchButton->setObjectName(QStringLiteral("btnSearch"));
    searchButton->setAccessibleName(QStringLiteral("List Topics"));
    results_ = new QListWidget(searchPage);
    results_->setObjectName(QStringLiteral("lstbxSearchResults"));
    results_->setAccessibleName(QStringLiteral("Topics found"));
    auto* searchRow = new QHBoxLayout();
    searchRow->addWidget(searchEdit_, 1);
    searchRow->addWidget(searchButton);
    searchLayout->addWidget(searchLabel);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(results_);
    auto runSearch = [this] { Search(searchEdit_->text()); };
    connect(searchButton, &QPushButton::clicked, this, runSearch);
    connect(searchEdit_, &QLineEdit::returnPressed, this, runSearch);
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenItemPage(item->data(Qt::UserRole).toString()); });
    tabs_->addTab(searchPage, QStringLiteral("&Search"));

    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("splHelp"));
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // Extra width on resize goes to the page; the two starting sizes add up to the window width of
    // 940.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 660});
    setCentralWidget(splitter);
}

THelpViewer::~THelpViewer() {
    if (TheViewer() == this) TheViewer() = nullptr;
    // file_ is freed after this body, while browser_, as a child widget, lives until the base
    // destructor runs, so the browser must stop pointing at the file first.
    browser_->SetHelpFile(nullptr);
}

THelpViewer* THelpViewer::Instance() {
    return TheViewer().data();
}

bool THelpViewer::OpenFile(const std::string& path) {
    // The search, the browser link and the lists of the previous file are dropped before Open, so
    // after a failed open nothing refers to the old contents and every page shows as missing.
    search_.reset();
    browser_->SetHelpFile(nullptr);
    contents_->clear();
    index_->clear();
    results_->clear();
    const bool opened = file_->Open(path);
    if (opened) {
        browser_->SetHelpFile(file_.get());
        search_ = std::make_unique<THelpSearch>(*file_);
        FillContents();
        FillIndex();
    }
    setWindowTitle(opened && !file_->Title().empty() ? FromCp1252(file_->Title())
                                                      : QStringLiteral("Help"));
    // History from another file would resolve against this one, so it is cleared even when the
    // open failed.
    browser_->clearHistory();
    return opened;
}

void THelpViewer::OpenURL(const std::string& url) {
    std::string path;
    std::string topic;
    SplitHelpURL(url, path, topic);
    // Paths are compared as exact strings, so a differently spelled path to the same file reopens
    // it.
    if (!file_->IsOpen() || file_->Path() != path) {
        if (!OpenFile(path)) {
            // The failure page is set as HTML directly rather than through loadResource, so it
            // shows even with no file.
            browser_->setHtml(QStringLiteral("<h1>Help is not available</h1><p>%1</p>")
                                  .arg(EscapedHtml(file_->Error())));
            return;
        }
    }
    ShowTopic(topic.empty() ? file_->DefaultTopic() : topic);
}

std::string THelpViewer::CurrentURL() const {
    if (!file_->IsOpen()) return {};
    const QUrl source = browser_->source();
    if (source.isEmpty()) return {};
    std::string url = file_->Path() + "::" + ToCp1252(source.path());
    if (source.hasFragment()) url += "#" + ToCp1252(source.fragment());
    return url;
}

void THelpViewer::ShowTopic(const std::string& topic) {
    // Falls back to a fixed front page when the file names no default topic.
    browser_->setSource(TopicUrl(topic.empty() ? "Front_page.htm" : topic));
}

void THelpViewer::Back() {
    browser_->backward();
}

void THelpViewer::Forward() {
    browser_->forward();
}

void THelpViewer::Home() {
    if (file_->IsOpen()) ShowTopic(file_->DefaultTopic());
}

int THelpViewer::Search(const QString& query) {
    // The list is cleared first, so with no open file it ends up empty and the count is 0.
    results_->clear();
    if (search_ == nullptr) return 0;
    const std::vector<TSearchHit> hits = search_->Find(ToCp1252(query));
    for (const TSearchHit& hit : hits) {
        auto* item = new QListWidgetItem(FromCp1252(hit.Title), results_);
        // The hit's page is stored without its first character; ShowTopic accepts a topic with or
        // without leading slashes.
        item->setData(Qt::UserRole, FromCp1252(hit.Page.substr(1)));
    }
    if (results_->count() > 0) results_->setCurrentRow(0);
    return static_cast<int>(hits.size());
}

void THelpViewer::FillContents() {
    std::string text;
    // A file without a contents sitemap, or one whose sitemap cannot be read, leaves the tree
    // empty.
    if (file_->ContentsFile().empty() || !file_->Read(file_->ContentsFile(), text)) return;
    FillTree(nullptr, contents_, ParseSiteMap(text));
    contents_->expandToDepth(0);
}

void THelpViewer::FillIndex() {
    std::string text;
    if (file_->IndexFile().empty() || !file_->Read(file_->IndexFile(), text)) return;
    for (const TSiteMapEntry& entry : ParseSiteMap(text)) {
        auto* item = new QListWidgetItem(FromCp1252(entry.Name), index_);
        item->setData(Qt::UserRole, FromCp1252(entry.Local));
    }
}

void THelpViewer::IndexTextChanged(const QString& text) {
    // Selects the first entry that starts with the typed text, ignoring case, and only when none
    // does, the first that contains it. Example: with "Cab" listed above "Abc", typing "ab"
    // selects "Abc". Clearing the text keeps the selection.
    if (text.isEmpty()) return;
    QListWidgetItem* found = nullptr;
    for (int i = 0; i < index_->count() && found == nullptr; ++i) {
        if (index_->item(i)->text().startsWith(text, Qt::CaseInsensitive)) found = index_->item(i);
    }
    for (int i = 0; i < index_->count() && found == nullptr; ++i) {
        if (index_->item(i)->text().contains(text, Qt::CaseInsensitive)) found = index_->item(i);
    }
    if (found != nullptr) {
        index_->setCurrentItem(found);
        index_->scrollToItem(found, QAbstractItemView::PositionAtTop);
    }
}

void THelpViewer::OpenItemPage(const QString& local) {
    // Folder entries have no page, so activating them does nothing.
    if (local.isEmpty()) return;
    ShowTopic(ToCp1252(local));
}

}  // namespace tn
