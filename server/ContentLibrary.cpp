#include "server/ContentLibrary.h"

#include "server/Compression.h"

#include "server/TimeText.h"

#include <spdlog/spdlog.h>
#include <sys/inotify.h>
#include <sys/mman.h>

#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "engine/core/JsonShape.h"

#include <array>
#include <chrono>
#include <fstream>
#include <sstream>

namespace wagtide::server {
namespace {

constexpr std::size_t kFileBodyBytes = 16 * 1024;

std::shared_ptr<const ContentVersion> MakeVersion(std::string body, long long mtimeNs) {
    auto version = std::make_shared<ContentVersion>();
    version->gzipBody = GzipCompress(body);
    std::string tag = ShortSha256Hex(body);
    version->etag = "\"" + tag + "\"";
    version->gzipEtag = "\"" + tag + "-gzip\"";
    version->lastModified = static_cast<std::time_t>(mtimeNs / 1'000'000'000LL);
    version->lastModifiedText = FormatHttpDate(version->lastModified);
    const std::string common =
        "Content-Type: application/json; charset=utf-8\r\n"
        "Last-Modified: " +
        version->lastModifiedText + "\r\nCache-Control: no-cache\r\nVary: Accept-Encoding\r\n";
    version->plainHeaders = common + "ETag: " + version->etag + "\r\n";
    version->gzipHeaders = common + "ETag: " + version->gzipEtag + "\r\nContent-Encoding: gzip\r\n";
    version->body = std::move(body);
    // Large bodies also go into an in-memory file, which plain connections send with sendfile.
    if (version->body.size() >= kFileBodyBytes) {
        int file = ::memfd_create("wagtide-content", MFD_CLOEXEC);
        if (file >= 0 && ::write(file, version->body.data(), version->body.size()) ==
                             static_cast<ssize_t>(version->body.size())) {
            version->bodyFile = file;
        } else if (file >= 0) {
            ::close(file);
        }
    }
    return version;
}

constexpr std::int64_t kLookEveryMs = 2000;

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ids start at 1, so an unused thread slot, whose instance is 0, matches no library.
std::atomic<std::uint64_t> nextInstance{1};

// Each thread's own references to the files of the set in service, so that serving a file
// touches no count shared with other threads.
struct ThreadFiles {
    std::uint64_t instance = 0;
    std::uint64_t generation = 0;
    std::vector<std::shared_ptr<const ContentVersion>> files;
};
// A library uses slot instance_ % 4. Libraries 1 and 5 share slot 1 and displace each other there,
// which costs a refill but does not mix their files.
thread_local std::array<ThreadFiles, 4> threadFiles;

}  // namespace

ContentVersion::~ContentVersion() {
    if (bodyFile >= 0) ::close(bodyFile);
}

const std::vector<std::string>& ContentLibrary::FileNames() {
    static const std::vector<std::string> names = {
        "list_last_updates", "list_merge_settings", "list_merge_items", "list_merge_tree",
        "list_puppies",      "list_store",          "list_map"};
    return names;
}

bool ContentLibrary::IsContentFile(std::string_view name) {
    for (const auto& known : FileNames())
        if (known == name) return true;
    return false;
}

ContentLibrary::ContentLibrary(std::filesystem::path folder, ContentValidator validator)
    : folder_(std::move(folder)),
      validator_(std::move(validator)),
      snapshot_(std::make_shared<Snapshot>()),
      instance_(nextInstance++) {}

ContentLibrary::~ContentLibrary() {
    if (watchFd_ >= 0) ::close(watchFd_);
}

int ContentLibrary::StartWatching() {
    if (watchFd_ >= 0) return watchFd_;
    // Non-blocking reads are what end the loop in OnChangeNotice once the queue is empty.
    watchFd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watchFd_ < 0) return -1;
    // Writes in progress raise nothing; a file counts once it is closed, moved in or gone.
    const std::uint32_t events = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE |
                                 IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
    if (::inotify_add_watch(watchFd_, folder_.c_str(), events) < 0) {
        spdlog::warn("cannot watch {} for changes; looking at it every {} s instead",
                     folder_.string(), kLookEveryMs / 1000);
        ::close(watchFd_);
        watchFd_ = -1;
    }
    return watchFd_;
}

void ContentLibrary::OnChangeNotice() {
    std::lock_guard lock(noticeMutex_);
    // Raised before the notices are taken, so that a request that comes after them waits for
    // the reading they cause (see Get).
    reloading_ = true;
    alignas(inotify_event) char buffer[4096];
    // What the notices say is dropped, since Refresh finds out by itself what changed. They must
    // still be drained, or the descriptor would stay readable.
    while (watchFd_ >= 0 && ::read(watchFd_, buffer, sizeof buffer) > 0) {
    }
    Refresh();
    reloading_ = false;
}

// Lets one caller per interval do the look, on its own thread. With the next look due at 12,000, a
// call at 11,500 returns; of two calls at 12,000 one moves the mark to 14,000 and refreshes, while
// the other fails the exchange and serves what is there.
void ContentLibrary::LookNowAndThen() {
    std::int64_t now = SteadyMs();
    std::int64_t next = nextLookMs_.load(std::memory_order_relaxed);
    if (now < next) return;
    if (!nextLookMs_.compare_exchange_strong(next, now + kLookEveryMs)) return;
    Refresh();
}

// Gives one stamp per name, in FileNames order; a missing file keeps its place with an empty path.
// A regular file with ".json" wins over one without.
ContentLibrary::Stamps ContentLibrary::LookAll() const {
    Stamps stamps;
    stamps.reserve(FileNames().size());
    for (const auto& name : FileNames()) {
        Stamp stamp;
        for (const auto& candidate : {folder_ / (name + ".json"), folder_ / name}) {
            struct stat info {};
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
                stamp.path = candidate;
                stamp.mtimeNs = static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL +
                                info.st_mtim.tv_nsec;
                stamp.size = static_cast<long long>(info.st_size);
                stamp.inode = info.st_ino;
                break;
            }
        }
        stamps.push_back(std::move(stamp));
    }
    return stamps;
}

// The lock covers just the pointer copy. A snapshot is not modified once published, so callers
// read it unlocked.
std::shared_ptr<const ContentLibrary::Snapshot> ContentLibrary::Current() const {
    std::lock_guard lock(snapshotMutex_);
    return snapshot_;
}

std::shared_ptr<const ContentVersion> ContentLibrary::Get(std::string_view name) {
    std::size_t index = 0;
    const auto& names = FileNames();
    while (index < names.size() && names[index] != name) ++index;
    if (index == names.size()) return nullptr;
    LookNowAndThen();
    // The lock is dropped again at the end of this statement; taking it merely waits until
    // OnChangeNotice is done.
    if (reloading_.load(std::memory_order_acquire)) std::lock_guard wait(noticeMutex_);

    ThreadFiles* mine = nullptr;
    for (auto& entry : threadFiles)
        if (entry.instance == instance_) mine = &entry;
    if (mine == nullptr) {
        mine = &threadFiles[instance_ % threadFiles.size()];
        *mine = ThreadFiles{};
        mine->instance = instance_;
    }
    // Read before the snapshot: if a reload lands in between, newer files are noted under the
    // older number and the next call refills. The other way round, old files could be noted under
    // the new number and stay.
    std::uint64_t generation = generation_.load(std::memory_order_acquire);
    if (mine->generation != generation) {
        auto snapshot = Current();
        mine->files.assign(names.size(), nullptr);
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto it = snapshot->files.find(names[i]);
            if (it == snapshot->files.end()) continue;
            // Same version, but counted by a reference of this thread's own.
            auto holder = std::make_shared<std::shared_ptr<const ContentVersion>>(it->second);
            // This pointer shares the holder's count but points at the version, so copying it
            // leaves the version's own count alone, while the holder keeps the version alive.
            mine->files[i] = std::shared_ptr<const ContentVersion>(holder, holder->get());
        }
        mine->generation = generation;
    }
    return mine->files[index];
}

// The first call reloads in any case, as the initial snapshot has no stamps. True can also mean
// that an older set stays in service after the newest one failed.
bool ContentLibrary::Refresh() {
    auto snapshot = Current();
    Stamps stamps = LookAll();
    if (snapshot->stamps != stamps) snapshot = Reload(stamps);
    return !snapshot->files.empty();
}

// The stamps were taken before the files are read, so a change made during the reading shows as a
// different stamp at the next look and is read then.
std::shared_ptr<const ContentLibrary::Snapshot> ContentLibrary::Reload(const Stamps& stamps) {
    std::lock_guard reload(reloadMutex_);
    auto current = Current();
    if (current->stamps == stamps) return current;  // another request reloaded meanwhile

    const char* keeping = current->files.empty() ? "; no content is served until it is mended"
                                                 : "; still serving the previous content";
    std::vector<std::string> problems;
    std::map<std::string, std::string> texts;
    for (std::size_t i = 0; i < FileNames().size(); ++i) {
        const std::string& name = FileNames()[i];
        if (stamps[i].path.empty()) {
            problems.push_back(name + ": no file in " + folder_.string());
            continue;
        }
        std::ifstream in(stamps[i].path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that cannot be opened fails here; an empty one does not and reaches the validator
        // as an empty text.
        if (!in) {
            problems.push_back(name + ": cannot read " + stamps[i].path.string());
            continue;
        }
        texts[name] = text.str();
    }
    // The validator sees only a complete set. Without a validator, a set that could be read
    // passes.
    if (problems.empty() && validator_) problems = validator_(texts);

    auto next = std::make_shared<Snapshot>();
    // Noted even for a set that fails, so that the same files are not read and logged again at
    // every look.
    next->stamps = stamps;
    if (!problems.empty()) {
        for (const auto& problem : problems) spdlog::error("content check: {}", problem);
        spdlog::error("content in {} fails the content check ({} problems){}", folder_.string(),
                      problems.size(), keeping);
        next->files = current->files;
    } else {
        for (std::size_t i = 0; i < FileNames().size(); ++i) {
            const std::string& name = FileNames()[i];
            auto old = current->files.find(name);
            // Equal text keeps its old version, so touching a file changes neither its tag nor its
            // Last-Modified.
            if (old != current->files.end() && old->second->body == texts[name]) {
                next->files[name] = old->second;
            } else {
                next->files[name] = MakeVersion(std::move(texts[name]), stamps[i].mtimeNs);
                spdlog::info("content {}: serving {} ({} bytes, etag {})", name,
                             stamps[i].path.string(), next->files[name]->body.size(),
                             next->files[name]->etag);
            }
        }
    }
    std::lock_guard lock(snapshotMutex_);
    snapshot_ = next;
    // Raised after snapshot_ is set, so a thread that sees the new number also gets the new files.
    generation_.fetch_add(1, std::memory_order_release);
    return next;
}

ContentValidator JsonObjectValidator() {
    return [](const std::map<std::string, std::string>& texts) {
        std::vector<std::string> problems;
        for (const auto& [name, text] : texts) {
            // A text that fails this first check is not parsed, so a file reports at most one
            // problem.
            if (auto problem = engine::CheckJsonShape(text)) {
                problems.push_back(name + ": " + *problem);
                continue;
            }
            auto json = nlohmann::json::parse(text, nullptr, false);
            if (json.is_discarded()) {
                problems.push_back(name + ": not JSON");
            } else if (!json.is_object()) {
                problems.push_back(name + ": not a JSON object");
            }
        }
        return problems;
    };
}

}  // namespace wagtide::server
