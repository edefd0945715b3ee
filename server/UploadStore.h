#pragma once

#include "server/CommitCost.h"
#include "server/DatabaseLocation.h"
#include "server/Upload.h"

#include <chrono>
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
// How the writers share the work depends on the database (see Sharing).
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
    enum class Sharing {
        // One writer gathers a batch at a time: it opens its transaction at the first upload
        // and inserts the uploads while the rest of the batch is still arriving, so that only
        // the commit is left when the batch is whole (a database that takes one writer at a
        // time, whose commit carries most of the cost).
        OneGathers,
        // Every writer that is free takes what is queued and writes it whole, while the others
        // take what arrives meanwhile (a database whose connections insert and commit side by
        // side).
        EachTakesWhatIsQueued,
    };
    UploadStore() = default;
    // Starts the writers, one per connection (writer 0 .. writers - 1); the subclass calls it
    // once its database is ready, and calls Close in its destructor.
    void StartWriters(int writers, Sharing sharing = Sharing::OneGathers);
    // Stores uploads in one transaction of their own (when each writer takes what is queued);
    // on success appends their ids (one per upload, in order). By default a transaction is
    // opened, the uploads inserted and the transaction committed.
    virtual bool WriteBatch(int writer, const std::vector<const Upload*>& uploads,
                            std::vector<std::int64_t>& ids);
    // Opens a transaction on the writer's connection.
    virtual bool BeginBatch(int writer) = 0;
    // Inserts uploads in the writer's open transaction; on success appends their ids (one per
    // upload, in order).
    virtual bool InsertIntoBatch(int writer, const std::vector<const Upload*>& uploads,
                                 std::vector<std::int64_t>& ids) = 0;
    // Commits the writer's open transaction (true when it is stored), or rolls it back.
    virtual bool EndBatch(int writer, bool commit) = 0;

  private:
    struct Pending {
        Upload upload;
        Stored stored;
    };
    void WriterLoop(int writer);
    void TakingWriterLoop(int writer);
    // Tells each upload of a written batch its id (stored) or that it was not stored.
    static void Answer(std::vector<Pending>& batch, const std::vector<std::int64_t>& ids,
                       bool stored);
    // Takes the queue's uploads into the batch and inserts them, until the batch is whole;
    // open tells whether a transaction was begun; false when it failed. expected: how many
    // are likely to come; free: when the writer was done with its last batch.
    bool GatherAndInsert(int writer, std::unique_lock<std::mutex>& lock,
                         std::vector<Pending>& batch, std::vector<std::int64_t>& ids, bool& open,
                         std::size_t expected, std::chrono::steady_clock::time_point free);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable arrived_;
    std::vector<Pending> queue_;
    bool closing_ = false;
    // Uploads of the last batch.
    std::size_t lastBatch_ = 0;
    // While gathering, arrivals wake the writer only once this many are queued (one at a time is
    // not worth a wake-up while the batch is under way).
    std::size_t gatherTarget_ = 1;
    // One writer gathers at a time; the others wait for the next batch.
    bool gathering_ = false;
    Sharing sharing_ = Sharing::OneGathers;
    // The gathering writers' commits, to tell how long waiting for more is worth.
    CommitCost commitCost_;
    int sinceSmallerBatch_ = 0;
    std::vector<std::thread> writers_;
};

}  // namespace wagtide::server
