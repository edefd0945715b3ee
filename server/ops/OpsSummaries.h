#pragma once

#include "server/DatabaseLocation.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace wagtide::server {

class OpsDatabase;

// Figures of one UTC day.
struct OpsDay {
    std::int64_t day = 0;
    std::int64_t seen = 0;   // devices with a statistics upload that day
    std::int64_t fresh = 0;  // of them seen for the first time
    // Of that day's new devices, those seen again 1, 3 and 7 days later.
    std::int64_t back1 = 0, back3 = 0, back7 = 0;
    std::int64_t purchases = 0;  // in-app purchases recorded that day
    std::int64_t ads = 0;        // advertisements watched, by the day of the upload telling it
    std::int64_t uploads = 0;
    std::int64_t feedback = 0;
};

struct OpsFeedback {
    std::int64_t id = 0;
    std::int64_t receivedAtMs = 0;
    std::string device;
    std::string message;
};

// Devices per bucket of a metric's key: ("level", 0) -> level -> devices, ("coins", level) ->
// value bucket -> devices, ("step", step) -> 0 -> devices that did it, and so on.
using OpsHistogram =
    std::map<std::pair<std::string, std::int64_t>, std::map<std::int64_t, std::int64_t>>;

struct OpsFigures {
    std::vector<OpsDay> days;
    OpsHistogram histogram;
    std::vector<OpsFeedback> feedback;
    std::int64_t devices = 0;
    std::int64_t summarized = 0;  // uploads read into the summaries
};

struct OpsQuery {
    std::int64_t sinceMs = 0;
    std::string search;  // feedback containing this text, any case
    std::size_t feedbackLimit = 100;
};

// The dashboard's summaries, kept in the uploads database beside the uploads (tables ops_*):
// per day, per metric bucket and per device. A thread follows the uploads table by id and reads
// each new upload into them once, in the same transaction that moves its mark on, so they
// survive restarts; when a table is missing they are rebuilt from all stored uploads. Of
// servers sharing a PostgreSQL database one summarizes at a time.
class OpsSummaries {
  public:
    explicit OpsSummaries(DatabaseLocation location);
    ~OpsSummaries();
    OpsSummaries(const OpsSummaries&) = delete;
    OpsSummaries& operator=(const OpsSummaries&) = delete;

    // Lays out (or rebuilds) the tables and starts following; false with the reason.
    bool Start(std::string& error);
    void Stop();
    // Reads every upload stored so far into the summaries now (false when that failed).
    bool CatchUp();
    // The figures, from the summaries alone; nothing when the database cannot be read.
    std::optional<OpsFigures> Read(const OpsQuery& query);

    // Uploads read per transaction.
    static constexpr int kBatch = 2000;

  private:
    struct Gap {
        std::int64_t id;
        std::int64_t noticedMs;
    };
    void Loop();
    // Runs the write transaction at normal priority: on the committer thread when called from
    // the idle-priority loop, else on the caller's thread.
    bool OnCommitter(const std::function<bool()>& write);
    void Committer();
    // One batch; the number of uploads read, -1 on failure.
    int SummarizeBatch();
    bool LayOut(std::string& error);
    bool LoadMark();

    DatabaseLocation location_;
    std::unique_ptr<OpsDatabase> writer_;
    std::unique_ptr<OpsDatabase> reader_;
    std::mutex writerMutex_;
    std::mutex readerMutex_;
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
    std::atomic<std::thread::id> loopThread_{};
    std::mutex commitMutex_;
    std::condition_variable commitWake_;
    const std::function<bool()>* commitJob_ = nullptr;
    bool commitDone_ = false;
    bool commitResult_ = false;
    bool commitStop_ = false;
    std::thread committer_;
    // Every upload up to the mark is read, and so is every one above it not in gaps_ (ids
    // not seen yet: a transaction still under way, or one that failed).
    std::int64_t mark_ = 0;
    std::vector<Gap> gaps_;
    bool loaded_ = false;
};

}  // namespace wagtide::server
