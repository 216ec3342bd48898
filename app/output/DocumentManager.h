// The link to the practice's document manager: the folders in which it files the practice's,
// a client's and a job's documents, read from its tables JOBS.DBF and SHARED_JOBS.DBF in the
// client data folder.
//
// Folder layout under the data folder (the root, with a trailing delimiter):
//   practice     Documents/Practice                       (no trailing delimiter)
//   client       Documents/Clients/CLI_<client id>/
//   client job   <client folder>JOB_<job reference>/
//   shared job   Documents/Shared/JOB_<job reference>/
// ("\" instead of "/" on Windows.)
#pragma once

#include <string>

namespace tn::report {

inline constexpr const char* kJobsTable = "JOBS.DBF";
inline constexpr const char* kSharedJobsTable = "SHARED_JOBS.DBF";
inline constexpr const char* kJobReferenceTag = "REF_KEY";
inline constexpr const char* kProductIdField = "PRODUCT_ID";
inline constexpr const char* kClientIdField = "CLIENT_ID";
inline constexpr const char* kSharedJobProduct = "RNT";

// Created for one lookup; the tables are open only inside each operation. Table errors
// (missing files, index tag or field, damage) are raised as dbf::EDbfError.
class TdmDocumentManager {
  public:
    // The root becomes the folder with a trailing delimiter.
    void SetDataFolder(const std::string& folder);
    const std::string& DataFolder() const { return root_; }

    // The client and job folders of the job; both empty when the job is not in JOBS.DBF,
    // and both empty for a client's job whose client is not in SHARED_JOBS.DBF. A shared job
    // has a job folder and no client folder.
    void GetJobFolders(const std::string& jobReference, std::string& clientFolder,
                       std::string& jobFolder) const;
    // CLIENT_ID of the job in SHARED_JOBS.DBF, or empty.
    std::string GetClientOfJob(const std::string& jobReference) const;
    std::string GetPracticeFolder() const;
    static bool IsSharedJobProduct(const std::string& productId);

  private:
    std::string root_;
};

}  // namespace tn::report
