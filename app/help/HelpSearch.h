// Full-text search over the pages of a help file: a page matches when its text holds every
// word of the query (ASCII letter case ignored). The pages' texts are read once, on the
// first search.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tn {

class TChmFile;

struct TSearchHit {
    std::string Page;   // "/V1200.htm"
    std::string Title;  // the page's <title>, entities decoded; the page name when it has none
};

class THelpSearch {
  public:
    // REQUIRES file stays open and unchanged while this object is used.
    explicit THelpSearch(const TChmFile& file) : file_(file) {}

    // The pages holding every word of query, ordered by title. An empty query finds nothing.
    std::vector<TSearchHit> Find(std::string_view query);

  private:
    struct TPage {
        std::string Name;
        std::string Title;
        std::string Text;  // the visible text, lower case, blanks folded
    };
    void Load();

    const TChmFile& file_;
    bool loaded_ = false;
    std::vector<TPage> pages_;
};

// The visible text of an HTML page: tags, comments, style and script content removed,
// entities decoded, runs of blanks folded to one space.
std::string PlainTextOfHtml(std::string_view html);
// The text of the page's <title>, entities decoded; empty when there is none.
std::string TitleOfHtml(std::string_view html);

}  // namespace tn
