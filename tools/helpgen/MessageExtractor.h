// Reads the message texts of the rule library from its C++ sources, so that the help pages
// show each code's message exactly as the rule writes it, and a rule added later gets its
// text without anyone copying it.
//
// A rule routine reports through ReportIf(failed, addLineBreak, message, target) and the
// controller through AddError(code, message, tag). The extractor evaluates the message
// arguments symbolically: string literals are kept, concatenation (+, append, push_back, +=)
// is followed through local variables, and calls of functions defined in the sources
// (InParentheses, WithDesc, ReportDescribed, ...) are followed with their arguments bound.
// Whatever is only known at run time (the field's description, a tag, a length) becomes a
// named placeholder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/helpgen/CppScanner.h"

namespace tn::helpgen {

// One part of a message: fixed text, or a placeholder for a value known only at run time,
// named after the variable or member that supplies it ("description", "Group", "digits").
struct TMessagePart {
    bool Placeholder = false;
    std::string Text;  // the fixed text, or the placeholder's name

    bool operator==(const TMessagePart&) const = default;
};

using TMessageTemplate = std::vector<TMessagePart>;

struct TReportedMessage {
    TMessageTemplate Text;
    // The report's condition is the constant false: the routine carries the message but
    // never reports it (a check only the ATO's lodgment system can make).
    bool NeverReported = false;

    bool operator==(const TReportedMessage&) const = default;
};

// The fixed text of a template, placeholders written as "{name}" (for tests and logs).
std::string ToDisplay(const TMessageTemplate& text);

class TMessageExtractor {
  public:
    // Adds one source file's text.
    void AddSource(std::string_view source);

    // The messages the rule of code may report, in source order, duplicates removed:
    // those of the routine "Rule" + code with everything it calls; without such a routine,
    // for a lettered code, those of a routine named for the code without its letter that
    // takes a parameter "code" (bound to the code) and that begin with the code; failing
    // that, every report whose code is given as the literal code (AddError("V17", ...)) or
    // whose text begins with code + " - ". Empty when the sources report nothing for it.
    std::vector<TReportedMessage> MessagesOf(std::string_view code) const;

    // The codes given as literals to AddError anywhere in the sources: the controller's own
    // checks ("V3", "V17", ...), in source order without duplicates.
    std::vector<std::string> AddErrorCodes() const;

  private:
    struct TFunction {
        std::string Name;
        std::vector<std::string> Params;
        size_t BodyBegin = 0;  // first token after "{"
        size_t BodyEnd = 0;    // the closing "}"
        bool ReturnsText = false;  // declared to return std::string or std::string_view
        bool MayReport = false;    // calls ReportIf or AddError, itself or through a callee
    };
    struct TCallResult;
    class TEvaluator;

    void IndexFunctions(size_t firstToken);
    void MarkReportingFunctions();
    const TFunction* FindFunction(std::string_view name, size_t argCount) const;

    std::vector<TToken> tokens_;
    std::vector<TFunction> functions_;
    std::multimap<std::string, size_t, std::less<>> byName_;
};

}  // namespace tn::helpgen
