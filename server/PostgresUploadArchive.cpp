/*
 * Reads stored uploads back from PostgreSQL, either row by row through a callback or as a count.
 * OpenPostgresArchive connects and hands the connection to the archive, which uses it for each
 * query and closes it when destroyed. Both queries apply the same filter, with the time and device
 * sent as parameters, and report failure through their return value.
 */
#include "server/PostgresUploadStore.h"
#include "server/UploadArchive.h"

#include <libpq-fe.h>

#include <memory>

namespace wagtide::server {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

class PostgresUploadArchive : public UploadArchive {
  public:
    explicit PostgresUploadArchive(PGconn* connection) : connection_(connection) {}
    ~PostgresUploadArchive() override { PQfinish(connection_); }

    bool ForEach(const UploadFilter& filter,
                 const std::function<void(const Upload&)>& visit) const override {
        // Rows come in pages through a cursor, so a large export needs little memory.
        Result begin(PQexec(connection_, "BEGIN READ ONLY"), &PQclear);
        // A cursor declared without WITH HOLD exists only inside a transaction, so nothing can be
        // read if this fails.
        if (PQresultStatus(begin.get()) != PGRES_COMMAND_OK) return false;
        const std::string since = std::to_string(filter.sinceMs);
        // The limit becomes part of the SQL text. It is either a formatted number or the word ALL,
        // so no caller's text gets into the statement.
        const std::string limit = filter.limit > 0 ? std::to_string(filter.limit) : "ALL";
        const char* values[] = {since.c_str(), filter.device.c_str()};
        // strpos looks for a plain substring, so "%" and "_" in the device filter match only
        // themselves. The values point into since and filter.device, which outlive the call.
        Result declare(
            PQexecParams(connection_,
                         ("DECLARE export NO SCROLL CURSOR FOR SELECT id, received_at_ms,"
                          " remote_address, device_id, event FROM uploads"
                          " WHERE received_at_ms >= $1::bigint"
                          " AND ($2 = '' OR strpos(device_id, $2) > 0) ORDER BY id LIMIT " +
                          limit)
                             .c_str(),
                         2, nullptr, values, nullptr, nullptr, 0),
            &PQclear);
        bool ok = PQresultStatus(declare.get()) == PGRES_COMMAND_OK;
        while (ok) {
            // With 2500 matching rows the pages hold 1000, 1000, 500 and 0 rows; the empty one
            // ends the loop. If a later page fails, the rows of earlier pages have already been
            // visited although the result is false.
            Result page(PQexec(connection_, "FETCH 1000 FROM export"), &PQclear);
            if (PQresultStatus(page.get()) != PGRES_TUPLES_OK) {
                ok = false;
                break;
            }
            int rows = PQntuples(page.get());
            for (int row = 0; row < rows; ++row) {
                Upload upload;
                upload.id = std::stoll(PQgetvalue(page.get(), row, 0));
                upload.receivedAtMs = std::stoll(PQgetvalue(page.get(), row, 1));
                upload.remoteAddress = PQgetvalue(page.get(), row, 2);
                upload.deviceId = PQgetvalue(page.get(), row, 3);
                upload.event = PQgetvalue(page.get(), row, 4);
                visit(upload);
            }
            if (rows == 0) break;
        }
        // This runs after a failed fetch too: PostgreSQL then rolls back, and the connection is
        // out of the transaction before the next call begins one.
        Result end(PQexec(connection_, "COMMIT"), &PQclear);
        return ok;
    }

    std::int64_t Count(const UploadFilter& filter) const override {
        const std::string since = std::to_string(filter.sinceMs);
        const std::string limit = filter.limit > 0 ? std::to_string(filter.limit) : "ALL";
        const char* values[] = {since.c_str(), filter.device.c_str()};
        // The limit sits inside the subquery so that it caps the count: 50 matches with a limit of
        // 10 give 10. Outside it would apply to the single row COUNT returns.
        Result result(PQexecParams(connection_,
                                   ("SELECT COUNT(*) FROM (SELECT 1 FROM uploads"
                                    " WHERE received_at_ms >= $1::bigint"
                                    " AND ($2 = '' OR strpos(device_id, $2) > 0) LIMIT " +
                                    limit + ") AS matching")
                                       .c_str(),
                                   2, nullptr, values, nullptr, nullptr, 0),
                      &PQclear);
        if (PQresultStatus(result.get()) != PGRES_TUPLES_OK || PQntuples(result.get()) != 1)
            return -1;
        return std::stoll(PQgetvalue(result.get(), 0, 0));
    }

  private:
    PGconn* connection_;
};

}  // namespace

std::unique_ptr<UploadArchive> OpenPostgresArchive(const std::string& url, std::string& error) {
    PGconn* connection = ConnectPostgres(url, error);
    if (connection == nullptr) return nullptr;
    return std::make_unique<PostgresUploadArchive>(connection);
}

}  // namespace wagtide::server
