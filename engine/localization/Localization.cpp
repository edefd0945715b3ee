#include "engine/localization/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "engine/core/Files.h"
#include "engine/core/JsonShape.h"
#include "engine/core/JsonTape.h"
#include "engine/core/Log.h"

namespace engine {

bool Localization::Load(const std::filesystem::path& folder) {
    folder_ = folder;
    tables_.clear();
    missingLogged_.clear();
    fallbackLogged_.clear();
    languages_ = {{std::string(kDefaultLanguage), "English"}};
    current_ = std::string(kDefaultLanguage);

    const auto path = folder / "languages.json";
    auto text = Files::ReadText(path);
    if (!text) {
        Log::Error("localization: no language list " + path.string() + "; English only");
        return false;
    }
    std::string problem;
    auto parsed = ParseLanguageList(*text, &problem);
    if (!parsed) {
        Log::Error("localization: broken language list " + path.string() + ": " + problem +
                   "; English only");
        return false;
    }
    std::vector<LanguageInfo> listed = std::move(*parsed);
    if (listed.empty()) {
        Log::Error("localization: empty language list " + path.string() + "; English only");
        return false;
    }
    languages_ = std::move(listed);
    if (!NameOf(kDefaultLanguage)) current_ = languages_.front().code;
    return true;
}

std::optional<std::vector<LanguageInfo>> Localization::ParseLanguageList(std::string_view text,
                                                                         std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<std::vector<LanguageInfo>> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (auto shape = CheckJsonShape(text)) return fail(*shape);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("not valid JSON");
    if (!json.is_object() || !json.contains("languages") || !json["languages"].is_array())
        return fail("no \"languages\" list");
    std::vector<LanguageInfo> listed;
    for (const auto& entry : json["languages"]) {
        if (!entry.is_object() || !entry.contains("code") || !entry["code"].is_string()) continue;
        LanguageInfo info{entry["code"].get<std::string>(), std::string()};
        if (entry.contains("name") && entry["name"].is_string())
            info.name = entry["name"].get<std::string>();
        if (info.code.empty()) continue;
        if (info.name.empty()) info.name = info.code;
        listed.push_back(std::move(info));
    }
    return listed;
}

bool Localization::ReadTableText(std::string_view text, std::string_view source,
                                 std::map<std::string, std::string, std::less<>>& table) {
    const std::string where(source);
    if (auto problem = CheckJsonShape(text)) {
        Log::Error("localization: broken table " + where + ": " + *problem);
        return false;
    }
    const auto json = JsonTape::Read(text);
    if (!json || !json->Root().IsObject()) {
        Log::Error("localization: broken table " + where + ": not an object of terms");
        return false;
    }
    for (const auto& [term, value] : json->Root().MembersByName()) {
        if (value.IsString()) {
            table.insert_or_assign(std::string(term), std::string(value.String()));
        } else {
            Log::Error("localization: term \"" + std::string(term) + "\" in " + where +
                       " is not a text; skipped");
        }
    }
    return true;
}

namespace {

// Adds the terms of one table file; a broken file is logged and adds nothing.
void ReadTableFile(const std::filesystem::path& path,
                   std::map<std::string, std::string, std::less<>>& table) {
    auto text = Files::ReadText(path);
    if (!text) {
        Log::Error("localization: no table " + path.string());
        return;
    }
    Localization::ReadTableText(*text, path.string(), table);
}

}  // namespace

std::vector<std::filesystem::path> Localization::TableFiles(const std::filesystem::path& folder,
                                                            std::string_view code) {
    std::vector<std::filesystem::path> files{folder / (std::string(code) + ".json")};
    std::error_code error;
    const auto extra = folder / std::string(code);
    if (!std::filesystem::is_directory(extra, error)) return files;
    std::vector<std::filesystem::path> parts;
    for (const auto& entry : std::filesystem::directory_iterator(extra, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
            parts.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting settles which file wins when two define the
    // same term.
    std::sort(parts.begin(), parts.end());
    files.insert(files.end(), parts.begin(), parts.end());
    return files;
}

// The entry is created before any file is read, so a language whose files are missing or broken is
// cached too, and its errors are logged once per Load rather than at each lookup. Map references
// survive later insertions, so the returned one lasts until Load clears the tables.
const Localization::Table& Localization::TableOf(const std::string& code) {
    auto found = tables_.find(code);
    if (found != tables_.end()) return found->second;
    Table& table = tables_[code];
    if (folder_.empty()) return table;
    for (const auto& path : TableFiles(folder_, code)) ReadTableFile(path, table);
    return table;
}

// HasTerm comes through here too, so merely asking whether a term exists can read tables and write
// the fallback line.
std::optional<std::string> Localization::Lookup(std::string_view term) {
    const Table& current = TableOf(current_);
    if (auto it = current.find(term); it != current.end()) return it->second;
    if (current_ != kDefaultLanguage) {
        const Table& english = TableOf(std::string(kDefaultLanguage));
        if (auto it = english.find(term); it != english.end()) {
            // The newline parts language and term. Keying on both gives one log line per pair: a
            // term absent from de and fr is reported once for each.
            std::string key = current_ + "\n" + std::string(term);
            if (fallbackLogged_.insert(key).second) {
                Log::Info("localization: term \"" + std::string(term) + "\" has no " + current_ +
                          " text; English shown");
            }
            return it->second;
        }
    }
    return std::nullopt;
}

std::string Localization::Translate(std::string_view term) {
    if (auto text = Lookup(term)) return *text;
    if (missingLogged_.insert(std::string(term)).second) {
        Log::Error("localization: missing term \"" + std::string(term) + "\"");
    }
    return std::string(term);
}

std::string Localization::Translate(std::string_view term, const std::vector<std::string>& args) {
    return FormatText(Translate(term), args);
}

bool Localization::HasTerm(std::string_view term) {
    return Lookup(term).has_value();
}

std::string Localization::CurrentLanguageName() const {
    return NameOf(current_).value_or(current_);
}

// Selecting the current language again succeeds without running the listeners. The new table is
// read at the next lookup, not here.
bool Localization::SetLanguage(std::string_view code) {
    if (!NameOf(code)) {
        Log::Error("localization: unknown language \"" + std::string(code) + "\"");
        return false;
    }
    if (current_ == code) return true;
    current_ = std::string(code);
    NotifyChanged();
    return true;
}

bool Localization::SetLanguageByName(std::string_view name) {
    auto code = CodeOf(name);
    if (!code) {
        Log::Error("localization: unknown language \"" + std::string(name) + "\"");
        return false;
    }
    return SetLanguage(*code);
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> codes;
    for (const auto& info : languages_) codes.push_back(info.code);
    return codes;
}

std::optional<std::string> Localization::NameOf(std::string_view code) const {
    for (const auto& info : languages_) {
        if (info.code == code) return info.name;
    }
    return std::nullopt;
}

std::optional<std::string> Localization::CodeOf(std::string_view name) const {
    for (const auto& info : languages_) {
        if (info.name == name) return info.code;
    }
    return std::nullopt;
}

// Ids count up and are not reused, so a stale id cannot remove a newer listener.
int Localization::AddLanguageChangedListener(std::function<void()> listener) {
    int id = nextListenerId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void Localization::RemoveLanguageChangedListener(int id) {
    listeners_.erase(id);
}

void Localization::NotifyChanged() {
    // The ids are copied first because a listener may add or remove entries while this runs. One
    // added during the round waits for the next change.
    std::vector<int> ids;
    for (const auto& [id, listener] : listeners_) ids.push_back(id);
    for (int id : ids) {
        // A listener removed by an earlier one is not called.
        auto it = listeners_.find(id);
        if (it == listeners_.end()) continue;
        // The copy keeps the function alive while it runs, even if it removes its own entry.
        auto listener = it->second;
        if (listener) listener();
    }
}

// Walks the pattern once. Inserted text is not scanned again, so an argument that contains "{1}"
// appears as written.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& args) {
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i + 1);
            // One to three characters may stand between the braces: "{12}" has i = 0 and close = 3
            // and passes, while "{}" and "{1234}" are copied through.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool allDigits = true;
                std::size_t index = 0;
                for (char c : digits) {
                    if (!std::isdigit(static_cast<unsigned char>(c))) allDigits = false;
                    // For "12" the index goes 1, then 1 * 10 + 2 = 12. Other characters give a
                    // meaningless index, which allDigits keeps from being used.
                    index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (allDigits && index < args.size()) {
                    result += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the brace itself is copied and scanning resumes right after it, so "{{0}" still
        // fills its inner placeholder.
        result.push_back(pattern[i]);
        ++i;
    }
    return result;
}

Localization& Localizer() {
    static Localization localization;
    return localization;
}

}  // namespace engine
