// What the about box says about the program file and the system.
#pragma once

#include <string>

namespace tn {

// The version of a program file as four numbers joined by "." ("1.0.0.12"); empty when the
// file has no version record. The running program's own file carries the version it was
// built with; other files their version note (platform/FileVersion.h).
std::string ProgramFileVersionText(const std::string& programFile);
// "Version: " + version + two blanks + the date (dd/mm/yyyy).
std::string AboutVersionLine(const std::string& version, const std::string& date);
// "Operating System: \r" + the system's name + " (" + its kernel version + ")".
std::string AboutOperatingSystemLine(const std::string& systemName, const std::string& kernel);
// The line for the running system.
std::string AboutOperatingSystemLine();

inline constexpr const char* kMakerLine = "Made by the Tax Norvik team for Brantle Norvik.";
inline constexpr const char* kMakerWebSite = "https://www.brantlenorvik.example/";

}  // namespace tn
