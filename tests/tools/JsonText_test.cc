// JSON string literals of the batch output.
#include "tools/tn2008dj-cli/JsonText.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tn::cli {
namespace {

// Checks the two JSON string writers of the batch output. AppendJsonFromCp1252 turns Windows-1252
// bytes into a quoted, escaped UTF-8 literal. AppendJsonFileName keeps a name that is already
// valid UTF-8 and otherwise falls back to the Windows-1252 reading. FromCp1252 and FileName each
// wrap one writer into a fresh string, and every result is also parsed with nlohmann::json to show
// it is valid JSON.
std::string FromCp1252(std::string_view text) {
    std::string out;
    AppendJsonFromCp1252(out, text);
    return out;
}

std::string FileName(std::string_view text) {
    std::string out;
    AppendJsonFileName(out, text);
    return out;
}

TEST(JsonText, Cp1252TextBecomesEscapedUtf8) {
    struct TCase {
        std::string Input;
        std::string Json;
    };
    const std::vector<TCase> cases = {
        {"V7 - Invalid length (Quantity)\r", "\"V7 - Invalid length (Quantity)\\r\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {std::string("\t\n\x01\x1f\x7f", 5), "\"\\t\\n\\u0001\\u001f\\u007f\""},
        {"caf\xE9 \x80 \x93x\x94 \xFF",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC3\xBF\""},
        {"\x81\x9D", "\"\xC2\x81\xC2\x9D\""},  // undefined in Windows-1252: the C1 control
        {std::string("a\0b", 3), "\"a\\u0000b\""},
    };
    for (const TCase& c : cases) {
        const std::string json = FromCp1252(c.Input);
        EXPECT_EQ(json, c.Json);
        EXPECT_NO_THROW(nlohmann::json::parse(json)) << json;
    }
}

TEST(JsonText, FileNamesKeepValidUtf8AndAlwaysParse) {
    EXPECT_EQ(FileName("/jobs/Zo\xC3\xAB/1.FRM"), "\"/jobs/Zo\xC3\xAB/1.FRM\"");
    EXPECT_EQ(FileName("/jobs/\xE2\x82\xAC.FRM"), "\"/jobs/\xE2\x82\xAC.FRM\"");
    // Not UTF-8 (a Windows-1252 name, a cut sequence, an encoded surrogate): read as
    // Windows-1252.
    for (const std::string name : {"/jobs/Zo\xEB.FRM", "/jobs/\xE2\x82", "/\xED\xA0\x80"}) {
        const std::string json = FileName(name);
        // A name that is not UTF-8 must come out byte for byte as FromCp1252 writes it.
        EXPECT_EQ(json, FromCp1252(name));
        EXPECT_NO_THROW(nlohmann::json::parse(json)) << json;
    }
}

}  // namespace
}  // namespace tn::cli
