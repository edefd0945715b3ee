#pragma once

#include "server/DatabaseLocation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wagtide::server {

// One connection to the uploads database (SQLite file or PostgreSQL) for the dashboard's
// summaries, with the few operations they need. Statements use "?" for their values (bound,
// never spliced in); every value goes in and comes out as text, and NULL reads as "".
class OpsDatabase {
  public:
    using Row = std::vector<std::string>;

    static std::unique_ptr<OpsDatabase> Open(const DatabaseLocation& location, std::string& error);
    virtual ~OpsDatabase() = default;

    // False, with the reason in Error(), when the statement failed.
    bool Exec(const std::string& sql, const std::vector<std::string>& values = {}) {
        return Run(sql, values, nullptr);
    }
    // The rows of a query; nothing when it failed.
    std::optional<std::vector<Row>> Query(const std::string& sql,
                                          const std::vector<std::string>& values = {}) {
        std::vector<Row> rows;
        if (!Run(sql, values, &rows)) return std::nullopt;
        return rows;
    }
    // Whether a table of that name exists.
    virtual bool HasTable(const std::string& name) = 0;
    // Of the servers sharing a PostgreSQL database one summarizes at a time: true while this
    // connection holds that role (always true for SQLite).
    virtual bool HoldSummarizerRole() = 0;
    virtual bool Postgres() const = 0;
    const std::string& Error() const { return error_; }

  protected:
    // Runs one statement with its values bound, adding its rows when rows is given.
    virtual bool Run(const std::string& sql, const std::vector<std::string>& values,
                     std::vector<Row>* rows) = 0;

    std::string error_;
};

}  // namespace wagtide::server
