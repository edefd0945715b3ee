#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A folder of tables: English, German with a gap, and a broken French one.
class LocalizationTest : public ::testing::Test {
  protected:
    LocalizationTest() {
        folder = temp.Path() / "localization";
        fs::create_directories(folder);
        Write(folder / "languages.json",
              R"({"languages": [{"code": "en", "name": "English"}, {"code": "de", "name": "German"},
                                {"code": "fr", "name": "French"}]})");
        Write(
            folder / "en.json",
            R"({"GENERAL/ok": "OK", "GENERAL/coins": "{0} of {1} coins", "GENERAL/only_en": "Only"})");
        Write(folder / "de.json",
              R"({"GENERAL/ok": "Gut", "GENERAL/coins": "{0} von {1} Münzen"})");
        Write(folder / "fr.json", R"({"GENERAL/ok": "D'accord",)");
    }

    testsupport::TempDir temp{"localization"};
    fs::path folder;
    engine::Localization localization;
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageAndFallsBackToEnglishThenTheTerm) {
    engine::LogCapture log;
    ASSERT_TRUE(localization.Load(folder));
    EXPECT_EQ(localization.CurrentLanguage(), "en");
    EXPECT_EQ(localization.Translate("GENERAL/ok"), "OK");
    ASSERT_TRUE(localization.SetLanguage("de"));
    EXPECT_EQ(localization.Translate("GENERAL/ok"), "Gut");
    EXPECT_EQ(localization.Translate("GENERAL/only_en"), "Only");
    EXPECT_EQ(localization.Translate("GENERAL/nowhere"), "GENERAL/nowhere");
    EXPECT_EQ(localization.Translate("GENERAL/nowhere"), "GENERAL/nowhere");
    EXPECT_EQ(log.Count("localization: missing term \"GENERAL/nowhere\""), 1);
    EXPECT_EQ(localization.Translate("GENERAL/coins", {"3", "5"}), "3 von 5 Münzen");
}

TEST_F(LocalizationTest, SubsystemTablesAddTermsAndABrokenOneAddsNothing) {
    engine::LogCapture log;
    fs::create_directories(folder / "de");
    Write(folder / "de" / "store.json", R"({"STORE/title": "Laden"})");
    Write(folder / "de" / "zbroken.json", R"({"STORE/gone": )");
    ASSERT_TRUE(localization.Load(folder));
    ASSERT_TRUE(localization.SetLanguage("de"));
    EXPECT_EQ(localization.Translate("STORE/title"), "Laden");
    EXPECT_EQ(localization.Translate("GENERAL/ok"), "Gut");
    EXPECT_EQ(localization.Translate("STORE/gone"), "STORE/gone");
    EXPECT_TRUE(log.ContainsError("localization: broken table"));
}

TEST_F(LocalizationTest, ABrokenTableLogsAndFallsBackToEnglish) {
    engine::LogCapture log;
    ASSERT_TRUE(localization.Load(folder));
    ASSERT_TRUE(localization.SetLanguage("fr"));
    EXPECT_EQ(localization.Translate("GENERAL/ok"), "OK");
    EXPECT_TRUE(log.ContainsError("broken table"));
    EXPECT_TRUE(log.ContainsError("fr.json"));
}

TEST_F(LocalizationTest, ABrokenOrMissingLanguageListLeavesEnglishAlone) {
    engine::LogCapture log;
    Write(folder / "languages.json", "{\"languages\": [");
    EXPECT_FALSE(localization.Load(folder));
    EXPECT_TRUE(log.ContainsError("broken language list"));
    EXPECT_EQ(localization.Languages(), (std::vector<std::string>{"en"}));
    EXPECT_EQ(localization.Translate("GENERAL/ok"), "OK");

    fs::remove(folder / "languages.json");
    EXPECT_FALSE(localization.Load(folder));
    EXPECT_EQ(localization.Translate("GENERAL/ok"), "OK");
}

TEST_F(LocalizationTest, ListsLanguagesAndSwitchesByCodeOrName) {
    ASSERT_TRUE(localization.Load(folder));
    EXPECT_EQ(localization.Languages(), (std::vector<std::string>{"en", "de", "fr"}));
    EXPECT_TRUE(localization.SetLanguageByName("German"));
    EXPECT_EQ(localization.CurrentLanguage(), "de");
    EXPECT_EQ(localization.CurrentLanguageName(), "German");
    engine::LogCapture log;
    EXPECT_FALSE(localization.SetLanguage("xx"));
    EXPECT_EQ(localization.CurrentLanguage(), "de");
    EXPECT_TRUE(log.ContainsError("unknown language"));
}

TEST_F(LocalizationTest, ListenersHearEveryChangeAndMayRemoveEachOther) {
    ASSERT_TRUE(localization.Load(folder));
    std::vector<std::string> heard;
    int second = 0;
    localization.AddLanguageChangedListener([&] {
        heard.push_back("first " + localization.CurrentLanguage());
        localization.RemoveLanguageChangedListener(second);
    });
    second = localization.AddLanguageChangedListener([&] { heard.push_back("second"); });
    localization.SetLanguage("en");  // no change, nothing heard
    localization.SetLanguage("de");
    localization.SetLanguage("fr");
    EXPECT_EQ(heard, (std::vector<std::string>{"first de", "first fr"}));
}

TEST(FormatTextTest, ReplacesNumberedPlaceholders) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"{0} of {1}", {"3", "5"}, "3 of 5"}, {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{2} stays", {"a"}, "{2} stays"},    {"{x} {", {"a"}, "{x} {"},
        {"no args", {}, "no args"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FormatText(c.pattern, c.args), c.expected);
}

}  // namespace

namespace {

TEST(ShippedLocalizationTest, EveryListedLanguageLoadsWithoutErrors) {
    const std::filesystem::path folder =
        std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" / "localization";
    engine::LogCapture log;
    engine::Localization localization;
    ASSERT_TRUE(localization.Load(folder));
    for (const auto& code : localization.Languages()) {
        ASSERT_TRUE(localization.SetLanguage(code));
        localization.HasTerm("GENERAL/ok");  // reads the table
    }
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
