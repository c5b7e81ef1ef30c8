// The man page against the tables the program reads: every option and every
// name of a box or result is documented, and no option is documented that
// the program does not take.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "field_names.h"
#include "option_table.h"

namespace {

std::string ManPage() {
    std::ifstream file(MIC_CLI_MAN_PAGE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A name as roff writes it: each '-' as "\-".
std::string Roff(std::string_view name) {
    std::string text;
    for (const char c : name) text += c == '-' ? std::string("\\-") : std::string(1, c);
    return text;
}

TEST(ManPage, DocumentsEveryOptionAndName) {
    const std::string page = ManPage();
    ASSERT_FALSE(page.empty());
    for (const TOption& option : Options()) {
        // An entry of its own: a line that starts with .B, .BI or .BR and names it.
        const std::regex entry("\n\\.B[IR]? [^\n]*" + std::regex_replace(Roff(option.name), std::regex(R"(\\)"), R"(\\)") + "( |\n|,|\")");
        EXPECT_TRUE(std::regex_search(page, entry)) << option.name << " has no entry of its own";
        if (!option.shortName.empty()) {
            EXPECT_NE(page.find(Roff(option.shortName)), std::string::npos);
        }
    }
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        for (const std::string& name : NamesOf(field)) {
            const std::string written = (IsInputBox(field) ? "\\-\\-" : "") + Roff(name);
            EXPECT_TRUE(page.find(" " + written + " ") != std::string::npos ||
                        page.find(" " + written + "\n") != std::string::npos)
                << written;
        }
        EXPECT_NE(page.find(std::string(Facts(field).meaning)), std::string::npos) << Facts(field).meaning;
    }
}

TEST(ManPage, DocumentsNoOptionTheProgramLacks) {
    const std::string page = ManPage();
    const std::regex option(R"(\\-\\-([A-Za-z0-9_]+(\\-[A-Za-z0-9_]+)*))");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), option); it != std::sregex_iterator(); ++it) {
        std::string name = std::regex_replace(it->str(), std::regex(R"(\\-)"), "-");
        EXPECT_TRUE(OptionNamed(name) || FieldCalled(name.substr(2), TFieldKind::Boxes)) << name;
    }
}

}  // namespace
