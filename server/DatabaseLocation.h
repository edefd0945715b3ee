#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace wagtide::server {

// Where uploads are kept, from the --db value: a file path (SQLite) or a PostgreSQL URL
// ("postgresql://user@host:5432/wagtide", libpq's form; "postgres://" too).
struct DatabaseLocation {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    std::filesystem::path file;  // SQLite
    std::string url;             // PostgreSQL, as given

    // Reads a --db value. A value that looks like a URL of any other kind ("mysql://…",
    // "postgresql:db") is refused rather than taken as a file name: nothing, with the reason.
    static std::optional<DatabaseLocation> Parse(const std::string& text, std::string& error);
    static DatabaseLocation SqliteFile(std::filesystem::path file);

    // For logs: the file, or the URL with any password replaced by "***".
    std::string Describe() const;
};

// The URL with the password of its user part and any password= parameter replaced by "***".
std::string HidePassword(const std::string& url);

}  // namespace wagtide::server
