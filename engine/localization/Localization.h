#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LanguageInfo {
    std::string code;  // "en"
    std::string name;  // "English"
};

// Turns terms ("GENERAL/ok") into the texts of the current language. The tables live in one
// folder: languages.json ({"languages": [{"code": "en", "name": "English"}, ...]}) and one flat
// JSON object term -> text per language (en.json, de.json, ...), read when a language is first
// used. Each subsystem may add its own terms in a folder named for the language (en/store.json),
// read after the main table in name order. A term missing from the current language shows its
// English text; a term missing from English too shows the term itself and logs once. A broken file
// logs an error and loses nothing else: the language falls back to English, English to the terms.
class Localization {
  public:
    static constexpr std::string_view kDefaultLanguage = "en";

    // Reads languages.json from the folder and makes English current; the folder's tables are
    // read from then on. False (with an error line) when the language list is missing or broken;
    // English alone is offered then.
    bool Load(const std::filesystem::path& folder);

    std::string Translate(std::string_view term);
    // The files that make up one language's table: <code>.json, then <code>/*.json by name.
    // The languages of a language list's text ({"languages": [{"code", "name"}]}); none, with
    // the reason, when it holds no list. Entries without a text code are left out.
    static std::optional<std::vector<LanguageInfo>> ParseLanguageList(std::string_view text,
                                                                      std::string* problem);
    // Adds the terms of one table's text (an object of term → text); a term whose value is not
    // a text is logged and skipped; false (logged, nothing added) when the text is no such
    // object.
    static bool ReadTableText(std::string_view text, std::string_view source,
                              std::map<std::string, std::string, std::less<>>& table);
    static std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& folder,
                                                         std::string_view code);
    // Translate, then "{0}", "{1}", ... replaced by the arguments.
    std::string Translate(std::string_view term, const std::vector<std::string>& args);
    // Whether the current language or English has a text for the term.
    bool HasTerm(std::string_view term);

    const std::string& CurrentLanguage() const { return current_; }
    // The listed name of the current language ("English").
    std::string CurrentLanguageName() const;
    // Makes a listed language current and tells the listeners when it changed. False (with a log
    // line) for a language that is not listed.
    bool SetLanguage(std::string_view code);
    bool SetLanguageByName(std::string_view name);

    // Codes in the listed order.
    std::vector<std::string> Languages() const;
    const std::vector<LanguageInfo>& LanguageList() const { return languages_; }
    std::optional<std::string> NameOf(std::string_view code) const;
    std::optional<std::string> CodeOf(std::string_view name) const;

    // Listeners run after every change of the current language; one may remove itself or others.
    int AddLanguageChangedListener(std::function<void()> listener);
    void RemoveLanguageChangedListener(int id);

  private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const Table& TableOf(const std::string& code);
    std::optional<std::string> Lookup(std::string_view term);
    void NotifyChanged();

    std::filesystem::path folder_;
    std::vector<LanguageInfo> languages_{{"en", "English"}};
    std::map<std::string, Table, std::less<>> tables_;
    std::string current_{kDefaultLanguage};
    std::set<std::string, std::less<>> missingLogged_;
    std::set<std::string, std::less<>> fallbackLogged_;
    std::map<int, std::function<void()>> listeners_;
    int nextListenerId_ = 1;
};

// "{0} of {1}" with {"3", "5"} -> "3 of 5". Placeholders without an argument stay as they are.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

// The process-wide localization service.
Localization& Localizer();

}  // namespace engine
