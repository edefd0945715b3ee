#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace wagtide::server {

// One prepared statement; values are always bound, never spliced into the SQL text.
class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, std::string_view sql) {
        ok_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_,
                                 nullptr) == SQLITE_OK;
    }
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    // A copy would finalize the same statement a second time.
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Ok() const { return ok_; }

    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void Bind(int index, std::string_view text) {
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    }
    // Binds text without copying it: it must stay as it is until the next Reset.
    void BindUncopied(int index, std::string_view text) {
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(statement_); }
    void Reset() {
        // sqlite3_reset keeps the bound values; clearing them makes a parameter not bound again
        // NULL.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

    // Columns of the current row.
    int Columns() const { return sqlite3_data_count(statement_); }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        int size = sqlite3_column_bytes(statement_, column);
        return text == nullptr ? std::string()
                               : std::string(reinterpret_cast<const char*>(text),
                                             static_cast<std::size_t>(size));
    }

  private:
    sqlite3_stmt* statement_ = nullptr;
    bool ok_ = false;
};

}  // namespace wagtide::server
