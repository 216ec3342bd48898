/*
 * Names the .ELS file after the form file and converts between the lines and a file's text.
 * WriteElsFile joins the lines with CR LF and writes them atomically, but first refuses a name
 * that would reach the form file itself.
 */
#include "engine/formdata/ELSFile.h"

#include "engine/formdata/AtomicFile.h"
#include "engine/text/Errors.h"

namespace tn {

std::string ElsFileName(const std::string& formFileName) {
    const size_t folderEnd = formFileName.find_last_of("/\\");
    const size_t dot = formFileName.find_last_of('.');
    // A dot counts only after the last separator: "a.b/form" gives "a.b/form.ELS", and
    // "a/form.dat" gives "a/form.ELS".
    const bool hasExtension =
        dot != std::string::npos && (folderEnd == std::string::npos || dot > folderEnd);
    return (hasExtension ? formFileName.substr(0, dot) : formFileName) + ".ELS";
}

std::vector<std::string> SplitElsText(std::string_view text) {
    std::vector<std::string> lines;
    ForEachElsLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

void WriteElsFile(const TBaseFormFileObject& form) {
    std::string text;
    // CR LF follows every line, the last one included, so an empty ELSLines writes an empty file.
    for (const std::string& line : form.ELSLines) text.append(line).append("\r\n");
    const std::string elsName = ElsFileName(form.FileName);
    // A form file named *.ELS would be replaced by its own lodgment text.
    if (elsName == form.FileName || IsSameFile(elsName, form.FileName))
        throw EInOutError("The lodgment file \"" + elsName +
                          "\" would replace the form file itself: give the form file another " +
                          "extension");
    WriteFileAtomically(elsName, text);
}

}  // namespace tn
