#include "tools/tn2008dj-cli/CliCommands.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <ostream>

#include "engine/formdata/AtomicFile.h"
#include "engine/formdata/DJFormFileObject.h"
#include "engine/formdata/ELSFile.h"
#include "engine/validation/FormValidation.h"

namespace tn::cli {
namespace {

// Control characters and bytes of the upper half shown as \xNN so that a listing stays one
// line per value.
std::string Printable(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c < 32 || c == 127 || c == '\\') {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void ShowEntry(std::ostream& out, const std::string& label, const TValueEntry& entry, int indent) {
    out << std::string(static_cast<size_t>(indent), ' ') << label << ": ";
    if (!entry.List) {
        out << Printable(entry.Text) << "\n";
        return;
    }
    out << "list of " << entry.List->Count() << " item(s)\n";
    for (int i = 0; i < entry.List->Count(); ++i)
        ShowEntry(out, "[" + std::to_string(i) + "]", entry.List->Entry(i), indent + 2);
}

// The file name and the options of a command; an option not in `allowed` is refused.
struct FileAndOptions {
    std::string File;
    std::vector<std::string> Options;
    bool Has(const std::string& option) const {
        return std::find(Options.begin(), Options.end(), option) != Options.end();
    }
};

FileAndOptions ParseFileAndOptions(const Args& args, const std::vector<std::string>& allowed) {
    FileAndOptions parsed;
    for (const std::string& arg : args) {
        if (arg.rfind("--", 0) == 0) {
            if (std::find(allowed.begin(), allowed.end(), arg) == allowed.end())
                throw UsageError("unknown option " + arg);
            parsed.Options.push_back(arg);
        } else if (parsed.File.empty()) {
            parsed.File = arg;
        } else {
            throw UsageError("unexpected argument " + arg);
        }
    }
    if (parsed.File.empty()) throw UsageError("expected a file name");
    return parsed;
}

// A form loaded from the named file, which must exist.
std::unique_ptr<TDJFormFileObject> LoadExisting(const std::string& fileName) {
    if (!std::filesystem::is_regular_file(fileName))
        throw UsageError("no such form file: " + fileName);
    auto form = std::make_unique<TDJFormFileObject>();
    form->FileName = fileName;
    if (!form->Load()) throw UsageError(form->LastError);
    return form;
}

int Report(const TValidationOutcome& outcome, std::ostream& out) {
    // Messages are printed as they are: those of the data-type checks end in a carriage
    // return of their own.
    for (const std::string& message : outcome.Messages) out << message << "\n";
    return outcome.Valid ? 0 : 1;
}

int FieldNumber(const std::string& text) {
    int number = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || ptr != text.data() + text.size() || number < 0 || number >= 500)
        throw UsageError("field numbers run from 0 to 499: " + text);
    return number;
}

std::vector<std::string> ClaimPairs(const std::string& spec) {
    std::vector<std::string> texts;
    size_t start = 0;
    while (start < spec.size()) {
        size_t comma = spec.find(',', start);
        if (comma == std::string::npos) comma = spec.size();
        const std::string pair = spec.substr(start, comma - start);
        const size_t colon = pair.find(':');
        if (colon == std::string::npos) throw UsageError("claim lines are CODE:QTY, not " + pair);
        texts.push_back(pair.substr(0, colon));
        texts.push_back(pair.substr(colon + 1));
        start = comma + 1;
    }
    return texts;
}

}  // namespace

int Show(const Args& args, std::ostream& out) {
    auto form = LoadExisting(ParseFileAndOptions(args, {}).File);
    for (int n = 0; n < form->Values.Count(); ++n)
        ShowEntry(out, std::to_string(n), form->Values.Entry(n), 0);
    for (size_t w = 0; w < form->Worksheets.size(); ++w) {
        if (!form->Worksheets[w]) continue;
        const auto& pages = form->Worksheets[w]->Pages;
        for (size_t p = 0; p < pages.size(); ++p) {
            if (!pages[p]) continue;
            out << "worksheet " << w << " page " << p << ":\n";
            for (int i = 0; i < pages[p]->Count(); ++i)
                ShowEntry(out, std::to_string(500 + i), pages[p]->Entry(i), 2);
        }
    }
    return 0;
}

int Set(const Args& args, std::ostream& out) {
    if (args.empty()) throw UsageError("expected a form file name");
    auto form = std::make_unique<TDJFormFileObject>();
    form->FileName = args[0];
    // A new file starts as a new form (with its "CLM"); an existing one is loaded.
    if (std::filesystem::exists(form->FileName) && !form->Load()) throw UsageError(form->LastError);
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--claim") {
            if (++i == args.size()) throw UsageError("--claim needs CODE:QTY,CODE:QTY");
            form->SetList(djfield::kClaimLines, ClaimPairs(args[i]));
            continue;
        }
        const size_t equals = args[i].find('=');
        if (equals == std::string::npos) throw UsageError("expected N=TEXT, not " + args[i]);
        form->SetValue(FieldNumber(args[i].substr(0, equals)), args[i].substr(equals + 1));
    }
    if (!form->Save()) throw UsageError(form->LastError);
    out << "saved " << form->FileName << "\n";
    return 0;
}

int Els(const Args& args, std::ostream& out) {
    const FileAndOptions parsed = ParseFileAndOptions(args, {"--write"});
    auto form = LoadExisting(parsed.File);
    if (!parsed.Has("--write")) {
        form->BuildELS();
        for (const std::string& line : form->ELSLines) out << line << "\n";
        return 0;
    }
    const TValidationOutcome outcome = ValidateDJForm(*form, true);
    if (!outcome.Valid) return Report(outcome, out);
    WriteElsFile(*form);
    Report(outcome, out);
    out << "wrote " << ElsFileName(form->FileName) << "\n";
    return 0;
}

int Validate(const Args& args, std::ostream& out) {
    const FileAndOptions parsed = ParseFileAndOptions(args, {"--all"});
    auto form = LoadExisting(parsed.File);
    return Report(ValidateDJForm(*form, !parsed.Has("--all")), out);
}

int CheckEls(const Args& args, std::ostream& out) {
    const FileAndOptions parsed = ParseFileAndOptions(args, {"--all", "--test-return"});
    if (!std::filesystem::is_regular_file(parsed.File))
        throw UsageError("no such ELS file: " + parsed.File);
    const std::vector<std::string> lines = SplitElsText(ReadWholeFile(parsed.File));
    return Report(ValidateDJLines(lines, parsed.Has("--test-return"), !parsed.Has("--all")), out);
}

}  // namespace tn::cli
