/*
 * Names the lodgment (.ELS) file beside a form file and writes the form's ELSLines to it, each
 * line ended by CR LF.
 */
#include "fieldlib/ValidationCommands.h"

#include "engine/formdata/AtomicFile.h"
#include "engine/text/Errors.h"

namespace tn::fieldlib {

ValidationOutcome ValidateForm(TDJFormFileObject& form, bool /*stopOnFirstError*/) {
    form.BuildELS();
    throw ETaxError("Validation is not built into this version of the library");
}

std::string ElsFileName(const std::string& formFileName) {
    const size_t folderEnd = formFileName.find_last_of("/\\");
    const size_t dot = formFileName.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (folderEnd == std::string::npos || dot > folderEnd);
    // Only a dot after the last folder separator starts an extension: "a\form.dat" gives
    // "a\form.ELS", while "dir.v2/form" gives "dir.v2/form.ELS".
    return (hasExtension ? formFileName.substr(0, dot) : formFileName) + ".ELS";
}

void WriteElsFile(const TDJFormFileObject& form) {
    std::string text;
    for (const std::string& line : form.ELSLines) text += line + "\r\n";
    WriteFileAtomically(ElsFileName(form.FileName), text);
}

}  // namespace tn::fieldlib
