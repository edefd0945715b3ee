#pragma once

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

// Decides whether a content text may be served: empty when fine, otherwise the problem.
using ContentValidator =
    std::function<std::string(const std::string& fileName, const std::string& text)>;

// One good version of a content file, ready to send.
struct ContentVersion {
    std::string body;
    std::string gzipBody;
    std::string etag;      // quoted, for the plain body
    std::string gzipEtag;  // quoted, for the gzip body
    std::time_t lastModified = 0;
};

// The seven content files of a folder ("list_map.json", or "list_map" without extension).
// Every request looks at the file on disk; a changed file is checked and, when it passes,
// served from then on. A file that fails the check is not served: the last good version stays
// in service (and the failure is logged once per change), or, when there never was one, the
// file is unavailable.
class ContentLibrary {
  public:
    ContentLibrary(std::filesystem::path folder, ContentValidator validator);

    static const std::vector<std::string>& FileNames();
    static bool IsContentFile(std::string_view name);

    // Current good version of a content file; null when it has none or the name is unknown.
    std::shared_ptr<const ContentVersion> Get(const std::string& name);

    // Reads every file once (at start); returns the names of those that cannot be served.
    std::vector<std::string> Refresh();

    const std::filesystem::path& Folder() const { return folder_; }

  private:
    struct Stamp {
        bool exists = false;
        std::filesystem::path path;
        long long mtimeNs = 0;
        long long size = 0;
        unsigned long long inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Slot {
        std::mutex mutex;
        Stamp seen;
        bool looked = false;
        std::shared_ptr<const ContentVersion> good;
    };

    Stamp Look(const std::string& name) const;
    void Reload(const std::string& name, Slot& slot, const Stamp& stamp);

    std::filesystem::path folder_;
    ContentValidator validator_;
    std::map<std::string, Slot> slots_;
};

// Accepts any text that is a JSON object.
ContentValidator JsonObjectValidator();

}  // namespace wagtide::server
