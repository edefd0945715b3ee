#pragma once

#include "server/DatabaseLocation.h"
#include "server/Upload.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace wagtide::server {

// The uploads database, written by one thread per database connection. Uploads are handed over with
// a callback that runs once the transaction holding them is committed (SQLite: write-ahead log with
// full sync; PostgreSQL: a synchronous commit); uploads that arrive together share one transaction,
// so an acknowledgement always means stored, and under load one commit carries many uploads.
class UploadStore {
  public:
    // The id once stored; nothing when it could not be stored. Runs on the writer thread.
    using Stored = std::function<void(std::optional<std::int64_t>)>;

    // Opens (and, when new, lays out) the database; nothing, with the reason, when that fails.
    static std::unique_ptr<UploadStore> Open(const DatabaseLocation& location, std::string& error);
    virtual ~UploadStore();
    UploadStore(const UploadStore&) = delete;
    UploadStore& operator=(const UploadStore&) = delete;

    void Add(Upload upload, Stored stored);
    // Add, waiting for the outcome.
    std::optional<std::int64_t> AddAndWait(Upload upload);

    // Stores what is queued, then stops taking uploads.
    void Close();

    // Largest number of uploads in one transaction.
    static constexpr std::size_t kMaxBatch = 512;

  protected:
    UploadStore() = default;
    // Starts the writers, one per connection (writer 0 .. writers - 1); the subclass calls it
    // once its database is ready, and calls Close in its destructor.
    void StartWriters(int writers);
    // Stores the batch in one transaction on the writer's connection; on success fills ids
    // (one per upload, in order).
    virtual bool WriteBatch(int writer, const std::vector<const Upload*>& batch,
                            std::vector<std::int64_t>& ids) = 0;

  private:
    struct Pending {
        Upload upload;
        Stored stored;
    };
    void WriterLoop(int writer);
    void GatherMore(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable arrived_;
    std::vector<Pending> queue_;
    bool closing_ = false;
    // Uploads of the last batch: their clients are likely to send again at once.
    std::size_t lastBatch_ = 0;
    // While gathering, arrivals wake the writer only once this many are queued.
    std::size_t gatherTarget_ = 1;
    // One writer gathers at a time; the others wait for the next batch.
    bool gathering_ = false;
    std::vector<std::thread> writers_;
};

}  // namespace wagtide::server
