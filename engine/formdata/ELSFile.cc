#include "engine/formdata/ELSFile.h"

#include "engine/formdata/AtomicFile.h"

namespace tn {

std::string ElsFileName(const std::string& formFileName) {
    const size_t folderEnd = formFileName.find_last_of("/\\");
    const size_t dot = formFileName.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (folderEnd == std::string::npos || dot > folderEnd);
    return (hasExtension ? formFileName.substr(0, dot) : formFileName) + ".ELS";
}

void WriteElsFile(const TBaseFormFileObject& form) {
    std::string text;
    for (const std::string& line : form.ELSLines) text.append(line).append("\r\n");
    WriteFileAtomically(ElsFileName(form.FileName), text);
}

}  // namespace tn
