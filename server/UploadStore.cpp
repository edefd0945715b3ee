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
// uploads the last commit acknowledged send their next ones within a fraction of a millisecond.
// It waits until as many have come as it has just answered (and found queued), but from the
// moment it was free it waits at most as long as one more commit's fixed cost: past that,
// committing what it has and taking the rest into the next batch, while those of this one make
// their way back, stores more per second (a fast disk); a slow sync is worth waiting for
// everyone. Never longer than a few milliseconds in all.
constexpr auto kLongestGather = std::chrono::milliseconds(5);
// Uploads inserted at a time while the batch is gathered.
constexpr std::size_t kInsertStep = 32;
// While every recent commit is of about one size, one batch in this many is committed at half
// of it, so that a commit's fixed cost can be told from its uploads' share.
constexpr int kSmallerBatchEvery = 64;

double MicrosSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since)
        .count();
}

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
                                  bool& open, std::size_t expected,
                                  std::chrono::steady_clock::time_point free) {
    expected = std::clamp<std::size_t>(expected, 1, kMaxBatch);
    bool smaller = false;
    if (commitCost_.SizesAlike() && expected > 1 && ++sinceSmallerBatch_ >= kSmallerBatchEvery) {
        sinceSmallerBatch_ = 0;
        expected = (expected + 1) / 2;
        smaller = true;
    }
    const auto end = std::chrono::steady_clock::now() + kLongestGather;
    const auto patience = std::min(
        end, free + std::chrono::microseconds(static_cast<long>(commitCost_.FixedMicros())));
    std::vector<const Upload*> uploads;
    bool ok = true;
    bool lastTake = false;
    for (;;) {
        const std::size_t from = batch.size();
        std::size_t take = std::min(queue_.size(), kMaxBatch - from);
        if (smaller) take = std::min(take, expected - from);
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
        if (!ok || closing_ || batch.size() >= kMaxBatch || lastTake ||
            (smaller && batch.size() >= expected))
            break;
        if (std::chrono::steady_clock::now() >= patience) {
            // What is queued already goes in; then the batch is committed.
            if (queue_.empty()) break;
            lastTake = true;
            continue;
        }
        // While uploads keep coming, they join: a batch may grow past the last one.
        if (!queue_.empty()) continue;
        if (batch.size() >= expected) break;
        gatherTarget_ = std::min(kInsertStep, expected - batch.size());
        arrived_.wait_until(lock, patience,
                            [&] { return closing_ || queue_.size() >= gatherTarget_; });
        gatherTarget_ = 1;
        if (queue_.empty()) break;  // nothing came for a while
    }
    return ok;
}

void UploadStore::Answer(std::vector<Pending>& batch, const std::vector<std::int64_t>& ids,
                         bool stored) {
    spdlog::debug("uploads database: {} uploads in one transaction", batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i)
        batch[i].stored(stored ? std::optional<std::int64_t>(ids[i]) : std::nullopt);
}

void UploadStore::WriterLoop(int writer) {
    std::vector<Pending> batch;
    std::vector<std::int64_t> ids;
    for (;;) {
        batch.clear();
        ids.clear();
        std::unique_lock lock(mutex_);
        const auto free = std::chrono::steady_clock::now();
        // The clients just answered are likely to send again at once, and those queued are
        // here already: if the last batch was split from the one before, they join again.
        const std::size_t expected = lastBatch_ + queue_.size();
        wake_.wait(lock, [this] { return (closing_ || !queue_.empty()) && !gathering_; });
        if (queue_.empty()) return;  // closing, and everything is written
        gathering_ = true;
        bool open = false;
        bool ok = GatherAndInsert(writer, lock, batch, ids, open, expected, free);
        lastBatch_ = batch.size();
        gathering_ = false;
        // Another writer may gather the next batch while this one is committed.
        wake_.notify_one();
        lock.unlock();
        const auto commitStart = std::chrono::steady_clock::now();
        if (open && ok) ok = EndBatch(writer, true);
        if (open && !ok) EndBatch(writer, false);
        ok = ok && ids.size() == batch.size();
        if (ok) {
            const double micros = MicrosSince(commitStart);
            lock.lock();
            commitCost_.Add(batch.size(), micros);
            lock.unlock();
        }
        Answer(batch, ids, ok);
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
        Answer(batch, ids, ok);
    }
}

}  // namespace wagtide::server
