/*
 * Implements the single-file commands of the tool and its command table: each command parses its
 * own arguments, answers help with its usage text and raises UsageError for bad input. show lists
 * the fields of a loaded form, set edits fields and saves, and els prints or writes the ELS text.
 * validate and check-els either validate one file or hand the line to RunBatchCommand. Commands
 * and FindCommand expose the table, and OverallUsage builds its text from the usage lines at the
 * head of each command's usage string.
 */
#include "tools/tn2008dj-cli/CliCommands.h"

#include <charconv>
#include <filesystem>
#include <ostream>

#include "engine/formdata/AtomicFile.h"
#include "engine/formdata/DJFieldNames.h"
#include "engine/formdata/DJFormFileObject.h"
#include "engine/formdata/ELSFile.h"
#include "engine/validation/FormValidation.h"
#include "platform/SafeFile.h"
#include "tools/tn2008dj-cli/BatchCommand.h"
#include "tools/tn2008dj-cli/CliExport.h"
#include "tools/tn2008dj-cli/CliOptions.h"

namespace tn::cli {
namespace {

const char kShowUsage[] =
    "usage: tn2008dj-cli show [--] FORM.FRM\n"
    "Lists every stored field of the form: its number, what the field holds, and its value;\n"
    "a list item by item.\n";

const char kSetUsage[] =
    "usage: tn2008dj-cli set [--] FORM.FRM [N=TEXT ...] [--claim CODE:QTY,CODE:QTY]\n"
    "Sets fields of the form, in the order given, and saves it; a new file starts as a new\n"
    "form.\n"
    "  N=TEXT        field N (0 to 499) holds TEXT\n"
    "  --claim LIST  the claim lines (field 20): category and quantity pairs\n";

const char kElsUsage[] =
    "usage: tn2008dj-cli els [--write] [--] FORM.FRM\n"
    "Prints the form's ELS text; nothing is saved.\n"
    "  --write  validate it (stopping at the first error) and, when valid, write FORM.ELS\n";

const char kValidateUsage[] =
    "usage: tn2008dj-cli validate [--all] [--] FORM.FRM\n"
    "       tn2008dj-cli validate [--all] [--json] [--recursive] [--jobs N] [--] FORM.FRM|FOLDER "
    "...\n"
    "One form: prints its validation messages, one a line, stopping at the first error.\n"
    "Several forms or folders (a folder means every *.FRM in it), or any of --json,\n"
    "--recursive, --jobs: every form is validated in full; one line per form, in the order\n"
    "named (FILE: OK, FILE: INVALID n messages or FILE: ERROR text) and a summary line.\n"
    "  --all        one form: validate in full; several: list each form's messages under it\n"
    "  --json       one JSON object per line and form instead:\n"
    "               {\"file\", \"valid\", \"messages\": [{\"code\", \"text\", \"tag\"}]} or\n"
    "               {\"file\", \"error\"}\n"
    "  --recursive  take the forms in subfolders too\n"
    "  --jobs N     validate in N threads (default: the number of cores)\n"
    "Exit 0 when every form is valid, 1 when any is invalid, 2 when any cannot be read.\n";

const char kCheckElsUsage[] =
    "usage: tn2008dj-cli check-els [--all] [--test-return] [--] FILE.ELS\n"
    "       tn2008dj-cli check-els [--all] [--test-return] [--json] [--recursive] [--jobs N] "
    "[--]\n"
    "                            FILE.ELS|FOLDER ...\n"
    "Validates raw ELS texts (lines ending in LF or CR LF, schedules allowed) with the DJ\n"
    "validator; output, options and exit codes as validate (a folder means every *.ELS in it).\n"
    "  --test-return  validate as test returns\n";

// Control characters and bytes of the upper half shown as \xNN so that a listing stays one
// line per value.
std::string Printable(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // Only bytes below 32, DEL and the backslash itself are escaped; escaping the backslash
        // keeps a literal "\x0D" in a value apart from an escaped carriage return. Example: "A\rB"
        // becomes "A\x0DB".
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
    // A list prints its item count and then each item, labelled [0], [1] and so on, two spaces
    // further in; items that are lists themselves recurse the same way.
    out << "list of " << entry.List->Count() << " item(s)\n";
    for (int i = 0; i < entry.List->Count(); ++i)
        ShowEntry(out, "[" + std::to_string(i) + "]", entry.List->Entry(i), indent + 2);
}

// The field's number, and its name when the DJ form uses it.
std::string FieldLabel(int n) {
    const std::string_view name = DJFieldName(n);
    // A field without a DJ name is shown as just its number.
    return name.empty() ? std::to_string(n) : std::to_string(n) + " " + std::string(name);
}

// Parses the command line of a command that takes exactly one file and these options; false
// when it asked for help, which has been printed.
bool ParseOneFile(const Args& args, const std::vector<TOptionSpec>& options, const char* usage,
                  TConsole& console, TCommandLine& line) {
    // Both operand checks come after help, so "--help" alone prints the usage rather than asking
    // for a file.
    line = ParseCommandLine(args, options);
    if (line.Help) {
        console.Out << usage;
        return false;
    }
    if (line.Operands.empty()) throw UsageError("expected a file name");
    if (line.Operands.size() > 1) throw UsageError("unexpected argument " + line.Operands[1]);
    return true;
}

// A form loaded from the named file, which must exist.
std::unique_ptr<TDJFormFileObject> LoadExisting(const std::string& fileName) {
    // The existence check comes first, so a missing file is reported as such before Load is tried.
    RequireFormFile(fileName);
    auto form = std::make_unique<TDJFormFileObject>();
    form->FileName = fileName;
    if (!form->Load()) throw UsageError(form->LastError);
    return form;
}

int Report(const TValidationOutcome& outcome, std::ostream& out) {
    // Messages are printed as they are: those of the data-type checks end in a carriage
    // return of their own.
    for (const std::string& message : outcome.Messages) out << message << "\n";
    // The messages are printed for a valid form too; only Valid decides the exit code.
    return outcome.Valid ? 0 : 1;
}

int FieldNumber(const std::string& text) {
    int number = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a decimal number: "7" and "007" give 7, while "-1", "500", "7a" and
    // "" are refused.
    if (ec != std::errc() || ptr != text.data() + text.size() || number < 0 || number >= 500)
        throw UsageError("field numbers run from 0 to 499: " + text);
    return number;
}

// Splits "A:1,B:2" into the flat list "A", "1", "B", "2". An empty spec gives no pairs and a
// trailing comma adds nothing. A pair without a colon, such as "A" or the empty piece of ",,", is
// refused. Only the first colon splits, so "A:1:2" gives "A" and "1:2".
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

std::vector<TOptionSpec> WithBatchOptions(std::vector<TOptionSpec> options) {
    for (TOptionSpec& option : BatchOptions()) options.push_back(std::move(option));
    return options;
}

}  // namespace

int Show(const Args& args, TConsole& console) {
    TCommandLine line;
    if (!ParseOneFile(args, {}, kShowUsage, console, line)) return 0;
    auto form = LoadExisting(line.Operands[0]);
    std::ostream& out = console.Out;
    // Fields are listed by index from 0 up to the count the form holds, then each present
    // worksheet page, whose entries are numbered from 500.
    for (int n = 0; n < form->Values.Count(); ++n)
        ShowEntry(out, FieldLabel(n), form->Values.Entry(n), 0);
    for (size_t w = 0; w < form->Worksheets.size(); ++w) {
        // Empty worksheet and page slots are skipped, and the slots shown keep their indices.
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

int Set(const Args& args, TConsole& console) {
    const TCommandLine line = ParseCommandLine(args, {{"--claim", true}});
    if (line.Help) {
        console.Out << kSetUsage;
        return 0;
    }
    if (line.Operands.empty()) throw UsageError("expected a form file name");
    auto form = std::make_unique<TDJFormFileObject>();
    form->FileName = line.Operands[0];
    // A new file starts as a new form (with its "CLM"); an existing one is loaded.
    if (std::filesystem::exists(form->FileName) && !form->Load()) throw UsageError(form->LastError);
    bool fileNamed = false;
    // Arguments are applied in command-line order, so --claim and the field settings act in the
    // order typed; the first operand is the file name and is skipped.
    for (const TCommandArg& arg : line.InOrder) {
        if (arg.IsOption) {  // --claim
            form->SetList(djfield::kClaimLines, ClaimPairs(arg.Value));
            continue;
        }
        if (!fileNamed) {
            fileNamed = true;
            continue;
        }
        const size_t equals = arg.Text.find('=');
        if (equals == std::string::npos) throw UsageError("expected N=TEXT, not " + arg.Text);
        // Only the first '=' splits, so "12=a=b" sets field 12 to "a=b"; the value may be empty.
        form->SetValue(FieldNumber(arg.Text.substr(0, equals)), arg.Text.substr(equals + 1));
    }
    // A bad argument raises before Save is reached.
    if (!form->Save()) throw UsageError(form->LastError);
    console.Out << "saved " << form->FileName << "\n";
    return 0;
}

int Els(const Args& args, TConsole& console) {
    TCommandLine line;
    if (!ParseOneFile(args, {{"--write", false}}, kElsUsage, console, line)) return 0;
    auto form = LoadExisting(line.Operands[0]);
    std::ostream& out = console.Out;
    if (!line.Has("--write")) {
        // BuildELS fills ELSLines, which are printed one per line.
        form->BuildELS();
        for (const std::string& els : form->ELSLines) out << els << "\n";
        return 0;
    }
    // true asks for validation that stops at the first error, as validate does without --all.
    const TValidationOutcome outcome = ValidateDJForm(*form, true);
    // An invalid form prints its messages and exits 1 before any .ELS file is written.
    if (!outcome.Valid) return Report(outcome, out);
    WriteElsFile(*form);
    // A valid outcome may still carry messages; they are printed after the file is written.
    Report(outcome, out);
    out << "wrote " << ElsFileName(form->FileName) << "\n";
    return 0;
}

int Validate(const Args& args, TConsole& console) {
    const TCommandLine line = ParseCommandLine(args, WithBatchOptions({{"--all", false}}));
    if (line.Help) {
        console.Out << kValidateUsage;
        return 0;
    }
    if (line.Operands.empty()) throw UsageError("expected a form file or folder name");
    // Batch detection comes before any file is loaded, so a folder operand never reaches
    // LoadExisting; TestReturn is false for forms.
    if (IsBatchRun(line)) return RunBatchCommand(line, {TBatchKind::Form, false}, ".FRM", console);
    auto form = LoadExisting(line.Operands[0]);
    return Report(ValidateDJForm(*form, !line.Has("--all")), console.Out);
}

int CheckEls(const Args& args, TConsole& console) {
    const TCommandLine line =
        ParseCommandLine(args, WithBatchOptions({{"--all", false}, {"--test-return", false}}));
    if (line.Help) {
        console.Out << kCheckElsUsage;
        return 0;
    }
    if (line.Operands.empty()) throw UsageError("expected an ELS file or folder name");
    const bool testReturn = line.Has("--test-return");
    if (IsBatchRun(line))
        return RunBatchCommand(line, {TBatchKind::ElsText, testReturn}, ".ELS", console);
    const std::string& file = line.Operands[0];
    // Only a missing path is caught here; any other trouble with the file is left to
    // ReadWholeFile.
    if (platform::ExaminePath(file) == platform::PathKind::Missing)
        throw UsageError("no such ELS file: " + file);
    return Report(ValidateDJText(ReadWholeFile(file), testReturn, !line.Has("--all")), console.Out);
}

void RequireFormFile(const std::string& fileName) {
    if (platform::ExaminePath(fileName) == platform::PathKind::Missing)
        throw UsageError("no such form file: " + fileName);
}

const std::vector<TCommand>& Commands() {
    // Built once, on the first call, as a function-local static, and shared by every caller.
    static const std::vector<TCommand> commands = {
        {"show", Show, kShowUsage},
        {"set", Set, kSetUsage},
        {"els", Els, kElsUsage},
        {"validate", Validate, kValidateUsage},
        {"check-els", CheckEls, kCheckElsUsage},
        {"export", Export, kExportUsage},
    };
    return commands;
}

const TCommand* FindCommand(const std::vector<TCommand>& commands, const std::string& name) {
    for (const TCommand& command : commands) {
        // Names match exactly, letter case included; the first match in table order wins.
        if (name == command.Name) return &command;
    }
    return nullptr;
}

std::string OverallUsage(const std::vector<TCommand>& commands) {
    std::string usage;
    for (const TCommand& command : commands) {
        // Every usage line of the command (they come before its description).
        std::string_view text = command.Usage;
        // Lines are taken while they start with "usage: " or seven spaces, so the loop stops at
        // the description. The first line overall keeps its "usage: "; every later line has its
        // seven-character prefix replaced by seven spaces, so the check-els continuation line,
        // with 28 spaces before FILE.ELS, keeps its 28.
        while (text.substr(0, 7) == "usage: " || text.substr(0, 7) == "       ") {
            const size_t end = text.find('\n') + 1;
            std::string_view first = text.substr(0, end);
            usage += usage.empty() ? std::string(first) : "       " + std::string(first.substr(7));
            text.remove_prefix(end);
        }
    }
    // A last line points to each command's own help.
    return usage + "       tn2008dj-cli COMMAND --help\n";
}

}  // namespace tn::cli
