// The document-manager link: the folders of a job from the two tables, and the launch
// library started for a job.
#include "app/output/DocumentManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Dbf/TableBuilderHelpers.h"
#include "app/output/Dbf/DbfError.h"
#include "app/output/DocumentManagerLaunch.h"
#include "platform/CurrentFolder.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

using namespace report;
namespace fs = std::filesystem;

// JOBS.DBF: the job reference and its product; SHARED_JOBS.DBF: the job reference and its
// client. Small nodes, so that the lookups walk trees of several levels.
void WriteDocumentManagerTables(const std::string& folder) {
    // The jobs table uses the default node sizes, four keys a leaf and three an interior node, so
    // its 44 keys fill at least 11 leaves and the tag's tree has several levels above them.
    TableSpec jobs;
    jobs.Fields = {{"REF_KEY", 'C', 10}, {"PRODUCT_ID", 'C', 3}, {"TITLE", 'C', 20}};
    // Job 555 has product "rnt" and 4321 has "RNT", so both are shared jobs; 777 has a product but
    // no row in SHARED_JOBS.
    jobs.Records = {{"1234", "TAX", "DJ claim"}, {"555", "rnt", "Rental"},
                    {"777", "TAX", "No client"}, {"4321", "RNT", "Rental 2"}};
    for (int i = 0; i < 40; ++i) jobs.Records.push_back({std::to_string(2000 + i), "TAX", "more"});
    jobs.Tags = {{"REF_KEY", "REF_KEY", "REF_KEY"}};
    WriteTable(folder, "JOBS", jobs);
    TableSpec shared;
    shared.Fields = {{"REF_KEY", 'C', 10}, {"CLIENT_ID", 'C', 8}};
    shared.Records = {{"1234", "17"}, {"555", "99"}};
    // The client of job 2000 + i is i, so job 2039 leads to CLI_39, as the cases below expect.
    for (int i = 0; i < 40; ++i) shared.Records.push_back({std::to_string(2000 + i), std::to_string(i)});
    shared.Tags = {{"REF_KEY", "REF_KEY", "REF_KEY"}};
    WriteTable(folder, "SHARED_JOBS", shared);
}

// Folders are given relative to the data folder; an empty text means the output must come back
// empty, not the bare root.
struct JobCase {
    const char* job;
    const char* clientFolder;  // after the root
    const char* jobFolder;
};

class JobFolders : public ::testing::TestWithParam<JobCase> {};

TEST_P(JobFolders, FollowFromTheTwoTables) {
    TempDir dir;
    WriteDocumentManagerTables(dir.Path().string());
    TdmDocumentManager dm;
    // DataFolder reports the folder with a "/" added, which is what the expected folders are built
    // on.
    dm.SetDataFolder(dir.Path().string());  // without a trailing delimiter
    const std::string root = dir.Path().string() + "/";
    EXPECT_EQ(dm.DataFolder(), root);
    // Both outputs start as "old", so the cases with no folders prove that GetJobFolders clears
    // them rather than leaving them alone.
    std::string client = "old", job = "old";
    dm.GetJobFolders(GetParam().job, client, job);
    auto expected = [&](const char* tail) { return *tail ? root + tail : std::string(); };
    EXPECT_EQ(client, expected(GetParam().clientFolder));
    EXPECT_EQ(job, expected(GetParam().jobFolder));
}

// Besides 777, 9999 is in neither table and 123 is only a prefix of the key 1234, so a prefix must
// not match.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobFolders,
    ::testing::Values(
        JobCase{"1234", "Documents/Clients/CLI_17/", "Documents/Clients/CLI_17/JOB_1234/"},
        JobCase{"2039", "Documents/Clients/CLI_39/", "Documents/Clients/CLI_39/JOB_2039/"},
        // A shared job (product RNT in any case) has only the shared job folder.
        JobCase{"555", "", "Documents/Shared/JOB_555/"},
        JobCase{"4321", "", "Documents/Shared/JOB_4321/"},
        // In JOBS but not in SHARED_JOBS: no folders.
        JobCase{"777", "", ""},
        JobCase{"9999", "", ""},
        JobCase{"123", "", ""}));

TEST(DocumentManager, PracticeFolderAndClientOfJob) {
    TempDir dir;
    WriteDocumentManagerTables(dir.Path().string());
    TdmDocumentManager dm;
    // Given here with its trailing delimiter; the practice folder still has a single "/" before
    // Documents and none at its end.
    dm.SetDataFolder(dir.Path().string() + "/");
    EXPECT_EQ(dm.GetPracticeFolder(), dir.Path().string() + "/Documents/Practice");
    EXPECT_EQ(dm.GetClientOfJob("1234"), "17");
    EXPECT_EQ(dm.GetClientOfJob("777"), "");
    // The product match ignores case but not blanks: "RNT " with a trailing blank is not shared.
    EXPECT_TRUE(TdmDocumentManager::IsSharedJobProduct("rNt"));
    EXPECT_FALSE(TdmDocumentManager::IsSharedJobProduct("RNT "));
}

TEST(DocumentManager, MissingTablesRaiseTheTableError) {
    TempDir dir;
    TdmDocumentManager dm;
    dm.SetDataFolder(dir.Path().string());
    std::string client, job;
    // With neither table present the lookup raises the table error rather than returning empty
    // folders.
    EXPECT_THROW(dm.GetJobFolders("1234", client, job), dbf::EDbfError);
    WriteDocumentManagerTables(dir.Path().string());
    fs::remove(dir.File("SHARED_JOBS.DBF"));
    // A client job needs SHARED_JOBS, so removing only that table still raises.
    EXPECT_THROW(dm.GetJobFolders("1234", client, job), dbf::EDbfError);
    // A shared job never needs the second table.
    dm.GetJobFolders("555", client, job);
    EXPECT_EQ(job, dir.Path().string() + "/Documents/Shared/JOB_555/");
}

class Launch : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both application-data variables point into the temporary folder; NorvikCentral.ini names
        // the "host" folder as ClientExeDir.
        env_.Set("TN_USER_APPDATA", dir_.File("user"));
        env_.Set("TN_COMMON_APPDATA", dir_.File("common"));
        fs::create_directories(dir_.File("user/Brantle Norvik"));
        fs::create_directories(dir_.File("host"));
        WriteBytes(dir_.File("user/Brantle Norvik/NorvikCentral.ini"),
                   "[Directories]\r\nClientExeDir=" + dir_.File("host") + "\r\n");
    }
    void LaunchLibrary(const std::string& path) {
        // Each call rewrites registry.ini, whose KestraneDLL value names the library to load.
        WriteBytes(dir_.File("user/Brantle Norvik/registry.ini"),
                   "[Software\\TaxNorvik]\r\nKestraneDLL=" + path + "\r\n");
    }
    static std::string Stub(const char* name) {
        return std::string(TN_BINARY_DIR) + "/lib/lib" + name + ".so";
    }
    TempDir dir_;
    ScopedEnv env_;
};

// The order matters: the nullopt case runs first, while registry.ini does not exist yet, and later
// cases write it; the empty path and a missing value give the same text.
TEST_F(Launch, ErrorTextsOfEachFailure) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "Document manager launch DLL not installed"},
        {"", "Document manager launch DLL not installed"},
        {dir_.File("missing.so"),
         "Error initialising document manager launch DLL (" + dir_.File("missing.so") + ")"},
        {Stub("tn-kestrane-noexport"),
         "Error loading LaunchDocumentManager. Routine not found in Kestrane.dll"},
    };
    for (const auto& [path, error] : cases) {
        if (path) LaunchLibrary(*path);
        // Configured only when the value is present and not empty.
        EXPECT_EQ(IsDocumentManagerConfigured(), path && !path->empty());
        const std::string before = platform::CurrentFolder();
        EXPECT_EQ(StartDocumentManager("1234"), error);
        // No failure may leave the current folder changed.
        EXPECT_EQ(platform::CurrentFolder(), before);
    }
    // None of the failing cases called the export, so the stub's call record was never written
    // into host.
    EXPECT_FALSE(fs::exists(dir_.File("host/kestrane-call.txt")));
}

TEST_F(Launch, CallsTheExportInTheHostFolderAndRestoresTheCurrentFolder) {
    LaunchLibrary(Stub("tn-kestrane-stub"));
    EXPECT_EQ(GetLaunchLibraryPath(), Stub("tn-kestrane-stub"));
    const std::string before = platform::CurrentFolder();
    // An empty text means success; the job text, blank included, reaches the export unchanged and
    // its record lands in the host folder.
    EXPECT_EQ(StartDocumentManager("JOB 42"), "");
    EXPECT_EQ(platform::CurrentFolder(), before);
    EXPECT_EQ(ReadBytes(dir_.File("host/kestrane-call.txt")), "JOB 42");
}

}  // namespace
}  // namespace tn::test
