// tn2008dj-cli validate and check-els over many files and folders.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/formdata/DJFormFileObject.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

using Fields = std::map<int, std::string>;

// The sample claim: valid.
const Fields kValid = {
    {3, "12345676"},        {5, "001"},         {8, "CLM"},         {10, "30"},
    {14, "51 824 753 556"}, {15, "01/07/2007"}, {16, "30/06/2008"}, {17, "15/07/2008"}};
// Tax agent number and ABN with wrong check digits.
const Fields kTwoErrors = {{3, "12345678"}, {14, "51 824 753 557"}};
// A claim period start without leading zeros: the DATE8 message, which ends in a carriage
// return.
const Fields kShortDate = {{15, "1/7/2007"}};

// A hex escape takes every hex digit that follows, and c is one, so the literal is split after
// \x00; the tests expect the CLI to report a form with these bytes as "ERROR Read beyond end of
// file".
const char kDamaged[] =
    "\x09\x00"
    "cut";

// kTwoErrorsText is the V21 line that field 3 of kTwoErrors causes, and kAbnText is the V1200 line
// from field 14; --all lists them in that order.
const char kTwoErrorsText[] = "V21 - Invalid tax agent number";
const char kAbnText[] = "V1200 - Invalid ABN";

class CliBatch : public ::testing::Test {
  protected:
    // Writes a DJ form: the valid claim with the changes given.
    void WriteForm(const std::string& name, const Fields& changes = {}) {
        std::filesystem::create_directories(std::filesystem::path(dir_.File(name)).parent_path());
        TDJFormFileObject form;
        form.FileName = dir_.File(name);
        // A change replaces the valid value with the same field number, since the map is keyed on
        // it; a field that kValid lacks, such as 2, is added.
        Fields fields = kValid;
        for (const auto& [n, text] : changes) fields[n] = text;
        for (const auto& [n, text] : fields) form.SetValue(n, text);
        // Every form gets the same two claim lines; the list alternates category and amount, so it
        // holds four items.
        form.SetList(djfield::kClaimLines, {"CAT1", "125000", "CAT3", "40000"});
        // A fatal assertion in a helper returns only from the helper; the calling test goes on
        // running, with the failure recorded.
        ASSERT_TRUE(form.Save()) << form.LastError;
    }
    void WriteDamaged(const std::string& name) {
        // The explicit length keeps the embedded \x00, and sizeof - 1 leaves out only the
        // literal's own terminating NUL.
        WriteBytes(dir_.File(name), std::string(kDamaged, sizeof kDamaged - 1));
    }
    CommandResult Run(const std::string& args) {
        return RunCommand(ShellQuote(std::string(TN_BINARY_DIR) + "/bin/tn2008dj-cli") + " " +
                          args);
    }
    // With no name this is the test's folder itself: Quoted() passes it as a folder operand, and
    // Path() is the prefix of every file line.
    std::string Path(const std::string& name = "") { return dir_.File(name); }
    std::string Quoted(const std::string& name = "") { return ShellQuote(dir_.File(name)); }

    // A folder of a valid, an invalid and a damaged form, a valid one in lower case, a file
    // that is no form, and a subfolder with one more form.
    void WriteMixedFolder() {
        // Without --recursive a batch of this folder sees a.FRM, b.FRM, c.FRM and d.frm: the
        // extension matches in either case, notes.txt is skipped, and sub/e.FRM is reached only
        // with --recursive.
        WriteForm("a.FRM");
        WriteForm("b.FRM", kTwoErrors);
        WriteDamaged("c.FRM");
        WriteForm("d.frm");
        WriteBytes(dir_.File("notes.txt"), "not a form");
        WriteForm("sub/e.FRM", kTwoErrors);
    }

    TempDir dir_;
};

TEST_F(CliBatch, FolderGivesOneLinePerFormAndASummaryWhateverTheThreads) {
    WriteMixedFolder();
    // Lines come in name order and then the summary: a and d are valid, b is invalid and c is an
    // error, making four forms; any error makes the exit code 2.
    const std::string expected = Path("a.FRM") + ": OK\n" + Path("b.FRM") +
                                 ": INVALID 2 messages\n" + Path("c.FRM") +
                                 ": ERROR Read beyond end of file\n" + Path("d.frm") +
                                 ": OK\n4 forms: 2 valid, 1 invalid, 1 error\n";
    // The same text for one and four jobs shows that output order does not depend on which worker
    // finishes first.
    for (const std::string jobs : {"1", "4"}) {
        const CommandResult run = Run("validate --jobs " + jobs + " " + Quoted());
        EXPECT_EQ(run.out, expected) << "--jobs " << jobs;
        EXPECT_EQ(run.exitCode, 2) << "--jobs " << jobs;
        EXPECT_EQ(run.err, "") << "no progress line off a terminal";
    }
}

TEST_F(CliBatch, AllListsEachFormsMessagesAndRecursiveTakesSubfolders) {
    WriteMixedFolder();
    const CommandResult run = Run("validate --all --recursive " + Quoted());
    const std::string invalid =
        ": INVALID 2 messages\n    " + std::string(kTwoErrorsText) + "\n    " + kAbnText + "\n";
    EXPECT_EQ(run.out, Path("a.FRM") + ": OK\n" + Path("b.FRM") + invalid + Path("c.FRM") +
                           ": ERROR Read beyond end of file\n" + Path("d.frm") + ": OK\n" +
                           Path("sub/e.FRM") + invalid + "5 forms: 2 valid, 2 invalid, 1 error\n");
    EXPECT_EQ(run.exitCode, 2);
}

// Inside a folder, a link to a form is a form; a link to a folder is not walked (no loops),
// not even with --recursive; a dangling link named like a form is reported.
TEST_F(CliBatch, LinksInFoldersLeadToFilesNotToFolders) {
    // c.FRM, the invalid form, lies outside jobs and is reached only through link.FRM; other.FRM
    // is a folder link named like a form, sub/loop points back to jobs, and z.FRM dangles because
    // gone.FRM is never created.
    WriteForm("jobs/a.FRM");
    WriteForm("jobs/sub/b.FRM");
    WriteForm("other/c.FRM", kTwoErrors);
    std::filesystem::create_symlink(Path("other/c.FRM"), Path("jobs/link.FRM"));
    std::filesystem::create_symlink(Path("other"), Path("jobs/other.FRM"));
    std::filesystem::create_symlink(Path("jobs"), Path("jobs/sub/loop"));
    std::filesystem::create_symlink(Path("gone.FRM"), Path("jobs/z.FRM"));
    const CommandResult run = Run("validate --recursive " + Quoted("jobs"));
    // Entries sort by full path, so sub/b.FRM falls between link.FRM and z.FRM; link.FRM reports
    // c's two messages under its own name, and the folder links add nothing to the four forms.
    EXPECT_EQ(run.out, Path("jobs/a.FRM") + ": OK\n" + Path("jobs/link.FRM") +
                           ": INVALID 2 messages\n" + Path("jobs/sub/b.FRM") + ": OK\n" +
                           Path("jobs/z.FRM") + ": ERROR Cannot open file \"" + Path("jobs/z.FRM") +
                           "\": No such file or directory\n" +
                           "4 forms: 2 valid, 1 invalid, 1 error\n");
    EXPECT_EQ(run.exitCode, 2);
}

// The cases expect 0 when all forms are valid, 1 when some are invalid and none fails to read, and
// 2 when any is an error.
TEST_F(CliBatch, ExitCodeTellsTheWorstOutcome) {
    WriteForm("valid.FRM");
    WriteForm("invalid.FRM", kTwoErrors);
    WriteDamaged("damaged.FRM");
    ASSERT_EQ(mkfifo(Path("fifo.FRM").c_str(), 0600), 0);
    struct TCase {
        std::string Files;
        int ExitCode;
        std::string Summary;
    };
    // A file named twice counts twice, and a missing file counts as an error without stopping the
    // batch.
    const std::vector<TCase> cases = {
        {Quoted("valid.FRM") + " " + Quoted("valid.FRM"), 0,
         "2 forms: 2 valid, 0 invalid, 0 errors"},
        {Quoted("valid.FRM") + " " + Quoted("invalid.FRM"), 1,
         "2 forms: 1 valid, 1 invalid, 0 errors"},
        {Quoted("invalid.FRM") + " " + Quoted("damaged.FRM") + " " + Quoted("valid.FRM"), 2,
         "3 forms: 1 valid, 1 invalid, 1 error"},
        {Quoted("valid.FRM") + " " + Quoted("missing.FRM"), 2,
         "2 forms: 1 valid, 0 invalid, 1 error"},
        // A FIFO is refused, not opened (which would wait for a writer for ever).
        {Quoted("valid.FRM") + " " + Quoted("fifo.FRM"), 2, "2 forms: 1 valid, 0 invalid, 1 error"},
    };
    for (const TCase& c : cases) {
        const CommandResult run = Run("validate " + c.Files);
        EXPECT_EQ(run.exitCode, c.ExitCode) << c.Files << "\n" << run.out << run.err;
        EXPECT_NE(run.out.find("\n" + c.Summary + "\n"), std::string::npos) << run.out;
    }
}

// The names run from f100 to f159, all with three digits, so name order and number order agree; i
// % 7 == 3 gives nine damaged forms (i = 3, 10, ..., 59), and of the rest odd i are invalid and
// even i valid.
TEST_F(CliBatch, FilesComeInTheOrderNamedAndFoldersInNameOrder) {
    // Named: the folder (its forms in name order), then two files in the order given.
    for (int i = 0; i < 60; ++i) {
        const std::string name = "many/f" + std::to_string(100 + i) + ".FRM";
        if (i % 7 == 3) {
            // WriteDamaged, unlike WriteForm, calls no create_directories, so the folder is made
            // here.
            std::filesystem::create_directories(Path("many"));
            WriteDamaged(name);
        } else {
            WriteForm(name, i % 2 ? kTwoErrors : Fields{});
        }
    }
    WriteForm("z.FRM");
    WriteForm("y.FRM", kTwoErrors);
    const std::string args = Quoted("many") + " " + Quoted("z.FRM") + " " + Quoted("y.FRM");
    const CommandResult one = Run("validate --jobs 1 --all " + args);
    const CommandResult four = Run("validate --jobs=4 --all " + args);
    EXPECT_EQ(one.out, four.out);
    EXPECT_EQ(one.exitCode, 2);
    EXPECT_EQ(four.exitCode, 2);

    std::vector<std::string> files;
    std::istringstream lines(one.out);
    for (std::string line; std::getline(lines, line);) {
        // Only file lines start with the folder path; summary lines and indented message lines do
        // not, and the name ends at the first ": ".
        if (line.rfind(Path(), 0) == 0) files.push_back(line.substr(0, line.find(": ")));
    }
    ASSERT_EQ(files.size(), 62u) << one.out;
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(files[i], Path("many/f" + std::to_string(100 + i) + ".FRM"));
    // Named files keep the order given: z comes before y, although y sorts first.
    EXPECT_EQ(files[60], Path("z.FRM"));
    EXPECT_EQ(files[61], Path("y.FRM"));
}

TEST_F(CliBatch, JsonLinesCarryTheExactMessages) {
    WriteForm("a.FRM");
    WriteForm("b.FRM", kTwoErrors);
    WriteDamaged("c.FRM");
    WriteForm("d.FRM", kShortDate);
    for (const std::string jobs : {"1", "4"}) {
        const CommandResult run = Run("validate --json --jobs " + jobs + " " + Quoted());
        EXPECT_EQ(run.exitCode, 2);
        std::vector<nlohmann::json> objects;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            objects.push_back(nlohmann::json::parse(line));  // throws when a line is not JSON
        ASSERT_EQ(objects.size(), 4u) << run.out;

        EXPECT_EQ(objects[0], nlohmann::json::parse(R"({"file":")" + Path("a.FRM") +
                                                    R"(","valid":true,"messages":[]})"));
        EXPECT_EQ(objects[1]["file"], Path("b.FRM"));
        EXPECT_EQ(objects[1]["valid"], false);
        // Each message carries its code, its text and the tag of its field: AAE for the tax agent
        // number and EBN for the ABN, as in the ELS text.
        EXPECT_EQ(objects[1]["messages"],
                  nlohmann::json::parse(R"([{"code":"V21","text":")" + std::string(kTwoErrorsText) +
                                        R"(","tag":"AAE"},{"code":"V1200","text":")" + kAbnText +
                                        R"(","tag":"EBN"}])"));
        EXPECT_EQ(objects[2], nlohmann::json::parse(R"({"file":")" + Path("c.FRM") +
                                                    R"(","error":"Read beyond end of file"})"));
        // The single-form command prints the same message, carriage return and all.
        const CommandResult single = Run("validate --all " + Quoted("d.FRM"));
        ASSERT_EQ(single.exitCode, 1);
        const nlohmann::json& messages = objects[3]["messages"];
        ASSERT_EQ(messages.size(), 1u) << run.out;
        const std::string text = messages[0]["text"];
        // The JSON text keeps the carriage return as it is; the plain output adds only the
        // newline.
        EXPECT_EQ(text + "\n", single.out);
        EXPECT_EQ(text.back(), '\r');
        // IJM is the ELS tag of field 15, the claim period start.
        EXPECT_EQ(messages[0]["tag"], "IJM");
        EXPECT_EQ(text.substr(0, text.find(' ')), messages[0]["code"]);
    }
}

// A batch validates each form as the single-form command does with --all.
TEST_F(CliBatch, EachFormsMessagesAreThoseOfTheSingleFormCommand) {
    const std::vector<std::pair<std::string, Fields>> forms = {
        {"valid.FRM", {}},
        {"two.FRM", kTwoErrors},
        {"date.FRM", kShortDate},
        // A value holding "^" adds no field: it is reported on its own field.
        {"caret.FRM", {{16, "30/06/2008^IJKCAT2^GLW999"}}},
        {"empty.FRM", {{3, ""}, {14, ""}, {15, ""}, {10, ""}}},
        {"test.FRM", {{2, "Y"}}},
    };
    // Each form is written just before its own two runs; a single operand with --json is a batch
    // of one, so batch.out is one JSON line.
    for (const auto& [name, fields] : forms) {
        WriteForm(name, fields);
        const CommandResult single = Run("validate --all " + Quoted(name));
        const CommandResult batch = Run("validate --json " + Quoted(name));
        const nlohmann::json object = nlohmann::json::parse(batch.out);
        std::string texts;
        for (const nlohmann::json& message : object["messages"])
            texts += message["text"].get<std::string>() + "\n";
        EXPECT_EQ(texts, single.out) << name;
        EXPECT_EQ(object["valid"], single.exitCode == 0) << name;
        EXPECT_EQ(batch.exitCode, single.exitCode) << name;
    }
}

TEST_F(CliBatch, OneFormKeepsTodaysOutputUnlessABatchOptionIsGiven) {
    WriteForm("b.FRM", kTwoErrors);
    const CommandResult single = Run("validate --all " + Quoted("b.FRM"));
    EXPECT_EQ(single.out, std::string(kTwoErrorsText) + "\n" + kAbnText + "\n");
    EXPECT_EQ(single.exitCode, 1);
    // Any batch option, even --jobs 1 on one file, switches to the batch form: a file line, then a
    // summary with the singular "1 form".
    const CommandResult batch = Run("validate --jobs 1 " + Quoted("b.FRM"));
    EXPECT_EQ(batch.out,
              Path("b.FRM") + ": INVALID 2 messages\n" + "1 form: 0 valid, 1 invalid, 0 errors\n");
    EXPECT_EQ(batch.exitCode, 1);
}

TEST_F(CliBatch, NoFormFoundIsAnError) {
    std::filesystem::create_directories(Path("empty"));
    const CommandResult run = Run("validate " + Quoted("empty"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tn2008dj-cli: no .FRM files found\n");
}

TEST_F(CliBatch, CheckElsTakesSeveralFilesAndFolders) {
    const std::string dj =
        "^AWRDJ\n^ABB2008\n^AAE12345676\n^EBN51824753556\n^ECY001\n^IJPPSO\n^GMDCLAP\n^IJISTD\n"
        "^IJOCLM\n^IJM01072007\n^IJN30062008\n^IJKCAT1\n^GLW1000\n^FGO15072008\n^FCT30\n^ZZZ\n";
    std::string invalid = dj;
    // Only the tax agent number changes, so 2.els gets the single V21 message.
    invalid.replace(invalid.find("12345676"), 8, "12345678");
    std::filesystem::create_directories(Path("els"));
    WriteBytes(Path("els/1.ELS"), dj);
    WriteBytes(Path("els/2.els"), invalid);
    // Without the leading caret the text is not a tag file, which makes it an error rather than an
    // invalid form.
    WriteBytes(Path("els/3.ELS"), "AWRDJ\n^ZZZ\n");
    // dj loses its last five characters, ^ZZZ and its newline, then gets an unknown schedule Q
    // before a new closing tag: this is an error.
    WriteBytes(Path("els/4.ELS"), dj.substr(0, dj.size() - 5) + "^XXXQ\n^ZZZ\n");
    WriteForm("els/5.FRM");  // not an ELS text: not taken
    // The folder is walked in name order first, then els/1.ELS comes again as named and is counted
    // twice, giving five files.
    const CommandResult run = Run("check-els --all " + Quoted("els") + " " + Quoted("els/1.ELS"));
    EXPECT_EQ(run.out, Path("els/1.ELS") + ": OK\n" + Path("els/2.els") +
                           ": INVALID 1 message\n    " + kTwoErrorsText + "\n" + Path("els/3.ELS") +
                           ": ERROR Tag file is invalid\n" + Path("els/4.ELS") +
                           ": ERROR Unknown schedule \"Q\" found in ELS file.\n" +
                           Path("els/1.ELS") + ": OK\n5 files: 2 valid, 1 invalid, 2 errors\n");
    EXPECT_EQ(run.exitCode, 2);

    // --test-return applies to every text: production numbers make each invalid.
    const CommandResult test =
        Run("check-els --test-return --json " + Quoted("els/1.ELS") + " " + Quoted("els/1.ELS"));
    EXPECT_EQ(test.exitCode, 1);
    std::istringstream lines(test.out);
    // There is one JSON line per named file, and V1211 comes first in each, as in the plain
    // check-els output.
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(nlohmann::json::parse(line)["messages"][0]["code"], "V1211") << line;
}

}  // namespace
}  // namespace tn::test
