/*
 * Both ExecuteFile variants end in Execute, which calls the platform shell and treats a result
 * above 32 as success. On failure, ShellErrorMessage turns the code into the text shown. A code it
 * does not list gives an empty text and no box. The variants differ only in how the operation is
 * chosen and in the kind of box that reports a failure.
 */
#include "app/shell/ExecuteFile.h"

#include "app/shell/UserDialogs.h"
#include "engine/text/Errors.h"
#include "platform/Folders.h"
#include "platform/Shell.h"

namespace tn {
namespace {

// The folder part of a file name, with its trailing delimiter ("" when there is none).
std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.find_last_of(platform::kPathDelimiter);
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

bool Execute(platform::ShellOperation operation, const std::string& file,
             const std::string& parameters, bool reportErrors, TMessageKind kind) {
    const int code = platform::ShellExecute(operation, file, parameters);
    // Results of 32 or less are failures. So is any negative result, which has no case below, so
    // it fails silently.
    if (code > 32) return true;
    if (reportErrors) {
        const std::string message = ShellErrorMessage(code, file);
        // An empty message, for codes such as 1 or 4, shows no box, though the call still returns
        // false.
        if (!message.empty()) ShowMessage(kind, message);
    }
    return false;
}

}  // namespace

std::string ShellErrorMessage(int code, const std::string& file) {
    const std::string quoted = "\"" + file + "\"";
    // Only these thirteen result codes have text.
    switch (code) {
        case 0:
            return "Not enough resources to show file " + quoted;
        case 2:
            return "The specified file " + quoted + " was not found.";
        case 3:
            // Only the folder part is named here, so for a file name with no delimiter the quotes
            // enclose nothing.
            return "The specified path \"" + FolderOf(file) + "\" was not found.";
        case 5:
            return "The operating system denied access to the specified file.";
        case 8:
            return "There was not enough memory to complete the operation.";
        case 11:
            return "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
        case 26:
            return "A sharing violation occurred.";
        case 27:
            return "The filename association is incomplete or invalid.";
        case 28:
            return "The DDE transaction could not be completed because the request timed out.";
        case 29:
            return "The DDE transaction failed.";
        case 30:
            return "The DDE transaction could not be completed because other DDE transactions "
                   "were being processed.";
        case 31:
            return "There is no application associated with the given filename extension.";
        case 32:
            return "The specified dynamic-link library was not found.";
        default:
            return std::string();
    }
}

// This variant opens the file and reports failures in plain boxes. The coded variant with
// kFileOperationOpen runs the same operation but uses information boxes.
bool ExecuteFile(const std::string& file, const std::string& parameters, bool reportErrors) {
    return Execute(platform::ShellOperation::Open, file, parameters, reportErrors,
                   TMessageKind::Plain);
}

bool ExecuteFile(int operation, const std::string& file, const std::string& parameters,
                 bool reportErrors) {
    platform::ShellOperation op;
    switch (operation) {
        case kFileOperationOpen:
            op = platform::ShellOperation::Open;
            break;
        case kFileOperationPrint:
            op = platform::ShellOperation::Print;
            break;
        case kFileOperationExplore:
            op = platform::ShellOperation::Explore;
            break;
        default:
            // Raised before the shell is called, so nothing runs and reportErrors has no effect.
            throw ETaxError("Unknown file operation");
    }
    return Execute(op, file, parameters, reportErrors, TMessageKind::Information);
}

}  // namespace tn
