// The command-line parser of tn2008dj-cli's commands.
#include "tools/tn2008dj-cli/CliOptions.h"

#include <gtest/gtest.h>

namespace tn::cli {
namespace {

// --all is a flag and --jobs takes a value.
const std::vector<TOptionSpec> kOptions = {{"--all", false}, {"--jobs", true}};

TEST(CliOptions, OperandsOptionsAndValuesInAnyOrder) {
    struct TCase {
        Args Input;
        std::vector<std::string> Operands;
        bool All;
        std::string Jobs;  // "-" when not given
    };
    // The last --jobs wins, "--jobs=" gives an empty value, everything after the first "--" is an
    // operand (even a second "--"), and a value is taken as given even when it looks like an
    // option.
    const std::vector<TCase> cases = {
        {{"a", "--all", "b"}, {"a", "b"}, true, "-"},
        {{"--jobs", "3", "a"}, {"a"}, false, "3"},
        {{"a", "--jobs=3", "--jobs", "5"}, {"a"}, false, "5"},
        {{"--jobs="}, {}, false, ""},
        {{"-", "a"}, {"-", "a"}, false, "-"},  // "-" alone is an operand
        {{"--", "--all", "-h", "--", "--jobs"}, {"--all", "-h", "--", "--jobs"}, false, "-"},
        {{"a", "--", "--help"}, {"a", "--help"}, false, "-"},
        {{"--jobs", "--all"}, {}, false, "--all"},  // a value is taken as it is
    };
    for (const TCase& c : cases) {
        const TCommandLine line = ParseCommandLine(c.Input, kOptions);
        EXPECT_FALSE(line.Help);
        // Each case is identified by its argument count.
        EXPECT_EQ(line.Operands, c.Operands) << c.Input.size();
        EXPECT_EQ(line.Has("--all"), c.All);
        EXPECT_EQ(line.Value("--jobs", "-"), c.Jobs);
    }
}

TEST(CliOptions, HelpBeforeTheEndOfOptionsWinsOverEverythingElse) {
    // -h or --help before "--" wins even after an unknown option; "--jobs -h" asks for help,
    // whereas "--jobs --all" takes "--all" as the value.
    for (const Args& args : std::vector<Args>{{"-h"},
                                              {"--help"},
                                              {"a", "--bogus", "--help"},
                                              {"--jobs", "-h"},
                                              {"b", "-h", "--", "x"}}) {
        EXPECT_TRUE(ParseCommandLine(args, kOptions).Help) << args.size();
    }
    // After "--", -h is an operand.
    EXPECT_FALSE(ParseCommandLine({"--", "-h"}, kOptions).Help);
}

TEST(CliOptions, UnknownOptionsAndMissingValuesAreUsageErrors) {
    struct TCase {
        Args Input;
        const char* Error;
    };
    // Names must match whole, so -all and --al are unknown, and --help takes no "=value".
    const std::vector<TCase> cases = {
        {{"--bogus"}, "unknown option --bogus"},   {{"a", "-x"}, "unknown option -x"},
        {{"-all"}, "unknown option -all"},         {{"--al"}, "unknown option --al"},
        {{"--help=1"}, "unknown option --help=1"}, {{"--all=yes"}, "--all takes no value"},
        {{"a", "--jobs"}, "--jobs needs a value"},
    };
    for (const TCase& c : cases) {
        try {
            ParseCommandLine(c.Input, kOptions);
            // This is reached only when no UsageError was thrown.
            ADD_FAILURE() << c.Error;
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), c.Error);
        }
    }
}

}  // namespace
}  // namespace tn::cli
