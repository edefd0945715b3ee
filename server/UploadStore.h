#pragma once

#include "server/Upload.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace wagtide::server {

// The uploads database, written by one thread. Request threads hand their upload over and wait
// until the transaction holding it is on disk (write-ahead log, full sync); uploads that arrive
// together share one transaction, so an acknowledgement always means stored.
class UploadStore {
  public:
    // Opens or creates the database; nothing (and the reason in error) when that fails.
    static std::unique_ptr<UploadStore> Open(const std::filesystem::path& path, std::string& error);
    ~UploadStore();
    UploadStore(const UploadStore&) = delete;
    UploadStore& operator=(const UploadStore&) = delete;

    // Stores the upload and returns its id once durable; nothing when it could not be stored.
    std::optional<std::int64_t> Add(Upload upload);

    // Stores what is queued, then stops taking uploads. Also done by the destructor.
    void Close();

  private:
    struct Pending {
        Upload upload;
        std::promise<std::optional<std::int64_t>> stored;
    };

    explicit UploadStore(sqlite3* db);
    void WriterLoop();
    void WriteBatch(std::deque<Pending*>& batch);

    sqlite3* db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending*> queue_;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace wagtide::server
