/*
 * Builds the help topics, one per help page, from the codes the validation engine can report.
 * CollectTopics gathers codes from the rule tables, the data-type checks and the controller codes
 * the extractor lists. It maps each code to a page through the help numbering and fills the topic
 * with that code's extracted messages and with each form or schedule row that Reason ties to the
 * code. Extra V-edit topics and warning pages then fill pages that no code claimed. byPage is
 * keyed by page name, so the first entry to reach a page keeps it, and the result is ordered by
 * help context.
 */
#include "tools/helpgen/HelpProject.h"

#include <algorithm>
#include <map>
#include <memory>

#include "app/help/TopicNames.h"
#include "engine/formdata/ELSFormSpec.h"
#include "engine/validation/ScheduleSpecLists.h"
#include "engine/validation/rules/AddressRules.h"
#include "engine/validation/rules/FieldFormat.h"
#include "engine/validation/rules/RuleDispatch.h"
#include "tools/helpgen/TopicData.h"

namespace tn::helpgen {
namespace {

// One specification to search: its heading for the help page, whether it is Form DJ, and the row
// list it owns.
struct TSpec {
    std::string Name;
    bool IsDJ;
    std::unique_ptr<TELSFormSpecList> List;
};

// The order here is the order in which rows appear in each topic's Uses, with Form DJ first.
std::vector<TSpec> AllSpecs() {
    std::vector<TSpec> specs;
    specs.push_back({"Form DJ", true, MakeSpecList<TDJFormSpecList>()});
    specs.push_back({"Schedule L (agent intermediary preferences)", false,
                     MakeSpecList<TLScheduleSpecList>()});
    specs.push_back({"Schedule Z (client preferences)", false, MakeSpecList<TZScheduleSpecList>()});
    specs.push_back({"Schedule BH (associated individuals and organisations)", false,
                     MakeSpecList<TBHScheduleSpecList>()});
    specs.push_back({"Schedule A (other attachments)", false, MakeSpecList<TAScheduleSpecList>()});
    return specs;
}

bool Lists(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Why a row concerns code, or empty when it does not. The controller's own checks concern
// the rows their conditions name: V17 the mandatory rows, V7 the rows with a length, V8 the
// rows that may occur once, V55 the rows that may repeat, V5 the rows of a repeating group.
std::string Reason(const TELSFormSpecDetail& row, const std::string& code) {
    // The tests run in this order and the first match gives the reason, so a row that names the
    // code as a V edit is never also described as mandatory.
    if (Lists(row.VEdits, code)) return "V edit of the field";
    if (Lists(row.Notes, code)) return "note of the field";
    if (DataTypeCheck(row.DataType).Code == code) {
        return "format of its data type " + std::string(DataTypeName(row.DataType));
    }
    if (code == "V17" && row.Mandatory) return "mandatory field";
    if (code == "V7" && row.Length > 0) {
        return "maximum length " + std::to_string(row.Length);
    }
    // MaxOccurs 0 marks a row that may occur once; a positive value is its repeat limit, so 3
    // gives "may occur at most 3 times".
    if (code == "V8" && row.MaxOccurs == 0) return "may occur once only";
    if (code == "V55" && row.MaxOccurs > 0) {
        return "may occur at most " + std::to_string(row.MaxOccurs) + " times";
    }
    if (code == "V5" && !row.Group.empty()) return "field of the repeating group " + row.Group;
    return {};
}

// The address-group checks name their text through a table the sources cannot evaluate.
TMessageTemplate ResolveTableTexts(const std::string& code, const TMessageTemplate& text) {
    // A placeholder named "Text" is replaced by the code's table text when that text is nonempty,
    // and adjacent literal parts are joined; for example [literal "Bad ", placeholder Text,
    // literal "."] with table text "street" becomes the single part "Bad street.".
    TMessageTemplate out;
    for (const TMessagePart& part : text) {
        const std::string_view table = part.Placeholder && part.Text == "Text"
                                           ? AddressCheckText(code)
                                           : std::string_view();
        if (!table.empty()) {
            if (!out.empty() && !out.back().Placeholder) {
                out.back().Text += table;
            } else {
                out.push_back({false, std::string(table)});
            }
        } else if (!part.Placeholder && !out.empty() && !out.back().Placeholder) {
            out.back().Text += part.Text;
        } else {
            out.push_back(part);
        }
    }
    return out;
}

}  // namespace

// A controller check that no row names counts as concerning Form DJ; otherwise a single use from
// the Form DJ list is enough.
bool TCodeTopic::ConcernsDJ() const {
    if (ControllerCheck && Uses.empty()) return true;
    return std::any_of(Uses.begin(), Uses.end(), [](const TFieldUse& use) { return use.IsDJ; });
}

TMessageTemplate AsReported(const std::string& code, const TMessageTemplate& text) {
    // rfind(code, 0) == 0 tests whether the leading literal starts with the code; such text and an
    // empty code are returned unchanged.
    const bool hasCode =
        !text.empty() && !text.front().Placeholder && text.front().Text.rfind(code, 0) == 0;
    if (hasCode || code.empty()) return text;
    // The prefix starts a literal part that absorbs the following literal, so code V7 with
    // [literal "Too long: ", placeholder Length] becomes [literal "V7 - Too long: ", placeholder
    // Length].
    TMessageTemplate out{{false, code + " - "}};
    for (const TMessagePart& part : text) {
        // out.back() always exists because out starts with the prefix part.
        if (!part.Placeholder && !out.back().Placeholder) {
            out.back().Text += part.Text;
        } else {
            out.push_back(part);
        }
    }
    return out;
}

std::vector<TCodeTopic> CollectTopics(const TMessageExtractor& sources) {
    // The codes the engine can report: its rule tables, the data-type checks and the
    // controller's own checks.
    std::vector<std::string> codes = VEditCodes();
    for (const std::string& note : NoteCodes()) codes.push_back(note);
    // Each integer from 0 through Dec5 is cast to a data type; types without a format check have
    // an empty code and are skipped.
    for (int type = 0; type <= static_cast<int>(TATODataType::Dec5); ++type) {
        const std::string_view code = DataTypeCheck(static_cast<TATODataType>(type)).Code;
        if (!code.empty()) codes.emplace_back(code);
    }
    const std::vector<std::string> controllerCodes = sources.AddErrorCodes();
    codes.insert(codes.end(), controllerCodes.begin(), controllerCodes.end());

    const std::vector<TSpec> specs = AllSpecs();
    std::map<std::string, TCodeTopic> byPage;
    for (const std::string& code : codes) {
        const int context = HelpNumberOfCode(code);
        const std::string page = NumberedTopicName(context);
        if (page.empty()) continue;  // a code the numbering gives no topic
        TCodeTopic& topic = byPage[page];
        if (topic.Known) continue;  // listed twice (a data-type code the tables also hold)
        topic.Code = code;
        topic.Context = context;
        topic.Page = page;
        topic.Known = true;
        topic.ControllerCheck = Lists(controllerCodes, code);
        // Messages flagged NeverReported are kept, and the flag is carried into the topic.
        for (const TReportedMessage& message : sources.MessagesOf(code)) {
            topic.Messages.push_back({ResolveTableTexts(code, message.Text), message.NeverReported});
        }
        // Every row of every specification is tested against each code.
        for (const TSpec& spec : specs) {
            for (int i = 0; i < spec.List->Count(); ++i) {
                const TELSFormSpecDetail& row = spec.List->Items(i);
                std::string why = Reason(row, code);
                if (why.empty()) continue;
                topic.Uses.push_back({spec.Name, spec.IsDJ, row.Tag, row.Description, row.Group,
                                      row.Length, std::move(why)});
            }
        }
    }
    // Extra topics only fill pages that no code claimed, and Known stays false for them.
    for (const TExtraTopic& extra : ExtraVEditTopics()) {
        const int context = HelpNumberOfCode(extra.Code);
        const std::string page = NumberedTopicName(context);
        TCodeTopic& topic = byPage[page];
        if (topic.Known) continue;
        topic.Code = std::string(extra.Code);
        topic.Context = context;
        topic.Page = page;
        topic.ExtraText = std::string(extra.Text);
    }
    for (const int number : WarningPageNumbers()) {
        // Warning pages sit at kWarningHelpBase plus one hundred per number, so number 3 has
        // context kWarningHelpBase + 300 and code "M3".
        const int context = kWarningHelpBase + number * 100;
        const std::string page = NumberedTopicName(context);
        TCodeTopic& topic = byPage[page];
        if (topic.Known) continue;
        topic.Context = context;
        topic.Page = page;
        topic.Code = "M" + std::to_string(number);
    }
    std::vector<TCodeTopic> topics;
    // The map yields topics ordered by page name; the sort then reorders them by Context, and
    // because std::sort is not stable, topics with equal contexts have no fixed order.
    for (auto& [page, topic] : byPage) topics.push_back(std::move(topic));
    std::sort(topics.begin(), topics.end(),
              [](const TCodeTopic& a, const TCodeTopic& b) { return a.Context < b.Context; });
    return topics;
}

}  // namespace tn::helpgen
