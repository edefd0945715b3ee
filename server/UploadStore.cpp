#include "server/UploadStore.h"

#include "server/PostgresUploadStore.h"
#include "server/SqliteUploadStore.h"

#include <spdlog/spdlog.h>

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

void UploadStore::StartWriters(int writers) {
    for (int i = 0; i < writers; ++i) writers_.emplace_back([this, i] { WriterLoop(i); });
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

void UploadStore::GatherMore(std::unique_lock<std::mutex>& lock) {
    const std::size_t expected = std::min(lastBatch_, kMaxBatch);
    gatherTarget_ = std::max<std::size_t>(expected, 1);
    auto end = std::chrono::steady_clock::now() + kLongestGather;
    while (!closing_ && queue_.size() < expected) {
        std::size_t before = queue_.size();
        arrived_.wait_for(lock, kQuietGap, [&] { return closing_ || queue_.size() >= expected; });
        if (queue_.size() == before || std::chrono::steady_clock::now() >= end) break;
    }
    gatherTarget_ = 1;
}

void UploadStore::WriterLoop(int writer) {
    std::vector<Pending> batch;
    std::vector<const Upload*> uploads;
    std::vector<std::int64_t> ids;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return (closing_ || !queue_.empty()) && !gathering_; });
            if (queue_.empty()) return;  // closing, and everything is written
            gathering_ = true;
            GatherMore(lock);
            gathering_ = false;
            std::size_t take = std::min(queue_.size(), kMaxBatch);
            lastBatch_ = take;
            // Another writer may gather the next batch while this one is written.
            wake_.notify_one();
            batch.assign(std::make_move_iterator(queue_.begin()),
                         std::make_move_iterator(queue_.begin() + static_cast<long>(take)));
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(take));
        }
        uploads.clear();
        for (const auto& pending : batch) uploads.push_back(&pending.upload);
        ids.clear();
        bool ok = WriteBatch(writer, uploads, ids) && ids.size() == batch.size();
        spdlog::debug("uploads database: {} uploads in one transaction", batch.size());
        for (std::size_t i = 0; i < batch.size(); ++i)
            batch[i].stored(ok ? std::optional<std::int64_t>(ids[i]) : std::nullopt);
        batch.clear();
    }
}

}  // namespace wagtide::server
