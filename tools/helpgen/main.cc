// tn-helpgen: writes the help project of the help file from the validation engine.
//
//   tn-helpgen --pages DIR --out DIR SOURCE...   write the help project (see HelpWriter.h)
//   tn-helpgen --list SOURCE...                  print every topic with its messages
//
// SOURCE... are the C++ sources of the rule library, read for the rules' message texts.
// Quiet on success; a failure prints one line on standard error and exits with 1.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/helpgen/HelpProject.h"
#include "tools/helpgen/HelpWriter.h"

namespace {

int Run(int argc, char** argv) {
    std::string pages;
    std::string out;
    bool list = false;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pages" && i + 1 < argc) {
            pages = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--list") {
            list = true;
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "tn-helpgen: unknown option " << arg << "\n";
            return 1;
        } else {
            sources.push_back(arg);
        }
    }
    if (sources.empty() || (!list && (pages.empty() || out.empty()))) {
        std::cerr << "usage: tn-helpgen --pages DIR --out DIR SOURCE... | --list SOURCE...\n";
        return 1;
    }
    tn::helpgen::TMessageExtractor extractor;
    for (const std::string& path : sources) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            std::cerr << "tn-helpgen: cannot read " << path << "\n";
            return 1;
        }
        extractor.AddSource(text.str());
    }
    const std::vector<tn::helpgen::TCodeTopic> topics = tn::helpgen::CollectTopics(extractor);
    if (list) {
        for (const tn::helpgen::TCodeTopic& topic : topics) {
            std::cout << topic.Page << "\t" << topic.Code << "\t" << topic.Context << "\n";
            for (const auto& message : topic.Messages) {
                std::cout << "\t" << tn::helpgen::ToDisplay(message.Text) << "\n";
            }
        }
        return 0;
    }
    tn::helpgen::WriteHelpProject(topics, pages, out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "tn-helpgen: " << e.what() << "\n";
        return 1;
    }
}
