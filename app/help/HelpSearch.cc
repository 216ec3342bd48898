/*
 * Turns HTML into plain, blank-folded text with a small tag scanner. THelpSearch lowers the query
 * into words, indexes each .htm or .html page once, and keeps the pages whose lowered title and
 * text contain all words as substrings, ordered by title.
 */
#include "app/help/HelpSearch.h"

#include <algorithm>

#include "app/help/ChmFile.h"
#include "app/help/SiteMap.h"

namespace tn {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Position of the first occurrence of word (lower case) in text at or after from, letter
// case of text ignored; npos when none.
size_t FindNoCase(std::string_view text, std::string_view word, size_t from = 0) {
    if (word.empty()) return from <= text.size() ? from : std::string_view::npos;
    for (size_t i = from; i + word.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < word.size() && Lower(text[i + k]) == word[k]) ++k;
        if (k == word.size()) return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string PlainTextOfHtml(std::string_view html) {
    std::string text;
    text.reserve(html.size());
    size_t at = 0;
    while (at < html.size()) {
        if (html[at] != '<') {
            const size_t next = std::min(html.find('<', at), html.size());
            text.append(DecodeEntities(html.substr(at, next - at)));
            at = next;
            continue;
        }
        if (html.compare(at, 4, "<!--") == 0) {
            const size_t end = html.find("-->", at + 4);
            // An unclosed comment swallows the rest of the page.
            at = end == std::string_view::npos ? html.size() : end + 3;
            text.push_back(' ');
            continue;
        }
        const size_t close = html.find('>', at);
        // A '<' with no closing '>' ends the scan, and the text after it is dropped.
        if (close == std::string_view::npos) break;
        const std::string tag = LowerText(html.substr(at, std::min<size_t>(close - at, 8)));
        at = close + 1;
        for (const char* hidden : {"<style", "<script", "<title"}) {
            if (tag.rfind(hidden, 0) == 0) {
                const std::string closing = std::string("</") + (hidden + 1);
                const size_t end = FindNoCase(html, closing, at);
                // at stops at the closing tag, which the next pass then skips as an ordinary tag;
                // an unclosed style, script or title hides the rest of the page.
                at = end == std::string_view::npos ? html.size() : end;
                break;
            }
        }
        text.push_back(' ');  // a tag separates words
    }
    std::string folded;
    folded.reserve(text.size());
    for (const char c : text) {
        if (IsBlank(c)) {
            // Leading blanks are dropped because folded is still empty, and a trailing space is
            // removed below: "<p>a</p>  b" gives the text " a   b", folded to "a b".
            if (!folded.empty() && folded.back() != ' ') folded.push_back(' ');
        } else {
            folded.push_back(c);
        }
    }
    if (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

std::string TitleOfHtml(std::string_view html) {
    const size_t open = FindNoCase(html, "<title");
    if (open == std::string_view::npos) return {};
    const size_t start = html.find('>', open);
    if (start == std::string_view::npos) return {};
    const size_t end = FindNoCase(html, "</title", start);
    if (end == std::string_view::npos) return {};
    // start is the '>' of the opening tag, so the title text runs from start + 1 up to the closing
    // tag.
    return PlainTextOfHtml(html.substr(start + 1, end - start - 1));
}

void THelpSearch::Load() {
    // Set before reading, so a file with no readable pages is not scanned again on every search.
    loaded_ = true;
    std::string html;
    for (const std::string& name : file_.Files()) {
        const std::string lower = LowerText(name);
        const bool page = lower.size() > 4 && (lower.compare(lower.size() - 4, 4, ".htm") == 0 ||
                                               (lower.size() > 5 &&
                                                lower.compare(lower.size() - 5, 5, ".html") == 0));
        if (!page || !file_.Read(name, html)) continue;
        TPage entry;
        entry.Name = name;
        entry.Title = TitleOfHtml(html);
        if (entry.Title.empty()) entry.Title = name.substr(1);
        // The title goes into Text too, so words found only in the title still match.
        entry.Text = LowerText(entry.Title + " " + PlainTextOfHtml(html));
        pages_.push_back(std::move(entry));
    }
}

std::vector<TSearchHit> THelpSearch::Find(std::string_view query) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : query) {
        if (IsBlank(c)) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(Lower(c));
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    std::vector<TSearchHit> hits;
    if (words.empty()) return hits;
    if (!loaded_) Load();
    for (const TPage& page : pages_) {
        const bool all = std::all_of(words.begin(), words.end(), [&page](const std::string& w) {
            // Words match as substrings, so "tax" also finds pages holding "taxes".
            return page.Text.find(w) != std::string::npos;
        });
        if (all) hits.push_back({page.Name, page.Title});
    }
    // Files() gives pages in name order, and the stable sort keeps that order among equal titles.
    std::stable_sort(hits.begin(), hits.end(), [](const TSearchHit& a, const TSearchHit& b) {
        return LowerText(a.Title) < LowerText(b.Title);
    });
    return hits;
}

}  // namespace tn
