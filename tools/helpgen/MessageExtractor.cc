/*
 * Reads C++ sources as tokens and recovers the messages that rule routines report, each as a
 * template of literal text and named placeholders. AddSource appends a source's tokens to one
 * shared vector, indexes every function definition in them by name, parameters and body range, and
 * marks the functions that can report, whether directly or through calls. MessagesOf then picks
 * the routines to read for a code, and TEvaluator walks their bodies statement by statement. As it
 * goes, it tracks string variables as templates and collects the ReportIf and AddError calls it
 * meets. Every query depends on the sources having been added first, since all positions are
 * indices into that one token vector.
 */
#include "tools/helpgen/MessageExtractor.h"

#include <algorithm>
#include <array>

namespace tn::helpgen {
namespace {

using TKind = TToken::Kind;

// Calls are followed this deep: a rule routine, its message helpers and theirs.
constexpr int kMaxDepth = 6;

// Keywords that may precede "(" and later "{", as in "if (x) {". Without this list IndexFunctions
// would index them as function definitions.
constexpr std::array<std::string_view, 12> kNotFunctions = {
    "if", "for", "while", "switch", "catch", "return", "sizeof", "alignof", "decltype",
    "static_assert", "noexcept", "requires"};

bool IsPunct(const TToken& t, std::string_view text) {
    return t.Type == TKind::Punct && t.Text == text;
}
bool IsIdent(const TToken& t, std::string_view text) {
    return t.Type == TKind::Identifier && t.Text == text;
}
// Bracket kinds are not told apart, so every depth count in this file treats "(", "[" and "{"
// alike.
bool Opens(const TToken& t) {
    return t.Type == TKind::Punct && (t.Text == "(" || t.Text == "[" || t.Text == "{");
}
bool Closes(const TToken& t) {
    return t.Type == TKind::Punct && (t.Text == ")" || t.Text == "]" || t.Text == "}");
}

// Adjacent literal parts merge and empty literals are dropped, while placeholders always stay
// separate parts. Appending "Field " and then "is empty" gives one part; a placeholder followed by
// " x" gives two parts.
void AppendPart(TMessageTemplate& out, const TMessagePart& part) {
    if (!part.Placeholder && part.Text.empty()) return;
    if (!part.Placeholder && !out.empty() && !out.back().Placeholder) {
        out.back().Text += part.Text;
    } else {
        out.push_back(part);
    }
}

void Append(TMessageTemplate& out, const TMessageTemplate& more) {
    for (const TMessagePart& part : more) AppendPart(out, part);
}

// An empty text gives an empty template, not a template with one empty part.
TMessageTemplate Literal(std::string text) {
    TMessageTemplate t;
    AppendPart(t, {false, std::move(text)});
    return t;
}

TMessageTemplate Placeholder(std::string name) {
    return {{true, std::move(name)}};
}

// Used when a variable is assigned. A value with no literal text says nothing useful, so the
// variable becomes a placeholder named after itself.
bool HasLiteral(const TMessageTemplate& t) {
    return std::any_of(t.begin(), t.end(), [](const TMessagePart& p) { return !p.Placeholder; });
}

}  // namespace

// Placeholders are shown in braces: a literal "Tag " followed by placeholder tag shows as "Tag
// {tag}".
std::string ToDisplay(const TMessageTemplate& text) {
    std::string out;
    for (const TMessagePart& part : text) {
        if (part.Placeholder) {
            out += "{" + part.Text + "}";
        } else {
            out += part.Text;
        }
    }
    return out;
}

// A report found in a function: the code given with it (AddError's literal code, else empty)
// and its message.
struct TMessageExtractor::TCallResult {
    // Set only for an AddError whose first argument is a single string literal; reports made
    // through ReportIf leave it empty.
    std::string Code;
    TReportedMessage Message;
};

class TMessageExtractor::TEvaluator {
  public:
    // With followCalls false, only the reports made in the walked body itself are collected, and
    // calls to other reporting functions are not entered.
    TEvaluator(const TMessageExtractor& owner, bool followCalls)
        : t_(owner.tokens_), owner_(owner), followCalls_(followCalls) {}

    // Walks f's body with its parameters bound to args (or to placeholders named after the
    // parameters when args is null), appending its reports to out. Returns the value of its
    // last return statement.
    TMessageTemplate Run(const TFunction& f, const std::vector<TMessageTemplate>* args, int depth,
                         std::vector<TCallResult>& out) const {
        // Parameters without an argument become placeholders named after the parameter, so an
        // unbound message reads "{code} - {desc}".
        TVars vars;
        for (size_t i = 0; i < f.Params.size(); ++i) {
            vars[f.Params[i]] =
                args != nullptr && i < args->size() ? (*args)[i] : Placeholder(f.Params[i]);
        }
        TMessageTemplate returned;
        // Statements end at ";", "{" or "}" outside parentheses and brackets. "if (x) {" therefore
        // counts as a statement of its own, and nested blocks are flattened into one sequence,
        // with control flow ignored.
        size_t start = f.BodyBegin;
        int depthInStatement = 0;
        for (size_t i = f.BodyBegin; i < f.BodyEnd; ++i) {
            const TToken& tok = t_[i];
            if (Opens(tok) && tok.Text != "{") ++depthInStatement;
            if (Closes(tok) && tok.Text != "}") --depthInStatement;
            const bool ends = depthInStatement <= 0 &&
                              (IsPunct(tok, ";") || IsPunct(tok, "{") || IsPunct(tok, "}"));
            if (ends) {
                Statement(start, i, vars, depth, out, returned);
                start = i + 1;
                depthInStatement = 0;
            }
        }
        // Handles tokens after the last terminator up to the body's end.
        Statement(start, f.BodyEnd, vars, depth, out, returned);
        return returned;
    }

  private:
    using TVars = std::map<std::string, TMessageTemplate, std::less<>>;

    // Returns the index of the bracket that closes the one at open, or end when it stays
    // unbalanced.
    size_t Match(size_t open, size_t end) const {
        int depth = 0;
        for (size_t i = open; i < end; ++i) {
            if (Opens(t_[i])) ++depth;
            if (Closes(t_[i]) && --depth == 0) return i;
        }
        return end;
    }

    // The top-level argument ranges of the call whose "(" is at open and ")" at close.
    std::vector<std::pair<size_t, size_t>> Args(size_t open, size_t close) const {
        std::vector<std::pair<size_t, size_t>> args;
        // Empty parentheses have no arguments. "f(a, g(b, c))" gives two ranges, because commas
        // inside nested brackets do not split.
        if (close == open + 1) return args;
        size_t start = open + 1;
        int depth = 0;
        for (size_t i = open + 1; i < close; ++i) {
            if (Opens(t_[i])) ++depth;
            if (Closes(t_[i])) --depth;
            if (depth == 0 && IsPunct(t_[i], ",")) {
                args.emplace_back(start, i);
                start = i + 1;
            }
        }
        args.emplace_back(start, close);
        return args;
    }

    void Statement(size_t b, size_t e, TVars& vars, int depth, std::vector<TCallResult>& out,
                   TMessageTemplate& returned) const {
        if (b >= e) return;
        // Reports are gathered before the statement is classified, so a report in a return or
        // assignment statement is still found.
        FindReports(b, e, vars, depth, out);
        // return EXPR (possibly behind "if (...)" or "else")
        for (size_t i = b; i < e; ++i) {
            if (IsIdent(t_[i], "return")) {
                returned = Eval(i + 1, e, vars, depth);
                return;
            }
            if (Opens(t_[i])) i = Match(i, e);
        }
        // NAME.append(x).push_back(y)... on a known variable
        if (t_[b].Type == TKind::Identifier && b + 1 < e && IsPunct(t_[b + 1], ".") &&
            vars.count(t_[b].Text) != 0) {
            Chain(t_[b].Text, b + 1, e, vars, depth);
            return;
        }
        // NAME = EXPR, TYPE NAME = EXPR, NAME += EXPR
        for (size_t i = b + 1; i < e; ++i) {
            if (Opens(t_[i])) {
                i = Match(i, e);
                continue;
            }
            if (!IsPunct(t_[i], "=") || (i + 1 < e && IsPunct(t_[i + 1], "="))) continue;
            const TToken& before = t_[i - 1];
            if (before.Type == TKind::Identifier) {
                TMessageTemplate value = Eval(i + 1, e, vars, depth);
                // A value with no literal, such as row.Description, keeps the variable's own name
                // as its placeholder. "desc = row.Description;" thus makes placeholder desc.
                vars[before.Text] = HasLiteral(value) ? value : Placeholder(before.Text);
            } else if (IsPunct(before, "+") && i >= b + 2 &&
                       t_[i - 2].Type == TKind::Identifier) {
                // Appends to the variable's template, creating an empty one when the name is not
                // yet known.
                Append(vars[t_[i - 2].Text], Eval(i + 1, e, vars, depth));
            }
            return;
        }
        // std::string NAME(EXPR) and std::string NAME
        if (e - b >= 4 && IsPunct(t_[e - 1], ")")) {
            size_t open = e - 1;
            for (int d = 0; open > b; --open) {
                if (Closes(t_[open])) ++d;
                if (Opens(t_[open]) && --d == 0) break;
            }
            if (open >= b + 2 && IsIdent(t_[open - 2], "string") &&
                t_[open - 1].Type == TKind::Identifier) {
                vars[t_[open - 1].Text] = Eval(open + 1, e - 1, vars, depth);
            }
        } else if (e - b >= 2 && IsIdent(t_[e - 2], "string") &&
                   t_[e - 1].Type == TKind::Identifier) {
            // A plain declaration binds the name to an empty template, so later appends start from
            // nothing.
            vars[t_[e - 1].Text] = {};
        }
    }

    // .append(a).append(b, c).push_back(d).assign(e)... applied to variable name.
    void Chain(const std::string& name, size_t i, size_t e, TVars& vars, int depth) const {
        // Follows ".method(...)" links one after another; methods other than append, push_back and
        // assign are passed over without ending the chain.
        while (i + 2 < e && (IsPunct(t_[i], ".")) && t_[i + 1].Type == TKind::Identifier &&
               IsPunct(t_[i + 2], "(")) {
            const std::string& method = t_[i + 1].Text;
            const size_t close = Match(i + 2, e);
            const auto args = Args(i + 2, close);
            if (method == "append" || method == "push_back" || method == "assign") {
                // Only a single argument is evaluated. Other forms, like append(n, c), give a
                // placeholder named after the first token of the first argument, or after the
                // variable when there are no arguments.
                TMessageTemplate value = args.size() == 1
                                             ? Eval(args[0].first, args[0].second, vars, depth)
                                             : Placeholder(args.empty() ? name : t_[args[0].first].Text);
                if (method == "assign") vars[name].clear();
                Append(vars[name], value);
            }
            i = close + 1;
        }
    }

    // Reports made by the calls of tokens [b, e).
    void FindReports(size_t b, size_t e, TVars& vars, int depth,
                     std::vector<TCallResult>& out) const {
        // The loop does not jump past a call's ")", so calls nested inside arguments are visited
        // as well.
        for (size_t i = b; i + 1 < e; ++i) {
            if (t_[i].Type != TKind::Identifier || !IsPunct(t_[i + 1], "(")) continue;
            const size_t close = Match(i + 1, e);
            if (close >= e) continue;  // unbalanced: no call
            const auto args = Args(i + 1, close);
            const std::string& name = t_[i].Text;
            // The third argument is the message. The report counts as never reported only when its
            // first argument is exactly the single token false.
            if (name == "ReportIf" && args.size() == 4) {
                TCallResult found;
                found.Message.Text = Eval(args[2].first, args[2].second, vars, depth);
                found.Message.NeverReported = args[0].second == args[0].first + 1 &&
                                              IsIdent(t_[args[0].first], "false");
                out.push_back(std::move(found));
            } else if (name == "AddError" && args.size() == 3 &&
                       args[0].second == args[0].first + 1 &&
                       t_[args[0].first].Type == TKind::String) {
                TCallResult found;
                found.Code = t_[args[0].first].Text;
                found.Message.Text = Eval(args[1].first, args[1].second, vars, depth);
                out.push_back(std::move(found));
            } else if (followCalls_ && depth < kMaxDepth) {
                const TFunction* callee = owner_.FindFunction(name, args.size());
                if (callee != nullptr && callee->MayReport) {
                    std::vector<TMessageTemplate> values;
                    for (const auto& [ab, ae] : args) values.push_back(Eval(ab, ae, vars, depth));
                    Run(*callee, &values, depth + 1, out);
                }
            }
        }
    }

    TMessageTemplate Eval(size_t b, size_t e, const TVars& vars, int depth) const {
        // Outer parentheses are stripped only when the first "(" closes at the last token. "(a) +
        // (b)" keeps them and is split at the "+".
        while (b < e && IsPunct(t_[b], "(") && Match(b, e) == e - 1) {
            ++b;
            --e;
        }
        if (b >= e) return {};
        std::vector<std::pair<size_t, size_t>> operands;
        size_t start = b;
        int nesting = 0;
        for (size_t i = b; i < e; ++i) {
            if (Opens(t_[i])) ++nesting;
            if (Closes(t_[i])) --nesting;
            if (nesting != 0) continue;
            // A conditional at top level cannot be resolved, so the whole expression becomes
            // placeholder value.
            if (IsPunct(t_[i], "?")) return Placeholder("value");
            // The check i > start keeps a leading unary "+" from splitting an operand.
            if (IsPunct(t_[i], "+") && i > start) {
                operands.emplace_back(start, i);
                start = i + 1;
            }
        }
        operands.emplace_back(start, e);
        TMessageTemplate result;
        for (const auto& [ob, oe] : operands) Append(result, Operand(ob, oe, vars, depth));
        return result;
    }

    TMessageTemplate Operand(size_t b, size_t e, const TVars& vars, int depth) const {
        if (b >= e) return {};
        // Adjacent string tokens are concatenated into one literal, as the language joins adjacent
        // string literals.
        if (std::all_of(t_.begin() + static_cast<std::ptrdiff_t>(b),
                        t_.begin() + static_cast<std::ptrdiff_t>(e),
                        [](const TToken& t) { return t.Type == TKind::String; })) {
            std::string text;
            for (size_t i = b; i < e; ++i) text += t_[i].Text;
            return Literal(std::move(text));
        }
        if (e == b + 1) {
            const TToken& only = t_[b];
            if (only.Type == TKind::Char) return Literal(only.Text);
            if (only.Type == TKind::Identifier) {
                const auto found = vars.find(only.Text);
                return found != vars.end() ? found->second : Placeholder(only.Text);
            }
            // Any other single token, such as a number, is given the generic placeholder value.
            return Placeholder("value");
        }
        // A call: NAME(...), ns::NAME(...), or x.c_str() / x.data() on a value.
        if (IsPunct(t_[e - 1], ")")) {
            // The backward walk stops at the "(" matching the final ")". The token before it is
            // the called name; for ns::NAME(...) that is NAME.
            size_t open = e - 1;
            for (int d = 0; open > b; --open) {
                if (Closes(t_[open])) ++d;
                if (Opens(t_[open]) && --d == 0) break;
            }
            if (open > b && t_[open - 1].Type == TKind::Identifier) {
                const std::string& name = t_[open - 1].Text;
                const auto args = Args(open, e - 1);
                const bool member = open >= b + 2 &&
                                    (IsPunct(t_[open - 2], ".") || IsPunct(t_[open - 2], "->"));
                if (member) {
                    // c_str, data and str called with no arguments give the text of their object;
                    // any other member call is named by its method.
                    if (args.empty() && (name == "c_str" || name == "data" || name == "str")) {
                        return Eval(b, open - 2, vars, depth);
                    }
                    return Placeholder(name);
                }
                // The depth check stops recursive text routines from being walked without end.
                const TFunction* callee =
                    depth < kMaxDepth ? owner_.FindFunction(name, args.size()) : nullptr;
                if (callee != nullptr && callee->ReturnsText) {
                    std::vector<TMessageTemplate> values;
                    for (const auto& [ab, ae] : args) values.push_back(Eval(ab, ae, vars, depth));
                    // Reports inside the callee are dropped here because FindReports, run over the
                    // same statement, enters reporting callees itself.
                    std::vector<TCallResult> ignored;  // the statement's scan collects them
                    return Run(*callee, &values, depth + 1, ignored);
                }
                // A conversion or a text routine of one argument keeps what it is given.
                if (args.size() == 1) return Eval(args[0].first, args[0].second, vars, depth);
                return Placeholder(name);
            }
        }
        // A member: row.Description, check->Text.
        for (size_t i = e; i > b; --i) {
            // The last identifier names the placeholder: row.Description gives Description.
            if (t_[i - 1].Type == TKind::Identifier) return Placeholder(t_[i - 1].Text);
        }
        return Placeholder("value");
    }

    const std::vector<TToken>& t_;
    const TMessageExtractor& owner_;
    bool followCalls_;
};

void TMessageExtractor::AddSource(std::string_view source) {
    // Tokens are appended, never replaced, so positions indexed for earlier sources stay valid.
    const size_t first = tokens_.size();
    std::vector<TToken> tokens = ScanCpp(source);
    tokens_.insert(tokens_.end(), std::make_move_iterator(tokens.begin()),
                   std::make_move_iterator(tokens.end()));
    IndexFunctions(first);
}

void TMessageExtractor::IndexFunctions(size_t first) {
    const size_t end = tokens_.size();
    // The same matching rule as TEvaluator::Match, applied to the tokens held so far.
    auto match = [&](size_t open) {
        int depth = 0;
        for (size_t i = open; i < end; ++i) {
            if (Opens(tokens_[i])) ++depth;
            if (Closes(tokens_[i]) && --depth == 0) return i;
        }
        return end;
    };
    for (size_t i = first; i + 1 < end; ++i) {
        const TToken& name = tokens_[i];
        if (name.Type != TKind::Identifier || !IsPunct(tokens_[i + 1], "(")) continue;
        if (std::find(kNotFunctions.begin(), kNotFunctions.end(), name.Text) !=
            kNotFunctions.end()) {
            continue;
        }
        // Calls made through "." or "->" are member calls, not definitions.
        if (i > first && (IsPunct(tokens_[i - 1], ".") || IsPunct(tokens_[i - 1], "->"))) continue;
        const size_t close = match(i + 1);
        // A definition is a name, a balanced parameter list, any of const, override, noexcept or
        // final, and then "{". A call followed by ";" fails this test.
        size_t k = close + 1;
        while (k < end && tokens_[k].Type == TKind::Identifier &&
               (tokens_[k].Text == "const" || tokens_[k].Text == "override" ||
                tokens_[k].Text == "noexcept" || tokens_[k].Text == "final")) {
            ++k;
        }
        if (k >= end || !IsPunct(tokens_[k], "{")) continue;
        TFunction f;
        f.Name = name.Text;
        // Walks back to the previous ";", brace or ")". Any string or string_view token in that
        // stretch marks the function as returning text.
        for (size_t p = i; p > first; --p) {  // the declaration's return type
            const TToken& t = tokens_[p - 1];
            if (IsPunct(t, ";") || IsPunct(t, "{") || IsPunct(t, "}") || IsPunct(t, ")")) break;
            if (IsIdent(t, "string") || IsIdent(t, "string_view")) f.ReturnsText = true;
        }
        // Parameter names: the last identifier of each top-level segment before any default.
        int depth = 0;
        std::string last;
        bool inDefault = false;
        // The closing ")" is handled as the end of the last segment before any depth change.
        // "const std::string& code, int n = 0" yields code and n; "(void)" and "()" yield none.
        for (size_t p = i + 2; p <= close; ++p) {
            const TToken& t = tokens_[p];
            if (depth == 0 && (IsPunct(t, ",") || p == close)) {
                if (!last.empty() && last != "void") f.Params.push_back(last);
                last.clear();
                inDefault = false;
                continue;
            }
            if (Opens(t)) ++depth;
            if (Closes(t)) --depth;
            if (depth == 0 && IsPunct(t, "=")) inDefault = true;
            if (!inDefault && depth == 0 && t.Type == TKind::Identifier) last = t.Text;
        }
        // The body range excludes both braces. Overloads all stay in byName_ under one name.
        f.BodyBegin = k + 1;
        f.BodyEnd = match(k);
        byName_.emplace(f.Name, functions_.size());
        functions_.push_back(std::move(f));
    }
    // All functions are re-marked, so a function from an earlier source can become reporting once
    // a later source defines its callee.
    MarkReportingFunctions();
}

void TMessageExtractor::MarkReportingFunctions() {
    // Repeats passes until one marks nothing new. Already marked functions are skipped, so changed
    // is set only by a new mark. A call marks its caller if any overload of that name reports.
    for (bool changed = true; changed;) {
        changed = false;
        for (TFunction& f : functions_) {
            if (f.MayReport) continue;
            for (size_t i = f.BodyBegin; i + 1 < f.BodyEnd && !f.MayReport; ++i) {
                const TToken& t = tokens_[i];
                if (t.Type != TKind::Identifier || !IsPunct(tokens_[i + 1], "(")) continue;
                if (t.Text == "ReportIf" || t.Text == "AddError") {
                    f.MayReport = true;
                    break;
                }
                const auto [from, to] = byName_.equal_range(t.Text);
                for (auto it = from; it != to; ++it) {
                    if (functions_[it->second].MayReport) f.MayReport = true;
                }
            }
            changed = changed || f.MayReport;
        }
    }
}

// Prefers the overload whose parameter count matches the call. Otherwise it falls back to the
// first by that name in index order, or null when the name is unknown.
const TMessageExtractor::TFunction* TMessageExtractor::FindFunction(std::string_view name,
                                                                    size_t argCount) const {
    const auto [from, to] = byName_.equal_range(name);
    const TFunction* any = nullptr;
    for (auto it = from; it != to; ++it) {
        const TFunction& f = functions_[it->second];
        if (f.Params.size() == argCount) return &f;
        if (any == nullptr) any = &f;
    }
    return any;
}

std::vector<TReportedMessage> TMessageExtractor::MessagesOf(std::string_view code) const {
    std::vector<TReportedMessage> messages;
    auto add = [&messages](const TReportedMessage& m) {
        // Empty templates and duplicates are dropped.
        if (!m.Text.empty() && std::find(messages.begin(), messages.end(), m) == messages.end()) {
            messages.push_back(m);
        }
    };
    // Code V1200 reads routine RuleV1200 with unbound parameters, following calls, and keeps
    // reports carrying no code or this code. If such a routine exists, its result is final even
    // when empty.
    const std::string routine = "Rule" + std::string(code);
    const auto [from, to] = byName_.equal_range(routine);
    if (from != to) {
        const TEvaluator evaluator(*this, true);
        for (auto it = from; it != to; ++it) {
            std::vector<TCallResult> found;
            evaluator.Run(functions_[it->second], nullptr, 0, found);
            for (const TCallResult& r : found) {
                if (r.Code.empty() || r.Code == code) add(r.Message);
            }
        }
        return messages;
    }
    // A routine shared by the lettered codes of one number, told its code: RuleV210(code, ...).
    const char last = code.empty() ? '\0' : code.back();
    // For V210A, routine RuleV210 is read, but only overloads with a parameter named code. That
    // parameter is bound to the literal V210A, and reports whose text begins with V210A are kept.
    if (last >= 'A' && last <= 'Z') {
        const std::string shared = "Rule" + std::string(code.substr(0, code.size() - 1));
        const auto [sfrom, sto] = byName_.equal_range(shared);
        const TEvaluator evaluator(*this, true);
        for (auto it = sfrom; it != sto; ++it) {
            const TFunction& f = functions_[it->second];
            if (std::find(f.Params.begin(), f.Params.end(), "code") == f.Params.end()) continue;
            std::vector<TMessageTemplate> args;
            for (const std::string& param : f.Params) {
                args.push_back(param == "code" ? Literal(std::string(code)) : Placeholder(param));
            }
            std::vector<TCallResult> found;
            evaluator.Run(f, &args, 0, found);
            for (const TCallResult& r : found) {
                // Only the reports that carry the code: not the routine's unknown-code message.
                if (!r.Message.Text.empty() && !r.Message.Text.front().Placeholder &&
                    r.Message.Text.front().Text.rfind(code, 0) == 0) {
                    add(r.Message);
                }
            }
        }
        if (!messages.empty()) return messages;
    }
    // The last resort reads every function without following calls. It keeps AddError reports with
    // this code and codeless reports whose text begins with, for example, "V1200 - ".
    const std::string head = std::string(code) + " - ";
    const TEvaluator evaluator(*this, false);
    for (const TFunction& f : functions_) {
        std::vector<TCallResult> found;
        evaluator.Run(f, nullptr, 0, found);
        for (const TCallResult& r : found) {
            const bool startsWithCode = !r.Message.Text.empty() &&
                                        !r.Message.Text.front().Placeholder &&
                                        r.Message.Text.front().Text.rfind(head, 0) == 0;
            if (r.Code == code || (r.Code.empty() && startsWithCode)) add(r.Message);
        }
    }
    return messages;
}

// Collects the literal first argument of each AddError in the tokens, in order of first appearance
// and without duplicates.
std::vector<std::string> TMessageExtractor::AddErrorCodes() const {
    std::vector<std::string> codes;
    for (size_t i = 0; i + 2 < tokens_.size(); ++i) {
        if (IsIdent(tokens_[i], "AddError") && IsPunct(tokens_[i + 1], "(") &&
            tokens_[i + 2].Type == TKind::String &&
            std::find(codes.begin(), codes.end(), tokens_[i + 2].Text) == codes.end()) {
            codes.push_back(tokens_[i + 2].Text);
        }
    }
    return codes;
}

}  // namespace tn::helpgen
