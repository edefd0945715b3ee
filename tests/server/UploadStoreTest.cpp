#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/UploadArchive.h"
#include "server/UploadStore.h"
#include "support/TempDir.h"

namespace {

using wagtide::server::Upload;
using wagtide::server::UploadStore;

Upload Named(const std::string& device) {
    Upload upload;
    upload.receivedAtMs = 1'767'225'600'000;
    upload.remoteAddress = "127.0.0.1";
    upload.deviceId = device;
    upload.event = "{}";
    return upload;
}

// A database in memory whose commits take a while: what each writer's open transaction holds,
// what is committed (in commit order) and each commit's size.
class SlowCommitStore : public UploadStore {
  public:
    SlowCommitStore(int writers, std::chrono::milliseconds commitTime,
                    Sharing sharing = Sharing::OneGathers)
        : commitTime_(commitTime) {
        StartWriters(writers, sharing);
    }
    using Mode = Sharing;
    static constexpr Mode kOneGathers = Sharing::OneGathers;
    static constexpr Mode kEachTakes = Sharing::EachTakesWhatIsQueued;
    ~SlowCommitStore() override { Close(); }

    bool Committed(const std::string& device) {
        std::lock_guard lock(dbMutex_);
        return std::find(committed_.begin(), committed_.end(), device) != committed_.end();
    }
    std::vector<std::string> CommittedDevices() {
        std::lock_guard lock(dbMutex_);
        return committed_;
    }
    std::vector<std::size_t> CommitSizes() {
        std::lock_guard lock(dbMutex_);
        return sizes_;
    }
    std::atomic<bool> failNextCommit{false};

  private:
    bool BeginBatch(int writer) override {
        std::lock_guard lock(dbMutex_);
        EXPECT_TRUE(open_[writer].empty()) << "a transaction begun twice";
        return true;
    }
    bool InsertIntoBatch(int writer, const std::vector<const Upload*>& uploads,
                         std::vector<std::int64_t>& ids) override {
        std::lock_guard lock(dbMutex_);
        for (const Upload* upload : uploads) {
            open_[writer].push_back(upload->deviceId);
            ids.push_back(nextId_++);
        }
        return true;
    }
    bool EndBatch(int writer, bool commit) override {
        std::this_thread::sleep_for(commitTime_);
        std::lock_guard lock(dbMutex_);
        std::vector<std::string> held = std::move(open_[writer]);
        open_[writer].clear();
        if (!commit || failNextCommit.exchange(false)) return false;
        sizes_.push_back(held.size());
        committed_.insert(committed_.end(), held.begin(), held.end());
        return true;
    }

    const std::chrono::milliseconds commitTime_;
    std::mutex dbMutex_;
    std::map<int, std::vector<std::string>> open_;
    std::vector<std::string> committed_;
    std::vector<std::size_t> sizes_;
    std::int64_t nextId_ = 1;
};

// Waits for a number of acknowledgements.
struct Acknowledgements {
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;
    void Add() {
        std::lock_guard lock(mutex);
        ++count;
        done.notify_all();
    }
    bool WaitFor(int n) {
        std::unique_lock lock(mutex);
        return done.wait_for(lock, std::chrono::seconds(30), [&] { return count >= n; });
    }
};

// A stream of uploads arriving while commits are under way: each is acknowledged only once the
// transaction holding it is committed, in the order they came, and no transaction holds more
// than the bound however many wait.
TEST(UploadStoreTest, AcknowledgesOnlyCommittedUploadsInOrderAndInBoundedTransactions) {
    struct Case {
        int writers;
        SlowCommitStore::Mode sharing;
    };
    // As SQLite writes (one writer gathering), and as PostgreSQL does (each of two taking what
    // is queued).
    for (const Case c :
         {Case{1, SlowCommitStore::kOneGathers}, Case{2, SlowCommitStore::kOneGathers},
          Case{2, SlowCommitStore::kEachTakes}}) {
        const int writers = c.writers;
        SCOPED_TRACE(std::to_string(writers) + " writers" +
                     (c.sharing == SlowCommitStore::kEachTakes ? ", each taking" : ""));
        SlowCommitStore store(writers, std::chrono::milliseconds(15), c.sharing);
        constexpr int kUploads = 1500;
        Acknowledgements acks;
        std::mutex seenMutex;
        std::vector<std::int64_t> ids(kUploads, 0);
        std::atomic<int> uncommittedAtAck{0};
        for (int i = 0; i < kUploads; ++i) {
            const std::string device = "d" + std::to_string(i);
            store.Add(Named(device), [&, i, device](std::optional<std::int64_t> id) {
                if (!store.Committed(device)) ++uncommittedAtAck;
                {
                    std::lock_guard lock(seenMutex);
                    ids[static_cast<std::size_t>(i)] = id.value_or(-1);
                }
                acks.Add();
            });
        }
        ASSERT_TRUE(acks.WaitFor(kUploads));
        EXPECT_EQ(uncommittedAtAck.load(), 0);
        const auto sizes = store.CommitSizes();
        EXPECT_LE(*std::max_element(sizes.begin(), sizes.end()), UploadStore::kMaxBatch);
        EXPECT_LT(sizes.size(), static_cast<std::size_t>(kUploads / 4)) << "few shared a commit";
        const auto committed = store.CommittedDevices();
        ASSERT_EQ(committed.size(), static_cast<std::size_t>(kUploads));
        for (std::int64_t id : ids) EXPECT_GT(id, 0);
        if (writers == 1) {
            // One writer: stored in the order they came, with ids rising in that order.
            for (int i = 0; i < kUploads; ++i)
                EXPECT_EQ(committed[static_cast<std::size_t>(i)], "d" + std::to_string(i));
            EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        } else {
            std::vector<std::string> sorted = committed;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "stored twice";
        }
    }
}

// Clients that send again as soon as they are answered, over two writers that each take what is
// queued (as on PostgreSQL): every upload is stored once and each client's in the order it sent
// them.
TEST(UploadStoreTest, ClientsWaitingForTheirAnswersKeepTheirOrderOverTwoWriters) {
    SlowCommitStore store(2, std::chrono::milliseconds(3), SlowCommitStore::kEachTakes);
    constexpr int kClients = 24;
    constexpr int kEach = 40;
    std::atomic<int> refused{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int u = 0; u < kEach; ++u) {
                const std::string device = std::to_string(c) + "-" + std::to_string(u);
                if (!store.AddAndWait(Named(device)) || !store.Committed(device)) ++refused;
            }
        });
    for (auto& client : clients) client.join();
    EXPECT_EQ(refused.load(), 0);
    const auto committed = store.CommittedDevices();
    ASSERT_EQ(committed.size(), static_cast<std::size_t>(kClients * kEach));
    std::map<int, int> next;
    for (const std::string& device : committed) {
        const int client = std::stoi(device.substr(0, device.find('-')));
        EXPECT_EQ(std::stoi(device.substr(device.find('-') + 1)), next[client]++) << device;
    }
}

// A commit that fails answers "not stored" for every upload it held and nothing of them is kept;
// uploads after it are stored; what is queued at Close is stored before it returns.
TEST(UploadStoreTest, AFailedCommitAcknowledgesNoneOfItsUploadsAndTheNextOnesAreStored) {
    SlowCommitStore store(1, std::chrono::milliseconds(1));
    store.failNextCommit = true;
    EXPECT_FALSE(store.AddAndWait(Named("lost")));
    EXPECT_FALSE(store.Committed("lost"));
    EXPECT_TRUE(store.AddAndWait(Named("kept")));
    std::atomic<int> stored{0};
    for (int i = 0; i < 50; ++i)
        store.Add(Named("queued" + std::to_string(i)), [&](std::optional<std::int64_t> id) {
            if (id) ++stored;
        });
    store.Close();
    EXPECT_EQ(stored.load(), 50);
    EXPECT_EQ(store.CommittedDevices().size(), 51u);
    // Closed: refused at once, never queued.
    EXPECT_FALSE(store.AddAndWait(Named("late")));
}

// The SQLite store: uploads handed over without waiting get rising ids in the order they came,
// and every acknowledged one is in the file when it is opened again.
TEST(UploadStoreTest, SqliteKeepsEveryAcknowledgedUploadInArrivalOrder) {
    testsupport::TempDir temp("wagtide-upload-store");
    const auto location = wagtide::server::DatabaseLocation::SqliteFile(temp / "uploads.sqlite3");
    constexpr int kUploads = 700;
    std::vector<std::int64_t> ids(kUploads, 0);
    {
        std::string error;
        auto store = UploadStore::Open(location, error);
        ASSERT_TRUE(store) << error;
        Acknowledgements acks;
        for (int i = 0; i < kUploads; ++i)
            store->Add(Named("d" + std::to_string(i)), [&, i](std::optional<std::int64_t> id) {
                ids[static_cast<std::size_t>(i)] = id.value_or(-1);
                acks.Add();
            });
        ASSERT_TRUE(acks.WaitFor(kUploads));
    }
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_GT(ids.front(), 0);
    std::string error;
    auto archive = wagtide::server::UploadArchive::Open(location, error);
    ASSERT_TRUE(archive) << error;
    std::vector<Upload> stored;
    archive->ForEach({}, [&](const Upload& u) { stored.push_back(u); });
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kUploads));
    for (int i = 0; i < kUploads; ++i) {
        EXPECT_EQ(stored[static_cast<std::size_t>(i)].id, ids[static_cast<std::size_t>(i)]);
        EXPECT_EQ(stored[static_cast<std::size_t>(i)].deviceId, "d" + std::to_string(i));
    }
}

}  // namespace
