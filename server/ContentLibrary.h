#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace wagtide::server {

// Decides whether a whole content set (file name → text, all seven files) may be served; returns
// the problems, none when it is fine.
using ContentValidator =
    std::function<std::vector<std::string>(const std::map<std::string, std::string>& texts)>;

// One version of a content file, ready to send: both bodies and their header lines are made
// once, when the version is read.
struct ContentVersion {
    ContentVersion() = default;
    ~ContentVersion();
    ContentVersion(const ContentVersion&) = delete;
    ContentVersion& operator=(const ContentVersion&) = delete;

    std::string body;
    // The plain body again in an in-memory file (memfd), for sendfile; -1 when small or none.
    int bodyFile = -1;
    std::string gzipBody;
    std::string etag;      // quoted, for the plain body
    std::string gzipEtag;  // quoted, for the gzip body
    std::time_t lastModified = 0;
    std::string lastModifiedText;  // HTTP date
    std::string plainHeaders;      // header lines of a 200 with the plain body
    std::string gzipHeaders;       // header lines of a 200 with the gzip body
};

// The seven content files of a folder ("list_map.json", or "list_map" without extension),
// served as one checked set from memory. The folder is watched (inotify, and a look at the files
// every two seconds for changes a notice can miss, such as a replaced folder); when any file
// changed, the folder is read again and checked as a whole: a sound set is served from then on,
// all its files at once; a set that fails the check is not served (the problems are logged once
// per change) and the last sound set stays in service. Until a sound set was seen, nothing is
// served.
class ContentLibrary {
  public:
    ContentLibrary(std::filesystem::path folder, ContentValidator validator);

    static const std::vector<std::string>& FileNames();
    static bool IsContentFile(std::string_view name);

    // Current version of a content file; null when none is served or the name is unknown.
    // Cheap: no file is looked at, and each thread holds its own reference to the set.
    std::shared_ptr<const ContentVersion> Get(std::string_view name);

    // Looks at the folder now; true when a sound set is in service.
    bool Refresh();

    // Starts watching the folder; the descriptor becomes readable when something in it changed
    // and OnChangeNotice must then be called. -1 when the folder cannot be watched (the look
    // every two seconds still applies).
    int StartWatching();
    void OnChangeNotice();

    const std::filesystem::path& Folder() const { return folder_; }

  private:
    struct Stamp {
        std::filesystem::path path;  // empty when the file is missing
        long long mtimeNs = 0;
        long long size = 0;
        unsigned long long inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    using Stamps = std::vector<Stamp>;
    struct Snapshot {
        Stamps stamps;
        std::map<std::string, std::shared_ptr<const ContentVersion>> files;
    };

    Stamps LookAll() const;
    void LookNowAndThen();
    std::shared_ptr<const Snapshot> Current() const;
    std::shared_ptr<const Snapshot> Reload(const Stamps& stamps);

    std::filesystem::path folder_;
    ContentValidator validator_;
    mutable std::mutex snapshotMutex_;
    std::shared_ptr<const Snapshot> snapshot_;
    std::mutex reloadMutex_;
    std::mutex noticeMutex_;
    std::atomic<bool> reloading_{false};
    std::atomic<std::uint64_t> generation_{1};
    std::atomic<std::int64_t> nextLookMs_{0};
    int watchFd_ = -1;
    const std::uint64_t instance_;

  public:
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;
};

// Accepts any set whose texts are all JSON objects.
ContentValidator JsonObjectValidator();

}  // namespace wagtide::server
