/*
 * Gives read-only access to a whole file, by mapping it or, failing that, by reading it into a
 * heap buffer; mapped_ records which, so the destructor can release it correctly.
 */
#include "engine/sdl/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    // Directories and devices are refused, and so are empty files, since a mapping of length zero
    // fails.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    std::shared_ptr<MappedFile> file(new MappedFile());
    file->size_ = static_cast<std::size_t>(info.st_size);
    void* map = ::mmap(nullptr, file->size_, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map != MAP_FAILED) {
        // The mapping stays valid after the descriptor is closed.
        file->data_ = static_cast<const unsigned char*>(map);
        file->mapped_ = true;
        ::close(fd);
        return file;
    }
    auto* bytes = new unsigned char[file->size_];
    std::size_t done = 0;
    while (done < file->size_) {
        const ssize_t n = ::read(fd, bytes + done, file->size_ - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    file->data_ = bytes;
    // A read that ended early counts as failure, so callers never get partial contents.
    if (done != file->size_) return nullptr;  // the destructor frees the bytes
    return file;
}

MappedFile::~MappedFile() {
    if (mapped_) {
        ::munmap(const_cast<unsigned char*>(data_), size_);
    } else {
        delete[] data_;
    }
}

}  // namespace engine
