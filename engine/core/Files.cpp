#include "engine/core/Files.h"

#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

Files::Files(fs::path persistentDataPath, fs::path resourcePath)
    : persistent_(std::move(persistentDataPath)), resources_(std::move(resourcePath)) {}

fs::path Files::DefaultPersistentDataPath() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "wagtide";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "wagtide";
    return fs::current_path() / "wagtide-data";
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    // Straight into one string of the file's size: no stream, no copy.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // One byte more than its size, so the read that finds the end needs no more room.
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        // A file that grew since it was measured is read to its end all the same.
        if (length == text.size()) text.resize(text.size() + 4096);
        const ssize_t got = ::read(fd, text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    ::close(fd);
    text.resize(length);
    return text;
}

bool Files::EnsureDirectory(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Error("cannot create folder " + dir.string() + ": " + ec.message());
        return false;
    }
    return true;
}

namespace {

std::function<void(const fs::path&)>& WrittenListener() {
    static std::function<void(const fs::path&)> listener;
    return listener;
}

bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        // write may take only part of the text: with 10 bytes left and 4 accepted, p moves on by 4
        // and 6 remain. A call interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A rename survives a power loss only once the folder itself is on disk. Errors are ignored
// because the new file is already in place.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A write cut short by a crash leaves its hidden temporary file behind; once a later write of the
// same file has succeeded, such leftovers are of no use. (One process writes the folder.)
void RemoveLeftoverTemporaries(const fs::path& dir, const std::string& fileName) {
    const std::string prefix = "." + fileName + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The 6 are the characters mkstemp puts in place of XXXXXX. The exact length keeps longer
        // names with the same prefix from being deleted.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// Opens (creating) a file; a missing folder is made and the open tried once more, so that a
// write into a folder that is there (nearly always) costs no look at the folder first.
int OpenCreating(const fs::path& path, int flags, mode_t mode) {
    int fd = ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, mode);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        const int openErrno = errno;
        const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        if (!Files::EnsureDirectory(dir)) {
            errno = openErrno;
            return -1;
        }
        fd = ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, mode);
    }
    return fd;
}

// A new temporary file beside the target, ".<name>.tmp-" and six random letters, readable by
// all as the target is; its path goes into `name`.
int CreateTemporary(const fs::path& target, std::string& name) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        static_cast<std::uint64_t>(::getpid())};
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = (dir / ("." + target.filename().string() + ".tmp-")).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = OpenCreating(name, O_WRONLY | O_EXCL, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// For folders that are thrown away: the text straight into the file, nothing flushed, no
// temporary file and no backup. Written over the old bytes and cut to length afterwards, not
// truncated first: ext4 starts writing a file emptied by truncation back to disk when it is
// closed, which cost more than the rest of the write.
bool WriteInPlace(const fs::path& path, std::string_view text) {
    int fd = OpenCreating(path, O_WRONLY, 0644);
    bool ok =
        fd >= 0 && WriteAll(fd, text) && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0;
    int savedErrno = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) Log::Error("cannot write " + path.string() + ": " + std::strerror(savedErrno));
    return ok;
}

std::atomic<bool> syncing{true};

}  // namespace

void Files::SetSyncing(bool sync) {
    syncing.store(sync, std::memory_order_relaxed);
}

bool Files::Syncing() {
    return syncing.load(std::memory_order_relaxed);
}

bool Files::WriteTextAtomically(const fs::path& path, std::string_view text,
                                const std::optional<fs::path>& backupPath) {
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!Syncing()) {
        if (!WriteInPlace(path, text)) return false;
        if (WrittenListener()) WrittenListener()(path);
        return true;
    }

    std::string tmpl;
    int fd = CreateTemporary(path, tmpl);
    if (fd < 0) {
        Log::Error("cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        Log::Error("cannot write " + path.string() + ": " + std::strerror(savedErrno) +
                   "; the previous file is kept");
        return false;
    }
    if (backupPath) {
        // Keep the previous good copy: link it to a temporary name, then rename over the backup,
        // so a crash at any point leaves a complete backup or the old one. No previous file
        // (the link finds nothing) means no backup to keep.
        std::string bak = backupPath->string() + ".tmp";
        int linked = ::link(path.c_str(), bak.c_str());
        if (linked != 0 && errno == EEXIST) {
            ::unlink(bak.c_str());
            linked = ::link(path.c_str(), bak.c_str());
        }
        if (linked == 0) {
            if (::rename(bak.c_str(), backupPath->c_str()) != 0) ::unlink(bak.c_str());
        } else if (errno != ENOENT) {
            // A file system without hard links: a copy instead.
            std::error_code ec;
            if (fs::exists(path, ec))
                fs::copy_file(path, *backupPath, fs::copy_options::overwrite_existing, ec);
        }
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        Log::Error("cannot write " + path.string() + ": " + std::strerror(err) +
                   "; the previous file is kept");
        return false;
    }
    SyncDirectory(dir);
    // Leftovers come only from a crash before this run: one sweep per file and run is enough.
    static std::mutex sweptMutex;
    static std::set<std::string> swept;
    bool first = false;
    {
        std::lock_guard lock(sweptMutex);
        first = swept.insert(path.string()).second;
    }
    if (first) RemoveLeftoverTemporaries(dir, path.filename().string());
    if (WrittenListener()) WrittenListener()(path);
    return true;
}

void Files::SetWrittenListener(std::function<void(const fs::path&)> listener) {
    WrittenListener() = std::move(listener);
}

}  // namespace engine
