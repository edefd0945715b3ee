#pragma once

#include "server/UploadStore.h"

#include <string>
#include <vector>

typedef struct pg_conn PGconn;

namespace wagtide::server {

// Uploads in a PostgreSQL table, shared by any number of servers: two connections per server,
// so that one batch is gathered and sent while the other's commit is flushed; each batch one
// transaction of INSERTs of many rows, acknowledged once PostgreSQL reports the commit (with the
// database's synchronous_commit, by default on: flushed to its write-ahead log). A lost connection
// fails the batch under way (503) and is opened again for the next one.
class PostgresUploadStore : public UploadStore {
  public:
    static std::unique_ptr<UploadStore> Open(const std::string& url, std::string& error);
    ~PostgresUploadStore() override;

    // Creates the table and the arrival-time index when missing; false with the reason.
    static bool LayOut(PGconn* connection, std::string& error);

  private:
    PostgresUploadStore(std::vector<PGconn*> connections, std::string url)
        : connections_(std::move(connections)), url_(std::move(url)) {}
    bool BeginBatch(int writer) override;
    bool InsertIntoBatch(int writer, const std::vector<const Upload*>& uploads,
                         std::vector<std::int64_t>& ids) override;
    bool EndBatch(int writer, bool commit) override;
    bool WriteBatch(int writer, const std::vector<const Upload*>& uploads,
                    std::vector<std::int64_t>& ids) override;
    // One INSERT of many rows; appends their ids in order.
    static bool InsertRows(PGconn* connection, const std::vector<const Upload*>& uploads,
                           std::vector<std::int64_t>& ids);
    bool Connected(PGconn* connection);

    std::vector<PGconn*> connections_;
    std::string url_;
};

// Opens a libpq connection; null, with the reason (password hidden), when it fails.
PGconn* ConnectPostgres(const std::string& url, std::string& error);

}  // namespace wagtide::server
