#include "server/ops/OpsSummaries.h"

#include "server/ThreadName.h"
#include "server/Upload.h"
#include "server/ops/OpsDatabase.h"
#include "server/ops/OpsFacts.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <unordered_map>

namespace wagtide::server {
namespace {

using nlohmann::json;

// Raised when the tables' meaning changes: the summaries are then rebuilt.
constexpr const char* kLayoutVersion = "1";
// New uploads are looked for once a second: under load each look then reads thousands at once,
// and the work per batch (device rows, counters, the mark) is spread over all of them.
constexpr auto kPollEvery = std::chrono::milliseconds(1000);
// An id skipped over is waited for this long (its transaction may still be under way).
constexpr std::int64_t kGapWaitMs = 60'000;
constexpr std::size_t kMostGaps = 10'000;
// Rows per multi-row statement.
constexpr std::size_t kRowsPerStatement = 200;

const std::vector<std::string>& Tables() {
    static const std::vector<std::string> tables{"ops_state", "ops_days", "ops_histogram",
                                                 "ops_devices", "ops_feedback"};
    return tables;
}

std::vector<std::string> LayoutStatements(bool postgres) {
    const std::string big = postgres ? "BIGINT" : "INTEGER";
    return {
        "CREATE TABLE IF NOT EXISTS ops_state (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS ops_days (day " + big + " PRIMARY KEY, seen " + big +
            " NOT NULL DEFAULT 0, fresh " + big + " NOT NULL DEFAULT 0, back1 " + big +
            " NOT NULL DEFAULT 0, back3 " + big + " NOT NULL DEFAULT 0, back7 " + big +
            " NOT NULL DEFAULT 0, purchases " + big + " NOT NULL DEFAULT 0, ads " + big +
            " NOT NULL DEFAULT 0, uploads " + big + " NOT NULL DEFAULT 0, feedback " + big +
            " NOT NULL DEFAULT 0)",
        "CREATE TABLE IF NOT EXISTS ops_histogram (metric TEXT NOT NULL, key " + big +
            " NOT NULL, bucket " + big + " NOT NULL, devices " + big +
            " NOT NULL, PRIMARY KEY (metric, key, bucket))",
        "CREATE TABLE IF NOT EXISTS ops_devices (device TEXT PRIMARY KEY, state TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS ops_feedback (id " + big + " PRIMARY KEY, received_at_ms " +
            big + " NOT NULL, device TEXT NOT NULL, message TEXT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS ops_feedback_by_arrival ON ops_feedback (received_at_ms)",
    };
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t ToInt(const std::string& text) {
    try {
        return text.empty() ? 0 : std::stoll(text);
    } catch (...) {
        return 0;
    }
}

// A device as the summaries remember it: what it last counted toward.
struct DeviceState {
    bool known = false;
    std::int64_t first = 0;
    std::vector<std::int64_t> days;  // ascending
    std::vector<std::string> members;
    std::vector<int> levelsTimed;  // levels whose play minutes are counted
    std::int64_t purchases = 0;
    std::int64_t shopReset = 0;
    std::int64_t ads = 0;

    static DeviceState FromText(const std::string& text) {
        DeviceState state;
        json j = json::parse(text, nullptr, false);
        if (!j.is_object()) return state;
        state.known = true;
        state.first = j.value("f", std::int64_t{0});
        state.days = j.value("d", std::vector<std::int64_t>{});
        state.members = j.value("m", std::vector<std::string>{});
        state.levelsTimed = j.value("t", std::vector<int>{});
        state.purchases = j.value("p", std::int64_t{0});
        state.shopReset = j.value("r", std::int64_t{0});
        state.ads = j.value("a", std::int64_t{0});
        return state;
    }
    std::string ToText() const {
        return json{{"f", first},     {"d", days},      {"m", members}, {"t", levelsTimed},
                    {"p", purchases}, {"r", shopReset}, {"a", ads}}
            .dump();
    }
};

std::string Member(const std::string& metric, std::int64_t key, std::int64_t bucket) {
    return metric + ":" + std::to_string(key) + ":" + std::to_string(bucket);
}

// The buckets a device's latest save counts toward.
std::vector<std::string> MembersOf(const UploadFacts& facts) {
    std::vector<std::string> members;
    members.push_back(Member("level", 0, facts.level));
    for (std::size_t i = 0; i < facts.tutorialSteps.size(); ++i)
        if (facts.tutorialSteps[i]) members.push_back(Member("step", static_cast<int>(i), 0));
    members.push_back(Member("steps", 0,
                             static_cast<std::int64_t>(std::count(
                                 facts.tutorialSteps.begin(), facts.tutorialSteps.end(), true))));
    for (int node : facts.nodesRestored) members.push_back(Member("node", node, 0));
    members.push_back(Member("nodes", 0, static_cast<std::int64_t>(facts.nodesRestored.size())));
    members.push_back(Member("areas", 0, facts.areasOpen));
    members.push_back(Member("hearts", 0, ValueBucket(facts.hearts)));
    members.push_back(Member("coins", facts.level, ValueBucket(static_cast<double>(facts.coins))));
    members.push_back(Member("gems", facts.level, ValueBucket(static_cast<double>(facts.gems))));
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    return members;
}

struct Deltas {
    std::map<std::int64_t, OpsDay> days;
    std::map<std::string, std::int64_t> histogram;  // member -> change in devices
    std::vector<OpsFeedback> feedback;
};

OpsDay& DayRow(Deltas& deltas, std::int64_t day) {
    OpsDay& row = deltas.days[day];
    row.day = day;
    return row;
}

void ApplyStatistics(const UploadFacts& facts, DeviceState& state, Deltas& deltas) {
    OpsDay& today = DayRow(deltas, facts.day);
    ++today.uploads;
    if (!state.known) {
        state.known = true;
        state.first = facts.day;
        state.days = {facts.day};
        ++today.seen;
        ++today.fresh;
    } else if (!std::binary_search(state.days.begin(), state.days.end(), facts.day)) {
        state.days.insert(std::upper_bound(state.days.begin(), state.days.end(), facts.day),
                          facts.day);
        ++today.seen;
        const std::int64_t later = facts.day - state.first;
        if (later == 1) ++DayRow(deltas, state.first).back1;
        if (later == 3) ++DayRow(deltas, state.first).back3;
        if (later == 7) ++DayRow(deltas, state.first).back7;
    }

    std::vector<std::string> members = MembersOf(facts);
    std::vector<std::string> gone, added;
    std::set_difference(state.members.begin(), state.members.end(), members.begin(), members.end(),
                        std::back_inserter(gone));
    std::set_difference(members.begin(), members.end(), state.members.begin(), state.members.end(),
                        std::back_inserter(added));
    for (const auto& member : gone) --deltas.histogram[member];
    for (const auto& member : added) ++deltas.histogram[member];
    state.members = std::move(members);

    // Play minutes to each level are counted once, from the first save at that level or past it.
    for (int level = 1; level <= std::min(facts.level, 60); ++level) {
        auto at = std::lower_bound(state.levelsTimed.begin(), state.levelsTimed.end(), level);
        if (at != state.levelsTimed.end() && *at == level) continue;
        state.levelsTimed.insert(at, level);
        ++deltas.histogram[Member("minutes", level, ValueBucket(facts.playMinutes))];
    }

    const auto purchases = static_cast<std::int64_t>(facts.purchaseTimes.size());
    for (std::int64_t i = state.purchases; i < purchases; ++i)
        ++DayRow(deltas, DayOf(facts.purchaseTimes[static_cast<std::size_t>(i)] * 1000)).purchases;
    state.purchases = purchases;

    if (facts.shopReset > state.shopReset) {
        today.ads += facts.adsToday;
        state.shopReset = facts.shopReset;
        state.ads = facts.adsToday;
    } else if (facts.shopReset == state.shopReset && facts.adsToday > state.ads) {
        today.ads += facts.adsToday - state.ads;
        state.ads = facts.adsToday;
    }
}

bool SplitMember(const std::string& member, std::string& metric, std::string& key,
                 std::string& bucket) {
    std::size_t a = member.find(':');
    std::size_t b = member.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos) return false;
    metric = member.substr(0, a);
    key = member.substr(a + 1, b - a - 1);
    bucket = member.substr(b + 1);
    return true;
}

// INSERT ... VALUES (...), (...) ON CONFLICT ..., in statements of at most kRowsPerStatement rows.
bool InsertRows(OpsDatabase& db, const std::string& head, int columns,
                const std::vector<std::string>& values, const std::string& tail) {
    const std::size_t perRow = static_cast<std::size_t>(columns);
    std::string row = "(";
    for (int c = 0; c < columns; ++c) row += c == 0 ? "?" : ",?";
    row += ")";
    for (std::size_t start = 0; start < values.size(); start += perRow * kRowsPerStatement) {
        std::size_t end = std::min(values.size(), start + perRow * kRowsPerStatement);
        std::string sql = head;
        for (std::size_t i = start; i < end; i += perRow) sql += (i == start ? "" : ",") + row;
        sql += tail;
        if (!db.Exec(sql, std::vector<std::string>(values.begin() + static_cast<long>(start),
                                                   values.begin() + static_cast<long>(end))))
            return false;
    }
    return true;
}

}  // namespace

OpsSummaries::OpsSummaries(DatabaseLocation location) : location_(std::move(location)) {}

OpsSummaries::~OpsSummaries() {
    Stop();
}

bool OpsSummaries::Start(std::string& error) {
    writer_ = OpsDatabase::Open(location_, error);
    if (!writer_) return false;
    reader_ = OpsDatabase::Open(location_, error);
    if (!reader_) return false;
    if (!LayOut(error)) return false;
    commitStop_ = false;
    committer_ = std::thread([this] {
        NameThisThread("ops-commit");
        Committer();
    });
    thread_ = std::thread([this] {
        NameThisThread("ops-summaries");
        Loop();
    });
    return true;
}

void OpsSummaries::Stop() {
    {
        std::lock_guard lock(wakeMutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    {
        std::lock_guard lock(commitMutex_);
        commitStop_ = true;
    }
    commitWake_.notify_all();
    if (committer_.joinable()) committer_.join();
    writer_.reset();
    reader_.reset();
}

bool OpsSummaries::LayOut(std::string& error) {
    std::lock_guard lock(writerMutex_);
    OpsDatabase& db = *writer_;
    // Servers starting together on one PostgreSQL database lay out one at a time.
    if (db.Postgres() && !db.Exec("SELECT pg_advisory_lock(7314004)")) {
        error = "dashboard summaries: " + db.Error();
        return false;
    }
    bool whole = true;
    for (const auto& table : Tables()) whole = whole && db.HasTable(table);
    if (whole) {
        auto version = db.Query("SELECT value FROM ops_state WHERE name = 'layout'");
        whole = version && !version->empty() && (*version)[0][0] == kLayoutVersion;
    }
    bool ok = true;
    if (!whole) {
        spdlog::info(
            "dashboard summaries missing or out of date: rebuilding them from the "
            "stored uploads");
        for (const auto& table : Tables()) ok = ok && db.Exec("DROP TABLE IF EXISTS " + table);
        for (const auto& statement : LayoutStatements(db.Postgres())) ok = ok && db.Exec(statement);
        ok = ok &&
             db.Exec("INSERT INTO ops_state (name, value) VALUES ('layout', ?)", {kLayoutVersion});
    }
    if (!ok) error = "dashboard summaries: cannot lay out the tables: " + db.Error();
    if (db.Postgres()) db.Exec("SELECT pg_advisory_unlock(7314004)");
    return ok;
}

bool OpsSummaries::LoadMark() {
    auto rows = writer_->Query("SELECT name, value FROM ops_state WHERE name IN ('mark', 'gaps')");
    if (!rows) return false;
    mark_ = 0;
    gaps_.clear();
    for (const auto& row : *rows) {
        if (row[0] == "mark") mark_ = ToInt(row[1]);
        if (row[0] == "gaps") {
            json gaps = json::parse(row[1], nullptr, false);
            if (gaps.is_array())
                for (const json& gap : gaps)
                    if (gap.is_array() && gap.size() == 2)
                        gaps_.push_back({gap[0].get<std::int64_t>(), gap[1].get<std::int64_t>()});
        }
    }
    loaded_ = true;
    return true;
}

bool OpsSummaries::OnCommitter(const std::function<bool()>& write) {
    if (std::this_thread::get_id() != loopThread_.load()) return write();
    std::unique_lock lock(commitMutex_);
    commitJob_ = &write;
    commitDone_ = false;
    commitWake_.notify_all();
    commitWake_.wait(lock, [this] { return commitDone_; });
    return commitResult_;
}

void OpsSummaries::Committer() {
    std::unique_lock lock(commitMutex_);
    for (;;) {
        commitWake_.wait(lock, [this] { return commitStop_ || commitJob_ != nullptr; });
        if (commitJob_ == nullptr) return;
        commitResult_ = (*commitJob_)();
        commitJob_ = nullptr;
        commitDone_ = true;
        commitWake_.notify_all();
    }
}

void OpsSummaries::Loop() {
    // Reading uploads into the summaries (parsing every save) waits for a core that has
    // nothing else to do: taking uploads always comes first, and the summaries catch up in the
    // gaps between bursts. Their short write transaction runs on a thread of normal priority,
    // so that the database's write lock is never held by a thread that may wait long for a core.
    loopThread_ = std::this_thread::get_id();
    sched_param idle{};
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle) != 0)
        spdlog::debug("dashboard summaries: cannot run at idle priority");
    for (;;) {
        {
            std::unique_lock lock(wakeMutex_);
            wake_.wait_for(lock, kPollEvery, [this] { return stopping_; });
            if (stopping_) return;
        }
        CatchUp();
    }
}

bool OpsSummaries::CatchUp() {
    for (;;) {
        int read = SummarizeBatch();
        if (read < 0) return false;
        if (read < kBatch) return true;
        std::lock_guard lock(wakeMutex_);
        if (stopping_) return true;
    }
}

int OpsSummaries::SummarizeBatch() {
    std::lock_guard lock(writerMutex_);
    OpsDatabase& db = *writer_;
    if (!db.HoldSummarizerRole()) return 0;  // another server summarizes
    // The mark is read again each time: the role may have moved between servers.
    if ((db.Postgres() || !loaded_) && !LoadMark()) return -1;

    const std::string columns = "SELECT id, received_at_ms, device_id, event FROM uploads ";
    auto rows = db.Query(columns + "WHERE id > ? ORDER BY id LIMIT " + std::to_string(kBatch),
                         {std::to_string(mark_)});
    if (!rows) {
        spdlog::error("dashboard summaries: cannot read uploads: {}", db.Error());
        return -1;
    }
    const std::int64_t now = NowMs();
    std::vector<OpsDatabase::Row> late;
    if (!gaps_.empty()) {
        std::string in;
        std::vector<std::string> ids;
        for (const Gap& gap : gaps_) {
            in += in.empty() ? "?" : ",?";
            ids.push_back(std::to_string(gap.id));
        }
        auto found = db.Query(columns + "WHERE id IN (" + in + ")", ids);
        if (!found) return -1;
        late = std::move(*found);
    }
    const bool anything = !rows->empty() || !late.empty();
    std::set<std::int64_t> lateIds;
    for (const auto& row : late) lateIds.insert(ToInt(row[0]));
    std::vector<Gap> gaps;
    for (const Gap& gap : gaps_)
        if (!lateIds.count(gap.id) && now - gap.noticedMs < kGapWaitMs) gaps.push_back(gap);
    std::int64_t mark = mark_;
    for (const auto& row : *rows) {
        const std::int64_t id = ToInt(row[0]);
        if (id - mark > 1 && id - mark < 1000)
            for (std::int64_t missing = mark + 1; missing < id && gaps.size() < kMostGaps;
                 ++missing)
                gaps.push_back({missing, now});
        mark = std::max(mark, id);
    }
    if (!anything && gaps.size() == gaps_.size()) return 0;

    std::vector<Upload> uploads;
    for (auto* list : {&late, &*rows})
        for (const auto& row : *list) {
            Upload upload;
            upload.id = ToInt(row[0]);
            upload.receivedAtMs = ToInt(row[1]);
            upload.deviceId = row[2];
            upload.event = row[3];
            uploads.push_back(std::move(upload));
        }
    std::vector<UploadFacts> facts;
    facts.reserve(uploads.size());
    std::set<std::string> devices;
    for (const Upload& upload : uploads) {
        facts.push_back(ReadUploadFacts(upload));
        if (facts.back().kind == UploadFacts::Kind::Statistics && !facts.back().device.empty())
            devices.insert(facts.back().device);
    }

    std::unordered_map<std::string, DeviceState> states;
    std::vector<std::string> names(devices.begin(), devices.end());
    for (std::size_t start = 0; start < names.size(); start += kRowsPerStatement) {
        std::size_t end = std::min(names.size(), start + kRowsPerStatement);
        std::string in;
        for (std::size_t i = start; i < end; ++i) in += i == start ? "?" : ",?";
        auto found = db.Query("SELECT device, state FROM ops_devices WHERE device IN (" + in + ")",
                              std::vector<std::string>(names.begin() + static_cast<long>(start),
                                                       names.begin() + static_cast<long>(end)));
        if (!found) return -1;
        for (const auto& row : *found) states[row[0]] = DeviceState::FromText(row[1]);
    }

    Deltas deltas;
    for (std::size_t i = 0; i < uploads.size(); ++i) {
        const UploadFacts& f = facts[i];
        if (f.kind == UploadFacts::Kind::Feedback) {
            ++DayRow(deltas, f.day).feedback;
            deltas.feedback.push_back(
                {uploads[i].id, uploads[i].receivedAtMs, f.device, f.message});
        } else if (f.kind == UploadFacts::Kind::Statistics && !f.device.empty()) {
            ApplyStatistics(f, states[f.device], deltas);
        } else {
            ++DayRow(deltas, f.day).uploads;
        }
    }

    std::vector<std::string> deviceValues, dayValues, histogramValues, feedbackValues;
    for (const auto& [device, state] : states) {
        deviceValues.push_back(device);
        deviceValues.push_back(state.ToText());
    }
    for (const auto& [day, row] : deltas.days)
        for (std::int64_t value : {row.day, row.seen, row.fresh, row.back1, row.back3, row.back7,
                                   row.purchases, row.ads, row.uploads, row.feedback})
            dayValues.push_back(std::to_string(value));
    for (const auto& [member, change] : deltas.histogram) {
        std::string metric, key, bucket;
        if (change == 0 || !SplitMember(member, metric, key, bucket)) continue;
        for (std::string* value : {&metric, &key, &bucket}) histogramValues.push_back(*value);
        histogramValues.push_back(std::to_string(change));
    }
    for (const OpsFeedback& f : deltas.feedback)
        for (std::string value :
             {std::to_string(f.id), std::to_string(f.receivedAtMs), f.device, f.message})
            feedbackValues.push_back(std::move(value));
    json gapText = json::array();
    for (const Gap& gap : gaps) gapText.push_back({gap.id, gap.noticedMs});

    const auto write = [&] {
        bool done =
            db.Exec("BEGIN") &&
            InsertRows(db, "INSERT INTO ops_devices (device, state) VALUES ", 2, deviceValues,
                       " ON CONFLICT (device) DO UPDATE SET state = excluded.state") &&
            InsertRows(db,
                       "INSERT INTO ops_days (day, seen, fresh, back1, back3, back7, purchases,"
                       " ads, uploads, feedback) VALUES ",
                       10, dayValues,
                       " ON CONFLICT (day) DO UPDATE SET seen = ops_days.seen + excluded.seen,"
                       " fresh = ops_days.fresh + excluded.fresh,"
                       " back1 = ops_days.back1 + excluded.back1,"
                       " back3 = ops_days.back3 + excluded.back3,"
                       " back7 = ops_days.back7 + excluded.back7,"
                       " purchases = ops_days.purchases + excluded.purchases,"
                       " ads = ops_days.ads + excluded.ads,"
                       " uploads = ops_days.uploads + excluded.uploads,"
                       " feedback = ops_days.feedback + excluded.feedback") &&
            InsertRows(db, "INSERT INTO ops_histogram (metric, key, bucket, devices) VALUES ", 4,
                       histogramValues,
                       " ON CONFLICT (metric, key, bucket) DO UPDATE SET"
                       " devices = ops_histogram.devices + excluded.devices") &&
            InsertRows(db, "INSERT INTO ops_feedback (id, received_at_ms, device, message) VALUES ",
                       4, feedbackValues, " ON CONFLICT (id) DO NOTHING") &&
            db.Exec(
                "INSERT INTO ops_state (name, value) VALUES ('mark', ?), ('gaps', ?)"
                " ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                {std::to_string(mark), gapText.dump()}) &&
            db.Exec(
                "INSERT INTO ops_state (name, value) VALUES ('summarized', ?)"
                " ON CONFLICT (name) DO UPDATE SET value = " +
                    std::string(db.Postgres() ? "(ops_state.value::bigint + "
                                                "excluded.value::bigint)::text"
                                              : "ops_state.value + excluded.value"),
                {std::to_string(uploads.size())}) &&
            db.Exec("COMMIT");
        if (!done) {
            spdlog::error("dashboard summaries: cannot store {} uploads' figures: {}",
                          uploads.size(), db.Error());
            db.Exec("ROLLBACK");
        }
        return done;
    };
    // The write lock is held only at normal priority (see Loop).
    bool ok = OnCommitter(write);
    if (!ok) {
        loaded_ = false;  // read the mark again
        return -1;
    }
    mark_ = mark;
    gaps_ = std::move(gaps);
    return static_cast<int>(rows->size());
}

std::optional<OpsFigures> OpsSummaries::Read(const OpsQuery& query) {
    std::lock_guard lock(readerMutex_);
    OpsDatabase& db = *reader_;
    OpsFigures figures;
    const std::string sinceDay = std::to_string(DayOf(query.sinceMs));
    auto days = db.Query(
        "SELECT day, seen, fresh, back1, back3, back7, purchases, ads, uploads, feedback"
        " FROM ops_days WHERE day >= ? ORDER BY day",
        {sinceDay});
    auto histogram = db.Query(
        "SELECT metric, key, bucket, devices FROM ops_histogram"
        " WHERE devices <> 0");
    std::string pattern;
    for (char c : query.search) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    auto feedback = db.Query(
        "SELECT id, received_at_ms, device, message FROM ops_feedback WHERE received_at_ms >= ?"
        " AND lower(message) LIKE lower(?) ESCAPE '\\' ORDER BY id DESC LIMIT " +
            std::to_string(query.feedbackLimit),
        {std::to_string(query.sinceMs), "%" + pattern + "%"});
    auto summarized = db.Query("SELECT value FROM ops_state WHERE name = 'summarized'");
    if (!days || !histogram || !feedback || !summarized) {
        spdlog::error("dashboard summaries: cannot read them: {}", db.Error());
        return std::nullopt;
    }
    for (const auto& row : *days) {
        OpsDay day;
        std::int64_t* fields[] = {&day.day,     &day.seen,    &day.fresh,     &day.back1,
                                  &day.back3,   &day.back7,   &day.purchases, &day.ads,
                                  &day.uploads, &day.feedback};
        for (std::size_t i = 0; i < 10; ++i) *fields[i] = ToInt(row[i]);
        figures.days.push_back(day);
    }
    for (const auto& row : *histogram)
        figures.histogram[{row[0], ToInt(row[1])}][ToInt(row[2])] += ToInt(row[3]);
    for (const auto& [bucket, count] : figures.histogram[{"level", 0}]) figures.devices += count;
    for (const auto& row : *feedback)
        figures.feedback.push_back({ToInt(row[0]), ToInt(row[1]), row[2], row[3]});
    figures.summarized = summarized->empty() ? 0 : ToInt((*summarized)[0][0]);
    return figures;
}

}  // namespace wagtide::server
