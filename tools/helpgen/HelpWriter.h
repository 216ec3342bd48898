// Writes the help project: the topic page of every code, the list of codes, the contents
// (.hhc), the index (.hhk) and the project file (.hhp) that chmcmd compiles, beside copies of
// the hand-written pages; and the C++ list of numbered topics that the topic map is built
// from, so that map and help file come from one list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/helpgen/HelpProject.h"

namespace tn::helpgen {

// The help file's name and title.
inline constexpr const char* kHelpFileStem = "tax2008DJ";
inline constexpr const char* kHelpTitle = "Tax Norvik 2008 DJ Help";
// The page that lists every code.
inline constexpr const char* kCodeListPage = "Error_codes.htm";

// The topic page of a code.
std::string TopicPageHtml(const TCodeTopic& topic);

// Writes into outDir/pages every file of staticDir (the hand-written pages, style sheet and
// images), the topic pages, the code list and the project files; and outDir/NumberedTopics.cc.
// Raises std::runtime_error naming the file when one cannot be read or written.
void WriteHelpProject(const std::vector<TCodeTopic>& topics, const std::filesystem::path& staticDir,
                      const std::filesystem::path& outDir);

}  // namespace tn::helpgen
