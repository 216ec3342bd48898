#include "tools/helpgen/HelpWriter.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/text/Cp1252.h"
#include "tools/helpgen/TopicData.h"

namespace tn::helpgen {
namespace {

namespace fs = std::filesystem;

// The hand-written pages in the order of the contents; other pages follow by name.
constexpr std::array<const char*, 6> kStaticOrder = {
    "Front_page.htm", "How_to_complete_Form_DJ.htm", "Validation.htm",
    "Finalise_form.htm", "PDF_options.htm", "Unknown.htm"};
constexpr const char* kValidationPage = "Validation.htm";

// Text (Windows-1252) as HTML: markup characters and every byte above 127 as references,
// so the pages are plain ASCII.
std::string Html(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\r':
            case '\n': out += ' '; break;
            default:
                if (u >= 0x80) {
                    out += IsDefinedCp1252(u)
                               ? "&#" + std::to_string(int{Cp1252ToUnicode(u)}) + ";"
                               : std::string("?");
                } else if (u >= 0x20) {
                    out.push_back(c);
                }
        }
    }
    return out;
}

// What a placeholder of a message stands for, named after the variable that supplies it.
std::string PlaceholderMeaning(const std::string& name) {
    if (name == "description" || name == "desc" || name == "Description" || name == "name") {
        return "field description";
    }
    if (name == "tag" || name == "Tag") return "tag";
    if (name == "Group") return "repeating group";
    if (name == "digits") return "maximum length";
    return "value";
}

// The value a placeholder takes for a field, or empty when the field does not tell.
std::string FilledFrom(const std::string& name, const TFieldUse& use) {
    const std::string meaning = PlaceholderMeaning(name);
    if (meaning == "field description") {
        return use.Description.empty() && name == "name" ? use.Tag : use.Description;
    }
    if (meaning == "tag") return use.Tag;
    if (meaning == "repeating group") return use.Group;
    if (meaning == "maximum length" && use.Length > 0) return std::to_string(use.Length);
    return {};
}

bool HasPlaceholder(const TMessageTemplate& text) {
    return std::any_of(text.begin(), text.end(), [](const TMessagePart& p) { return p.Placeholder; });
}

// The message in HTML, placeholders as <var>; with a field, those the field fills as text.
// Trailing blanks and line breaks are dropped, as the error list shows them.
std::string MessageHtml(const TMessageTemplate& text, const TFieldUse* use = nullptr) {
    std::string out;
    for (const TMessagePart& part : text) {
        if (!part.Placeholder) {
            out += Html(part.Text);
            continue;
        }
        const std::string value = use != nullptr ? FilledFrom(part.Text, *use) : std::string();
        out += value.empty() ? "<var>" + PlaceholderMeaning(part.Text) + "</var>" : Html(value);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The message as plain text for titles and the index, placeholders as "...".
std::string MessagePlain(const TMessageTemplate& text) {
    std::string out;
    for (const TMessagePart& part : text) out += part.Placeholder ? std::string("...") : part.Text;
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The page's caption: the code and its first message's text after the code.
std::string Caption(const TCodeTopic& topic) {
    const std::string code = topic.Page.substr(0, topic.Page.size() - 4);
    std::string caption = code;
    if (code != topic.Code && !topic.Code.empty()) caption += " (" + topic.Code + ")";
    if (!topic.Messages.empty()) {
        std::string text = MessagePlain(AsReported(topic.Code, topic.Messages.front().Text));
        const std::string head = topic.Code + " -";
        if (text.rfind(head, 0) == 0) text.erase(0, head.size());
        while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        if (!text.empty()) caption += " - " + text;
    }
    return caption;
}

bool IsWarning(const TCodeTopic& topic) {
    return topic.Page[0] == 'W';
}

bool NeverReported(const TCodeTopic& topic) {
    return topic.Known &&
           std::all_of(topic.Messages.begin(), topic.Messages.end(),
                       [](const TReportedMessage& m) { return m.NeverReported; });
}

std::string PageHead(const std::string& title) {
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
           "<html lang=\"en-AU\">\n<head>\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n"
           "<title>" + Html(title) + "</title>\n"
           "<link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\">\n"
           "</head>\n<body>\n";
}

std::string Crumbs() {
    return std::string("<p class=\"crumbs\"><a href=\"Front_page.htm\">Help contents</a> &gt; ") +
           "<a href=\"" + kValidationPage + "\">Validation errors</a> &gt; <a href=\"" +
           kCodeListPage + "\">Error codes</a></p>\n";
}

std::string KindHtml(const TCodeTopic& topic) {
    const bool warning = IsWarning(topic);
    std::string out = std::string("<p class=\"kind\"><img src=\"") +
                      (warning ? "green_light.png\" alt=\"Green light\"> "
                               : "red_light.png\" alt=\"Red light\"> ");
    if (!topic.Known && !topic.ExtraText.empty()) return out + topic.ExtraText + "</p>\n";
    if (!topic.Known) {
        return out + "This ATO note belongs to the lodgment rules of other forms. The checks of "
                     "form DJ never report it.</p>\n";
    }
    if (topic.Messages.empty()) {
        return out + "This code is part of the ATO's rules for the fields below, but nothing in "
                     "this program checks it: the program never reports it.</p>\n";
    }
    if (NeverReported(topic)) {
        return out + "Only the ATO's lodgment system can make this check, when the claim is "
                     "lodged. The program knows the message but never reports it itself.</p>\n";
    }
    if (warning) {
        return out + "An ATO note: a warning, shown with a green light. It does not stop the "
                     "claim from being lodged, but the value deserves a second look.</p>\n";
    }
    return out + "An ATO V edit: an error, shown with a red light. The claim cannot be lodged "
                 "until it is corrected.</p>\n";
}

std::string MessagesHtml(const TCodeTopic& topic) {
    if (topic.Messages.empty()) return {};
    std::string out = topic.Messages.size() == 1 ? "<h2>Message</h2>\n"
                                                 : "<h2>Messages</h2>\n<p>The check reports one "
                                                   "of these messages:</p>\n";
    bool anyPlaceholder = false;
    for (const TReportedMessage& message : topic.Messages) {
        const TMessageTemplate text = AsReported(topic.Code, message.Text);
        anyPlaceholder = anyPlaceholder || HasPlaceholder(text);
        out += "<p class=\"message\">" + MessageHtml(text) + "</p>\n";
    }
    if (!anyPlaceholder) return out;
    out += "<p class=\"note\">The words in italics stand for what the message names when it is "
           "reported.</p>\n";
    // On form DJ's own fields the message can be given in full.
    std::vector<std::string> filled;
    for (const TFieldUse& use : topic.Uses) {
        if (!use.IsDJ) continue;
        for (const TReportedMessage& message : topic.Messages) {
            const std::string html = MessageHtml(AsReported(topic.Code, message.Text), &use);
            if (std::find(filled.begin(), filled.end(), html) == filled.end()) {
                filled.push_back(html);
            }
        }
    }
    if (!filled.empty()) {
        out += "<p>On form DJ it reads:</p>\n<ul class=\"messages\">\n";
        for (const std::string& html : filled) out += "<li>" + html + "</li>\n";
        out += "</ul>\n";
    }
    return out;
}

std::string FieldsHtml(const TCodeTopic& topic) {
    if (topic.Uses.empty()) {
        if (!topic.Known) return {};
        if (topic.ControllerCheck) {
            return "<h2>Fields</h2>\n<p>This is a check of the lodgment text as a whole; it "
                   "concerns no one field.</p>\n";
        }
        return "<h2>Fields</h2>\n<p>None of the forms and schedules this program handles lists "
               "this code: it belongs to the ATO's rules of other forms, which the validation "
               "engine shares. It has its page so that every code the engine knows has one.</p>\n";
    }
    std::string out =
        "<h2>Fields</h2>\n<table class=\"fields\">\n"
        "<tr><th>Form or schedule</th><th>Tag</th><th>Field</th><th>Checked as</th></tr>\n";
    for (const TFieldUse& use : topic.Uses) {
        out += "<tr><td>" + Html(use.Spec) + "</td><td>" + Html(use.Tag) + "</td><td>" +
               Html(use.Description) + "</td><td>" + Html(use.Reason) + "</td></tr>\n";
    }
    return out + "</table>\n";
}

std::string AdviceHtml(const TCodeTopic& topic) {
    if (!topic.Known) return {};
    const std::string_view advice = CodeAdvice(topic.Code);
    std::string out = "<h2>What to check</h2>\n<p>";
    if (!advice.empty()) {
        out += std::string(advice);
    } else if (topic.Messages.empty() || NeverReported(topic)) {
        out += "Nothing: the program does not report this code.";
    } else {
        out += "Read the message: it names what the ATO's rule expects";
        out += topic.Uses.empty() ? "." : ", and the field in parentheses where it names one.";
        out += " Correct the value and the error list updates at once.";
    }
    return out + "</p>\n";
}

std::string CorrectHtml(const TCodeTopic& topic) {
    std::vector<std::string> items;
    for (const TFieldUse& use : topic.Uses) {
        if (!use.IsDJ) continue;
        const TFieldHelp* field = FindDJFieldHelp(use.Tag);
        if (field == nullptr) continue;
        std::string item = "<li><a href=\"How_to_complete_Form_DJ.htm#" +
                           std::string(field->Anchor) + "\">" + Html(use.Description) + "</a>: ";
        if (field->Screen.empty()) {
            item += std::string(field->Place) + ".";
        } else {
            item += "on the <b>" + std::string(field->Screen) + "</b> screen, " +
                    std::string(field->Place) + ".";
        }
        item += "</li>\n";
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    if (items.empty() || topic.Messages.empty() || NeverReported(topic)) return {};
    std::string out = "<h2>Where to correct it</h2>\n<ul>\n";
    for (const std::string& item : items) out += item;
    out += "</ul>\n<p>Select the error in the <a href=\"Validation.htm\">error list</a> and "
           "press <b>Go To Error</b> to go to the screen.</p>\n";
    return out;
}

// --- Files

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The text between the first <tag ...> and </tag> of html, any letter case; empty if none.
std::string Element(const std::string& html, const std::string& tag) {
    const std::string lower = Lower(html);
    const size_t open = lower.find("<" + tag);
    if (open == std::string::npos) return {};
    const size_t start = lower.find('>', open);
    const size_t end = lower.find("</" + tag, start);
    if (start == std::string::npos || end == std::string::npos) return {};
    return html.substr(start + 1, end - start - 1);
}

// The keywords of a page's <meta name="keywords" content="a; b">.
std::vector<std::string> Keywords(const std::string& html) {
    const std::string lower = Lower(html);
    const size_t meta = lower.find("name=\"keywords\"");
    if (meta == std::string::npos) return {};
    const size_t content = lower.find("content=\"", meta);
    if (content == std::string::npos) return {};
    const size_t start = content + 9;
    const size_t end = html.find('"', start);
    if (end == std::string::npos) return {};
    std::vector<std::string> words;
    std::istringstream list(html.substr(start, end - start));
    for (std::string word; std::getline(list, word, ';');) {
        while (!word.empty() && word.front() == ' ') word.erase(0, 1);
        while (!word.empty() && word.back() == ' ') word.pop_back();
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

struct TStaticPage {
    std::string File;
    std::string Title;
    std::vector<std::string> Keywords;
};

// A sitemap entry of the contents or the index (text as plain text, not yet HTML).
std::string SitemapEntry(const std::string& name, const std::string& local) {
    std::string entry = "<LI> <OBJECT type=\"text/sitemap\">\n\t<param name=\"Name\" value=\"" +
                        Html(name) + "\">\n";
    if (!local.empty()) entry += "\t<param name=\"Local\" value=\"" + Html(local) + "\">\n";
    return entry + "\t</OBJECT>\n";
}

const char* kSitemapHead =
    "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n"
    "<OBJECT type=\"text/site properties\">\n\t<param name=\"ImageType\" value=\"Folder\">\n"
    "</OBJECT>\n";

std::string CodeListHtml(const std::vector<TCodeTopic>& topics) {
    auto table = [&topics](auto&& wanted) {
        std::string rows;
        for (const TCodeTopic& topic : topics) {
            if (!wanted(topic)) continue;
            const std::string name = topic.Page.substr(0, topic.Page.size() - 4);
            std::string text;
            if (!topic.Messages.empty()) {
                text = MessageHtml(AsReported(topic.Code, topic.Messages.front().Text));
            } else if (!topic.Known) {
                text = "<i>not reported for form DJ</i>";
            } else {
                text = "<i>never reported by this program</i>";
            }
            rows += "<tr><td><a href=\"" + topic.Page + "\">" + name + "</a></td><td>" + text +
                    "</td></tr>\n";
        }
        return "<table class=\"codes\">\n<tr><th>Topic</th><th>Message</th></tr>\n" + rows +
               "</table>\n";
    };
    std::string out = PageHead("Error codes");
    out += "<p class=\"crumbs\"><a href=\"Front_page.htm\">Help contents</a> &gt; "
           "<a href=\"Validation.htm\">Validation errors</a></p>\n<h1>Error codes</h1>\n"
           "<p>Every code the validation can report has a page of its own; <b>V Edit Help</b> on "
           "the Validation Errors screen opens the page of the selected error. Codes beginning "
           "with V are ATO V edits (errors, red light); the ATO notes, whose codes begin with M, "
           "are warnings (green light) and have the W pages.</p>\n";
    out += "<h2>Codes form DJ can report</h2>\n";
    out += table([](const TCodeTopic& t) { return !IsWarning(t) && t.Known && t.ConcernsDJ(); });
    out += "<h2>Warnings (W pages)</h2>\n";
    out += table([](const TCodeTopic& t) { return IsWarning(t); });
    out += "<h2>Other codes of the validation engine</h2>\n<p>The engine shares its rules with "
           "other ATO forms; these codes do not concern the fields of form DJ.</p>\n";
    out += table([](const TCodeTopic& t) { return !IsWarning(t) && !(t.Known && t.ConcernsDJ()); });
    return out + "</body>\n</html>\n";
}

}  // namespace

std::string TopicPageHtml(const TCodeTopic& topic) {
    std::string out = PageHead(Caption(topic));
    out += Crumbs();
    const std::string name = topic.Page.substr(0, topic.Page.size() - 4);
    out += "<h1>" + name;
    if (IsWarning(topic)) out += " <span class=\"code\">(note " + Html(topic.Code) + ")</span>";
    out += "</h1>\n";
    out += KindHtml(topic);
    out += MessagesHtml(topic);
    out += FieldsHtml(topic);
    out += AdviceHtml(topic);
    out += CorrectHtml(topic);
    return out + "</body>\n</html>\n";
}

void WriteHelpProject(const std::vector<TCodeTopic>& topics, const fs::path& staticDir,
                      const fs::path& outDir) {
    const fs::path pagesDir = outDir / "pages";
    fs::create_directories(pagesDir);

    // The hand-written files, copied as they are.
    std::vector<std::string> files;
    std::vector<TStaticPage> staticPages;
    std::vector<fs::path> staticFiles;
    for (const fs::directory_entry& entry : fs::directory_iterator(staticDir)) {
        if (entry.is_regular_file()) staticFiles.push_back(entry.path());
    }
    std::sort(staticFiles.begin(), staticFiles.end());
    for (const fs::path& path : staticFiles) {
        const std::string text = ReadFile(path);
        const std::string file = path.filename().string();
        WriteFile(pagesDir / file, text);
        files.push_back(file);
        if (path.extension() == ".htm") {
            staticPages.push_back({file, Element(text, "title"), Keywords(text)});
        }
    }
    std::stable_sort(staticPages.begin(), staticPages.end(),
                     [](const TStaticPage& a, const TStaticPage& b) {
                         auto rank = [](const std::string& f) {
                             const auto at = std::find(kStaticOrder.begin(), kStaticOrder.end(), f);
                             return at - kStaticOrder.begin();
                         };
                         return rank(a.File) < rank(b.File);
                     });

    for (const TCodeTopic& topic : topics) {
        WriteFile(pagesDir / topic.Page, TopicPageHtml(topic));
        files.push_back(topic.Page);
    }
    WriteFile(pagesDir / kCodeListPage, CodeListHtml(topics));
    files.push_back(kCodeListPage);

    // Contents: the hand-written pages, with the codes under the validation page.
    std::string contents = kSitemapHead;
    contents += "<UL>\n";
    for (const TStaticPage& page : staticPages) {
        contents += SitemapEntry(page.Title.empty() ? page.File : page.Title, page.File);
        if (page.File != kValidationPage) continue;
        contents += "<UL>\n" + SitemapEntry("Error codes", kCodeListPage);
        auto folder = [&](const std::string& title, auto&& wanted) {
            contents += SitemapEntry(title, "") + "<UL>\n";
            for (const TCodeTopic& topic : topics) {
                if (wanted(topic)) contents += SitemapEntry(Caption(topic), topic.Page);
            }
            contents += "</UL>\n";
        };
        folder("Codes form DJ can report",
               [](const TCodeTopic& t) { return !IsWarning(t) && t.Known && t.ConcernsDJ(); });
        folder("Warnings (W pages)", [](const TCodeTopic& t) { return IsWarning(t); });
        folder("Other codes", [](const TCodeTopic& t) {
            return !IsWarning(t) && !(t.Known && t.ConcernsDJ());
        });
        contents += "</UL>\n";
    }
    contents += "</UL>\n</BODY>\n</HTML>\n";

    // Index: the pages' titles and keywords, each code, and each message's text.
    std::multimap<std::string, std::pair<std::string, std::string>> index;  // key, name, page
    auto add = [&index](const std::string& name, const std::string& page) {
        index.emplace(Lower(name), std::make_pair(name, page));
    };
    for (const TStaticPage& page : staticPages) {
        if (!page.Title.empty()) add(page.Title, page.File);
        for (const std::string& word : page.Keywords) add(word, page.File);
    }
    add("Error codes", kCodeListPage);
    for (const TCodeTopic& topic : topics) {
        const std::string name = topic.Page.substr(0, topic.Page.size() - 4);
        add(name, topic.Page);
        if (name != topic.Code && !topic.Code.empty()) add(topic.Code, topic.Page);
        for (const TReportedMessage& message : topic.Messages) {
            std::string text = MessagePlain(message.Text);
            const std::string head = topic.Code + " -";
            if (text.rfind(head, 0) == 0) text.erase(0, head.size());
            while (!text.empty() && text.front() == ' ') text.erase(0, 1);
            if (!text.empty()) add(text + " (" + topic.Code + ")", topic.Page);
        }
    }
    std::string keywords = kSitemapHead;
    keywords += "<UL>\n";
    for (const auto& [key, entry] : index) keywords += SitemapEntry(entry.first, entry.second);
    keywords += "</UL>\n</BODY>\n</HTML>\n";

    const std::string stem = kHelpFileStem;
    WriteFile(pagesDir / (stem + ".hhc"), contents);
    WriteFile(pagesDir / (stem + ".hhk"), keywords);
    std::string project = "[OPTIONS]\nCompatibility=1.1 or later\n";
    project += "Compiled file=" + stem + ".chm\n";
    project += "Contents file=" + stem + ".hhc\n";
    project += "Index file=" + stem + ".hhk\n";
    project += "Default topic=Front_page.htm\nDisplay compile progress=No\n";
    project += "Full-text search=Yes\nLanguage=0xc09 English (Australia)\n";
    project += std::string("Title=") + kHelpTitle + "\n\n[FILES]\n";
    for (const std::string& file : files) project += file + "\n";
    WriteFile(pagesDir / (stem + ".hhp"), project);

    std::string list =
        "// Generated by tn-helpgen from the validation engine's rule tables: the numbered "
        "topics\n// of the help file, in ascending order. Do not edit.\n"
        "#include \"app/help/NumberedTopics.h\"\n\nnamespace tn {\nnamespace {\n\n"
        "constexpr int kTopics[] = {\n";
    for (const TCodeTopic& topic : topics) {
        list += "    " + std::to_string(topic.Context) + ",  // " + topic.Page + "\n";
    }
    list += "};\n\n}  // namespace\n\nstd::span<const int> NumberedHelpTopics() {\n"
            "    return kTopics;\n}\n\n}  // namespace tn\n";
    WriteFile(outDir / "NumberedTopics.cc", list);
}

}  // namespace tn::helpgen
