// Every screen in every language of the language table: the screens script, run once per language, with the
// language set by its first step and the picker and the settings' list tapping that language's row (the script
// names the rows by the language they show), so that no tap of the script switches the language away. The
// renderer audits every text it draws for the screenshots: no character that no font draws, no text wider or
// taller than its field.
//
// SEEKPIX_SCREENS_DIR, when set, keeps each language's screenshots in a folder of that name beneath it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/setting/LanguageItemData.h"
#include "integration/GameRun.h"

namespace {

namespace fs = std::filesystem;

struct Language {
    std::string name;  // the table's English name
    int code = 0;      // the number of the `language` step and of the rows' names
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.name << " (" << language.code << ")"; }

// The languages of the table, in its order.
std::vector<Language> TableLanguages() {
    std::vector<Language> languages;
    std::ifstream in(SEEKPIX_SOURCE_DIR "/content/tables/LanguageConfig.csv");
    std::string line;
    std::getline(in, line);  // the header: Id,Name,Icon,LanguageCode,Label
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::stringstream fields(line);
        std::string id, name, icon, code;
        std::getline(fields, id, ',');
        std::getline(fields, name, ',');
        std::getline(fields, icon, ',');
        std::getline(fields, code, ',');
        languages.push_back({name, seekpix::LanguageItemData::LanguageOfCode(std::stoi(code))});
    }
    return languages;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The screens script plays in French and has the settings' list switch to Japanese and back. In another
// language's run the French rows become that language's; a Japanese run switches to English instead.
constexpr int ScriptLanguage = 14, ScriptDetour = 22, OtherDetour = 10;

std::string ScriptFor(int code, const std::string& script) {
    auto row = [](int c) { return "languageList/language" + std::to_string(c); };
    std::string text = script;
    if (code == ScriptDetour) text = Replaced(text, row(ScriptDetour), row(OtherDetour));
    text = Replaced(text, row(ScriptLanguage), row(code));
    return "language " + std::to_string(code) + "\n" + text;
}

class ScreensInEveryLanguage : public gametest::GameRun, public ::testing::WithParamInterface<Language> {
protected:
    void TearDown() override {
        GameRun::TearDown();
        // The parameter's name made a folder beneath the run's own.
        fs::remove_all(folder.parent_path());
    }
};

TEST_P(ScreensInEveryLanguage, EveryScreenDrawsEachTextWholeAndInsideItsField) {
    const Language& language = GetParam();
    std::ifstream in(SEEKPIX_SOURCE_DIR "/content/test/screens.script");
    ASSERT_TRUE(in) << "no screens script";
    std::ostringstream script;
    script << in.rdbuf();
    ASSERT_NE(script.str().find("languageList/language" + std::to_string(ScriptLanguage)), std::string::npos)
        << "the screens script no longer taps the rows this test replaces";
    const fs::path scriptFile = WriteScript(ScriptFor(language.code, script.str()));

    const char* keep = std::getenv("SEEKPIX_SCREENS_DIR");
    const fs::path shots = keep && *keep ? fs::path(keep) / language.name : folder / "shots";
    fs::remove_all(shots);
    const auto r = Run("--headless " + Common() + "--pictures-dir '" + (folder / "pictures").string() + "' --script '" +
                       scriptFile.string() + "' --screenshot-dir '" + shots.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;

    int screenshots = 0;
    for (const auto& entry : fs::directory_iterator(shots)) screenshots += entry.path().extension() == ".png";
    std::size_t steps = 0;
    for (std::size_t at = script.str().find("\nscreenshot "); at != std::string::npos;
         at = script.str().find("\nscreenshot ", at + 1))
        ++steps;
    EXPECT_EQ(static_cast<std::size_t>(screenshots), steps);

    const std::regex summary(R"(seekpix: texts: (\d+) drawn in fields, (\d+) glyphs that no font draws, (\d+) overflowing)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.output, m, summary)) << r.output;
    EXPECT_GT(std::stoi(m[1]), 50) << "the screens drew hardly any text";
    std::string problems;  // the run's lines on its texts
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("seekpix: texts: ")) problems += line + "\n";
    EXPECT_EQ(std::stoi(m[2]), 0) << problems;
    EXPECT_EQ(std::stoi(m[3]), 0) << problems;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensInEveryLanguage, ::testing::ValuesIn(TableLanguages()),
                         [](const ::testing::TestParamInfo<Language>& info) { return info.param.name; });

}  // namespace
