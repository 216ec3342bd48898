#include "ThirdPartyHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tn::test {
namespace {

bool Have(const std::string& program) {
    return RunCommand("command -v " + program + " >/dev/null 2>&1").exitCode == 0;
}

}  // namespace

bool HaveLibreOffice() { return Have("soffice"); }
bool HavePoppler() { return Have("pdftotext") && Have("pdfinfo"); }

std::string ConvertWithLibreOffice(const TempDir& dir, const std::string& name,
                                   const std::string& format) {
    const std::string filter =
        format == "csv" ? "csv:Text - txt - csv (StarCalc):44,34,76" : format;
    const std::string profile = "file://" + dir.File("lo-profile");
    // A first start of LibreOffice with a fresh profile takes a few seconds; two minutes is
    // far beyond a working run and keeps a hung one from stalling the suite.
    const CommandResult r = RunCommand(
        "timeout 120 soffice --headless --norestore -env:UserInstallation=" + ShellQuote(profile) +
        " --convert-to " + ShellQuote(filter) + " --outdir " + ShellQuote(dir.Path().string()) +
        " " + ShellQuote(dir.File(name)) + " 2>&1");
    const std::string converted =
        (dir.Path() / std::filesystem::path(name).stem()).string() + "." + format;
    if (r.exitCode != 0 || !std::filesystem::exists(converted)) {
        ADD_FAILURE() << "LibreOffice failed (" << r.exitCode << "): " << r.out << r.err;
        return "";
    }
    return converted;
}

int PdfPageCount(const std::string& pdf) {
    const CommandResult r = RunCommand("pdfinfo " + ShellQuote(pdf));
    const size_t at = r.out.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(r.out.substr(at + 6));
}

std::string PdfText(const std::string& pdf) {
    return RunCommand("pdftotext -layout " + ShellQuote(pdf) + " -").out;
}

}  // namespace tn::test
