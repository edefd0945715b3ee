#include "server/PostgresUploadStore.h"

#include "server/DatabaseLocation.h"

#include <libpq-fe.h>
#include <poll.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace wagtide::server {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Servers starting together lay the table out one at a time (CREATE ... IF NOT EXISTS alone
// can still collide).
constexpr const char* kLayOut =
    "SELECT pg_advisory_lock(7314002);"
    "CREATE TABLE IF NOT EXISTS uploads ("
    " id BIGSERIAL PRIMARY KEY,"
    " received_at_ms BIGINT NOT NULL,"
    " remote_address TEXT NOT NULL,"
    " device_id TEXT NOT NULL,"
    " event TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS uploads_by_arrival ON uploads (received_at_ms);"
    "SELECT pg_advisory_unlock(7314002);";

// libpq ends its messages with a newline, which would break up the log line or error text they are
// put into.
std::string Trimmed(const char* message) {
    std::string text = message != nullptr ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

PGconn* ConnectPostgres(const std::string& url, std::string& error) {
    PGconn* connection = PQconnectdb(url.c_str());
    if (connection == nullptr || PQstatus(connection) != CONNECTION_OK) {
        error = "cannot connect to PostgreSQL at " + HidePassword(url) + ": " +
                (connection != nullptr ? Trimmed(PQerrorMessage(connection)) : "out of memory");
        // The message has been copied by now; PQfinish frees the object that held it. A failed
        // connection still has to be freed.
        PQfinish(connection);
        return nullptr;
    }
    return connection;
}

bool PostgresUploadStore::LayOut(PGconn* connection, std::string& error) {
    // PQexec returns the result of the last command, or of the one that failed, so one check
    // covers the whole script. On failure the caller closes the connection, as Open does, which
    // also ends any advisory lock the session still holds.
    Result result(PQexec(connection, kLayOut), &PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK &&
        PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
        error = "cannot lay out the uploads table: " + Trimmed(PQerrorMessage(connection));
        return false;
    }
    return true;
}

std::unique_ptr<UploadStore> PostgresUploadStore::Open(const std::string& url, std::string& error) {
    constexpr int kConnections = 2;
    std::vector<PGconn*> connections;
    for (int i = 0; i < kConnections; ++i) {
        PGconn* connection = ConnectPostgres(url, error);
        if (connection == nullptr || (i == 0 && !LayOut(connection, error))) {
            PQfinish(connection);
            for (PGconn* opened : connections) PQfinish(opened);
            return nullptr;
        }
        connections.push_back(connection);
    }
    auto store =
        std::unique_ptr<PostgresUploadStore>(new PostgresUploadStore(std::move(connections), url));
    store->StartWriters(kConnections, Sharing::EachTakesWhatIsQueued);
    return store;
}

PostgresUploadStore::~PostgresUploadStore() {
    // Close has to come first and has to be called here: WriteBatch uses the connections freed
    // below, and by the time the base destructor runs, this class's members and its WriteBatch
    // override are gone.
    Close();
    for (PGconn* connection : connections_) PQfinish(connection);
}

bool PostgresUploadStore::Connected(PGconn* connection) {
    // Between batches the server has nothing to say; anything waiting on the socket is its
    // goodbye (a restart, an idle timeout), so the connection is opened again before a batch
    // is lost on it.
    pollfd waiting{PQsocket(connection), POLLIN, 0};
    // PQstatus only tells what libpq last noticed, so the socket is asked as well. The zero
    // timeout makes poll return at once, and any answer but 0 leads to a reconnect.
    if (PQstatus(connection) == CONNECTION_OK && ::poll(&waiting, 1, 0) == 0) return true;
    // PQreset reconnects with the same parameters inside the same object, so the pointer in
    // connections_ stays valid.
    PQreset(connection);
    if (PQstatus(connection) != CONNECTION_OK) {
        spdlog::error("uploads database: PostgreSQL at {} unreachable: {}", HidePassword(url_),
                      Trimmed(PQerrorMessage(connection)));
        return false;
    }
    spdlog::info("uploads database: connected to PostgreSQL again");
    return true;
}

bool PostgresUploadStore::BeginBatch(int writer) {
    PGconn* connection = connections_[static_cast<std::size_t>(writer)];
    if (!Connected(connection)) return false;
    Result result(PQexec(connection, "BEGIN"), &PQclear);
    if (PQresultStatus(result.get()) == PGRES_COMMAND_OK) return true;
    spdlog::error("uploads database: cannot begin a transaction: {}",
                  Trimmed(PQerrorMessage(connection)));
    return false;
}

bool PostgresUploadStore::EndBatch(int writer, bool commit) {
    PGconn* connection = connections_[static_cast<std::size_t>(writer)];
    Result result(PQexec(connection, commit ? "COMMIT" : "ROLLBACK"), &PQclear);
    // A COMMIT of a transaction that failed answers ROLLBACK: nothing was stored.
    const char* status = PQcmdStatus(result.get());
    const bool done = PQresultStatus(result.get()) == PGRES_COMMAND_OK && status != nullptr &&
                      std::string_view(status) == (commit ? "COMMIT" : "ROLLBACK");
    if (commit && !done)
        spdlog::error("uploads database: could not commit uploads: {}",
                      Trimmed(PQerrorMessage(connection)));
    return commit && done;
}

bool PostgresUploadStore::InsertIntoBatch(int writer, const std::vector<const Upload*>& batch,
                                          std::vector<std::int64_t>& ids) {
    return InsertRows(connections_[static_cast<std::size_t>(writer)], batch, ids);
}

bool PostgresUploadStore::WriteBatch(int writer, const std::vector<const Upload*>& batch,
                                     std::vector<std::int64_t>& ids) {
    // One statement is its own transaction: stored whole, with the commit's flush, or not at all.
    PGconn* connection = connections_[static_cast<std::size_t>(writer)];
    return Connected(connection) && InsertRows(connection, batch, ids);
}

bool PostgresUploadStore::InsertRows(PGconn* connection, const std::vector<const Upload*>& batch,
                                     std::vector<std::int64_t>& ids) {
    // One statement for the uploads at hand, in one round trip.
    std::string sql =
        "INSERT INTO uploads (received_at_ms, remote_address, device_id, event) VALUES ";
    std::vector<std::string> times;
    std::vector<const char*> values;
    std::vector<int> lengths;
    times.reserve(batch.size());
    values.reserve(batch.size() * 4);
    lengths.reserve(batch.size() * 4);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Upload& upload = *batch[i];
        std::size_t p = i * 4;
        if (i > 0) sql += ',';
        sql += "($" + std::to_string(p + 1) + "::bigint,$" + std::to_string(p + 2) + ",$" +
               std::to_string(p + 3) + ",$" + std::to_string(p + 4) + ")";
        times.push_back(std::to_string(upload.receivedAtMs));
        const std::string* texts[] = {&times.back(), &upload.remoteAddress, &upload.deviceId,
                                      &upload.event};
        for (const std::string* text : texts) {
            values.push_back(text->c_str());
            lengths.push_back(static_cast<int>(text->size()));
        }
    }
    sql += " RETURNING id";
    Result result(PQexecParams(connection, sql.c_str(), static_cast<int>(values.size()), nullptr,
                               values.data(), lengths.data(), nullptr, 0),
                  &PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK ||
        PQntuples(result.get()) != static_cast<int>(batch.size())) {
        spdlog::error("uploads database: could not store {} uploads: {}", batch.size(),
                      Trimmed(PQerrorMessage(connection)));
        return false;
    }
    const std::size_t first = ids.size();
    for (int row = 0; row < PQntuples(result.get()); ++row)
        ids.push_back(std::stoll(PQgetvalue(result.get(), row, 0)));
    // The sequence hands out ids in the order of the rows.
    std::sort(ids.begin() + static_cast<long>(first), ids.end());
    return true;
}

}  // namespace wagtide::server
