// What the program knows about its run before its main window exists: the job number, the data
// directory and whether the run is read-only, given by the host on the command line or by the
// development set-up dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tn {

struct TStartupParameters {
    std::string JobNo;    // decimal digits: names the form file and the job towards the host
    std::string DataDir;  // the folder of the form file
    bool ReadOnly = false;
};

// The parameters of a command line (without the program name). Every parameter is compared in
// upper case: "RETURN=" gives the job number and "READONLY" the read-only flag; "DIR=" gives
// the data directory with its letter case kept (folder names are case-sensitive here). Other
// parameters are ignored; a later one of a kind overrides an earlier one.
TStartupParameters ParseStartupParameters(const std::vector<std::string>& parameters);

// Fills the run's parameters from the command line (all three fields are cleared first) ...
void SetStartupParameters(const std::vector<std::string>& parameters);
// ... or from the set-up dialog's three controls.
void SetStartupParameters(const std::string& jobNo, const std::string& dataDir, bool readOnly);

// A copy of the run's parameters. Written once at start-up, read afterwards.
TStartupParameters GetStartupParameters();

// The form file of a run: the data directory with a trailing delimiter, the job number, ".FRM".
std::string FormFileName(const TStartupParameters& parameters);

// The job number as the integer the host messages carry. EConvertError when it is not a
// decimal integer of 32 bits.
int32_t JobNumberValue(const std::string& jobNo);

}  // namespace tn
