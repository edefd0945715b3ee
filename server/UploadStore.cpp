#include "server/UploadStore.h"

#include "server/PostgresUploadStore.h"
#include "server/SqliteUploadStore.h"
#include "server/ThreadName.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <future>

namespace wagtide::server {
namespace {

// After the first upload of a batch, the writer waits a moment for more: the clients whose
// uploads the last commit acknowledged send their next ones within a fraction of a millisecond,
// and one commit for all of them is worth much more than the wait. It waits until as many are
// queued as the last batch held, or nothing came for a while, or at most a few milliseconds.
constexpr auto kQuietGap = std::chrono::milliseconds(1);
constexpr auto kLongestGather = std::chrono::milliseconds(5);
// Uploads inserted at a time while the batch is gathered.
constexpr std::size_t kInsertStep = 32;

}  // namespace

std::unique_ptr<UploadStore> UploadStore::Open(const DatabaseLocation& location,
                                               std::string& error) {
    if (location.kind == DatabaseLocation::Kind::Postgres)
        return PostgresUploadStore::Open(location.url, error);
    return SqliteUploadStore::Open(location.file, error);
}

UploadStore::~UploadStore() {
    Close();
}

void UploadStore::StartWriters(int writers, Sharing sharing) {
    sharing_ = sharing;
    for (int i = 0; i < writers; ++i)
        writers_.emplace_back([this, i] {
            NameThisThread("upload-writer-" + std::to_string(i));
            if (sharing_ == Sharing::EachTakesWhatIsQueued) {
                TakingWriterLoop(i);
            } else {
                WriterLoop(i);
            }
        });
}

bool UploadStore::WriteBatch(int writer, const std::vector<const Upload*>& uploads,
                             std::vector<std::int64_t>& ids) {
    if (!BeginBatch(writer)) return false;
    if (InsertIntoBatch(writer, uploads, ids) && EndBatch(writer, true)) return true;
    EndBatch(writer, false);
    return false;
}

void UploadStore::Close() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (auto& writer : writers_)
        if (writer.joinable()) writer.join();
    writers_.clear();
}

void UploadStore::Add(Upload upload, Stored stored) {
    {
        std::lock_guard lock(mutex_);
        if (!closing_) {
            queue_.push_back({std::move(upload), std::move(stored)});
            if (queue_.size() == 1) wake_.notify_one();
            if (queue_.size() == gatherTarget_) arrived_.notify_one();
            return;
        }
    }
    stored(std::nullopt);
}

std::optional<std::int64_t> UploadStore::AddAndWait(Upload upload) {
    std::promise<std::optional<std::int64_t>> promise;
    auto future = promise.get_future();
    Add(std::move(upload), [&promise](std::optional<std::int64_t> id) { promise.set_value(id); });
    return future.get();
}

bool UploadStore::GatherAndInsert(int writer, std::unique_lock<std::mutex>& lock,
                                  std::vector<Pending>& batch, std::vector<std::int64_t>& ids,
                                  bool& open) {
    const std::size_t expected = std::clamp<std::size_t>(lastBatch_, 1, kMaxBatch);
    const auto end = std::chrono::steady_clock::now() + kLongestGather;
    std::vector<const Upload*> uploads;
    bool ok = true;
    for (;;) {
        const std::size_t from = batch.size();
        const std::size_t take = std::min(queue_.size(), kMaxBatch - from);
        if (take > 0) {
            batch.insert(batch.end(), std::make_move_iterator(queue_.begin()),
                         std::make_move_iterator(queue_.begin() + static_cast<long>(take)));
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(take));
            // Arrivals go on queueing while these are inserted.
            lock.unlock();
            uploads.clear();
            for (std::size_t i = from; i < batch.size(); ++i) uploads.push_back(&batch[i].upload);
            if (ok && !open) ok = open = BeginBatch(writer);
            if (ok) ok = InsertIntoBatch(writer, uploads, ids);
            lock.lock();
        }
        if (!ok || closing_ || batch.size() >= expected || batch.size() >= kMaxBatch ||
            std::chrono::steady_clock::now() >= end)
            break;
        if (!queue_.empty()) continue;
        gatherTarget_ = std::min(kInsertStep, expected - batch.size());
        arrived_.wait_for(lock, kQuietGap,
                          [&] { return closing_ || queue_.size() >= gatherTarget_; });
        gatherTarget_ = 1;
        if (queue_.empty()) break;  // nothing came for a while
    }
    return ok;
}

void UploadStore::WriterLoop(int writer) {
    std::vector<Pending> batch;
    std::vector<std::int64_t> ids;
    for (;;) {
        batch.clear();
        ids.clear();
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return (closing_ || !queue_.empty()) && !gathering_; });
        if (queue_.empty()) return;  // closing, and everything is written
        gathering_ = true;
        bool open = false;
        bool ok = GatherAndInsert(writer, lock, batch, ids, open);
        lastBatch_ = batch.size();
        gathering_ = false;
        // Another writer may gather the next batch while this one is committed.
        wake_.notify_one();
        lock.unlock();
        if (open && ok) ok = EndBatch(writer, true);
        if (open && !ok) EndBatch(writer, false);
        ok = ok && ids.size() == batch.size();
        spdlog::debug("uploads database: {} uploads in one transaction", batch.size());
        for (std::size_t i = 0; i < batch.size(); ++i)
            batch[i].stored(ok ? std::optional<std::int64_t>(ids[i]) : std::nullopt);
    }
}

void UploadStore::TakingWriterLoop(int writer) {
    std::vector<Pending> batch;
    std::vector<const Upload*> uploads;
    std::vector<std::int64_t> ids;
    for (;;) {
        batch.clear();
        uploads.clear();
        ids.clear();
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (queue_.empty()) return;  // closing, and everything is written
            const std::size_t take = std::min(queue_.size(), kMaxBatch);
            batch.assign(std::make_move_iterator(queue_.begin()),
                         std::make_move_iterator(queue_.begin() + static_cast<long>(take)));
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(take));
            // What is left, or arrives while this batch is written, is another writer's.
            if (!queue_.empty()) wake_.notify_one();
        }
        for (const Pending& pending : batch) uploads.push_back(&pending.upload);
        const bool ok = WriteBatch(writer, uploads, ids) && ids.size() == batch.size();
        spdlog::debug("uploads database: {} uploads in one transaction", batch.size());
        for (std::size_t i = 0; i < batch.size(); ++i)
            batch[i].stored(ok ? std::optional<std::int64_t>(ids[i]) : std::nullopt);
    }
}

}  // namespace wagtide::server
