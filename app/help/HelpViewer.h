// The program's help viewer: one window per program that shows the pages of a compiled help
// file (read through chmlib), with back, forward and home, the file's contents and index, and
// a search over its pages. It opens URLs of the form "<help file>::/<topic>".
#pragma once

#include <QMainWindow>
#include <QTextBrowser>

#include <memory>
#include <string>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tn {

class TChmFile;
class THelpSearch;

// Shows url in the program's viewer, creating it when there is none, and brings it to the
// front.
void ShowHelpURL(const std::string& url);
// Closes (and frees) the viewer, if any.
void CloseHelpWindows();

// Splits "<file>::/<topic>" into the file and the topic ("V1200.htm", possibly with
// "#anchor"); a URL without "::" is all file, and its topic is empty.
void SplitHelpURL(const std::string& url, std::string& file, std::string& topic);

// The page area: a text browser whose pages, style sheets and images come from the help file.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    explicit THelpBrowser(QWidget* parent = nullptr);
    // The help file the pages are read from (may be null or closed: every page is missing).
    void SetHelpFile(const TChmFile* file) { file_ = file; }
    QVariant loadResource(int type, const QUrl& name) override;

  protected:
    // Follows links inside the help file only.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

  private:
    const TChmFile* file_ = nullptr;
};

class THelpViewer : public QMainWindow {
    Q_OBJECT

  public:
    explicit THelpViewer(QWidget* parent = nullptr);
    ~THelpViewer() override;

    // The program's viewer, or null when there is none.
    static THelpViewer* Instance();

    // Opens the help file of url if it is not the open one, then shows its topic (the file's
    // default topic when url names none). A file that cannot be read shows a page saying so.
    void OpenURL(const std::string& url);
    // The open page as "<file>::/<topic>"; empty when none.
    std::string CurrentURL() const;

    THelpBrowser* Browser() const { return browser_; }

    void Back();
    void Forward();
    void Home();
    // Runs a search for the words of query and lists the pages found; returns how many.
    int Search(const QString& query);

  private:
    bool OpenFile(const std::string& path);
    void ShowTopic(const std::string& topic);
    void FillContents();
    void FillIndex();
    void IndexTextChanged(const QString& text);
    void OpenItemPage(const QString& local);

    std::unique_ptr<TChmFile> file_;
    std::unique_ptr<THelpSearch> search_;
    THelpBrowser* browser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* indexEdit_ = nullptr;
    QListWidget* index_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QListWidget* results_ = nullptr;
};

}  // namespace tn
