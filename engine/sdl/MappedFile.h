#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine {

// A file's bytes mapped read-only into memory: the system reads only the pages that are used
// and shares them with its file cache, so a large font costs what its used glyphs cost. Where a
// file cannot be mapped it is read whole, in one read.
class MappedFile {
  public:
    // Null when the file cannot be opened or is empty.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* Data() const { return data_; }
    std::size_t Size() const { return size_; }

  private:
    MappedFile() = default;
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace engine
