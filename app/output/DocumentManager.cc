/*
 * Works out a job's document folders from two tables under the data folder. JOBS.DBF gives the
 * job's product, and for products other than the shared-job one, SHARED_JOBS.DBF gives the job's
 * client. Each lookup opens its table, selects the job-reference tag and seeks the job; the table
 * closes when the lookup returns.
 */
#include "app/output/DocumentManager.h"

#include "app/output/Dbf/FoxProTable.h"
#include "engine/text/StrProc.h"
#include "platform/Folders.h"

namespace tn::report {
namespace {

const std::string kSep(1, platform::kPathDelimiter);

// The record of the job in the table, looked up through its job-reference tag; the field's
// text, or none when the job is not there.
std::optional<std::string> LookUp(const std::string& folder, const char* table,
                                  const std::string& jobReference, const char* field) {
    // Table errors propagate as EDbfError; only a job that the seek cannot find gives none.
    dbf::TFoxProTable t;
    t.Open(folder, table);
    t.SetIndexTag(kJobReferenceTag);
    if (!t.Seek(jobReference)) return std::nullopt;
    return t.FieldAsText(field);
}

}  // namespace

void TdmDocumentManager::SetDataFolder(const std::string& folder) {
    root_ = platform::IncludeTrailingPathDelimiter(folder);
}

void TdmDocumentManager::GetJobFolders(const std::string& jobReference, std::string& clientFolder,
                                       std::string& jobFolder) const {
    // Both outputs are cleared first so that every early return leaves them empty.
    clientFolder.clear();
    jobFolder.clear();
    const std::optional<std::string> product = LookUp(root_, kJobsTable, jobReference, kProductIdField);
    if (!product) return;
    if (IsSharedJobProduct(*product)) {
        // With root "/data/" and job 123, this gives "/data/Documents/Shared/JOB_123/" and no
        // client folder.
        jobFolder = root_ + "Documents" + kSep + "Shared" + kSep + "JOB_" + jobReference + kSep;
        return;
    }
    const std::string client = GetClientOfJob(jobReference);
    if (client.empty()) return;
    clientFolder = root_ + "Documents" + kSep + "Clients" + kSep + "CLI_" + client + kSep;
    jobFolder = clientFolder + "JOB_" + jobReference + kSep;
}

std::string TdmDocumentManager::GetClientOfJob(const std::string& jobReference) const {
    return LookUp(root_, kSharedJobsTable, jobReference, kClientIdField).value_or("");
}

std::string TdmDocumentManager::GetPracticeFolder() const {
    return root_ + "Documents" + kSep + "Practice";
}

bool TdmDocumentManager::IsSharedJobProduct(const std::string& productId) {
    // Matches "RNT" without regard to ASCII case.
    return SameTextAscii(productId, kSharedJobProduct);
}

}  // namespace tn::report
