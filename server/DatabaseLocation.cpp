#include "server/DatabaseLocation.h"

#include <cctype>

namespace wagtide::server {
namespace {

// The scheme of "scheme:rest" (RFC 3986: a letter, then letters, digits, "+", "-", "."), or "".
std::string SchemeOf(const std::string& text) {
    // A text that starts with "." or "/" has no scheme, so "./a:b" is taken as a file.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return {};
    std::size_t i = 1;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) ||
                               text[i] == '+' || text[i] == '-' || text[i] == '.'))
        ++i;
    if (i >= text.size() || text[i] != ':') return {};
    std::string scheme = text.substr(0, i);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

}  // namespace

std::optional<DatabaseLocation> DatabaseLocation::Parse(const std::string& text,
                                                        std::string& error) {
    if (text.empty()) {
        error = "--db is empty: give an SQLite file path or a postgresql:// URL";
        return std::nullopt;
    }
    const std::string scheme = SchemeOf(text);
    if (scheme == "postgresql" || scheme == "postgres") {
        if (text.compare(scheme.size(), 3, "://") != 0) {
            error = "--db " + HidePassword(text) +
                    ": a PostgreSQL URL starts with postgresql:// (postgresql://user@host/db)";
            return std::nullopt;
        }
        DatabaseLocation location;
        location.kind = Kind::Postgres;
        location.url = text;
        return location;
    }
    if (!scheme.empty()) {
        error = "--db " + HidePassword(text) + ": \"" + scheme +
                ":\" is no kind of database this server knows; give an SQLite file path "
                "(./" +
                text + " if that is the file's name) or a postgresql:// URL";
        return std::nullopt;
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(text, ignored)) {
        error = "--db " + text + " is a folder; give the SQLite file's path";
        return std::nullopt;
    }
    return SqliteFile(text);
}

DatabaseLocation DatabaseLocation::SqliteFile(std::filesystem::path file) {
    DatabaseLocation location;
    location.kind = Kind::Sqlite;
    location.file = std::move(file);
    return location;
}

std::string DatabaseLocation::Describe() const {
    return kind == Kind::Sqlite ? file.string() : HidePassword(url);
}

std::string HidePassword(const std::string& url) {
    std::string out = url;
    std::size_t start = out.find("://");
    if (start != std::string::npos) {
        start += 3;
        std::size_t end = out.find_first_of("/?", start);
        std::size_t at = out.rfind('@', end == std::string::npos ? out.size() : end);
        if (at != std::string::npos && at >= start) {
            std::size_t colon = out.find(':', start);
            if (colon != std::string::npos && colon < at)
                out.replace(colon + 1, at - colon - 1, "***");
        }
    }
    // A password may also come as a parameter; its value starts 9 characters on and ends at "&", a
    // space or the end of the text.
    for (std::size_t at = out.find("password="); at != std::string::npos;
         at = out.find("password=", at + 1)) {
        std::size_t valueStart = at + 9;
        std::size_t valueEnd = out.find_first_of("& ", valueStart);
        if (valueEnd == std::string::npos) valueEnd = out.size();
        out.replace(valueStart, valueEnd - valueStart, "***");
    }
    return out;
}

}  // namespace wagtide::server
