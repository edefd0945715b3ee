#include "server/ContentLibrary.h"

#include "server/Compression.h"

#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace wagtide::server {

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
    : folder_(std::move(folder)), validator_(std::move(validator)) {
    for (const auto& name : FileNames()) slots_[name];
}

ContentLibrary::Stamp ContentLibrary::Look(const std::string& name) const {
    Stamp stamp;
    for (const auto& candidate : {folder_ / (name + ".json"), folder_ / name}) {
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            stamp.exists = true;
            stamp.path = candidate;
            stamp.mtimeNs = static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL +
                            info.st_mtim.tv_nsec;
            stamp.size = static_cast<long long>(info.st_size);
            stamp.inode = info.st_ino;
            return stamp;
        }
    }
    return stamp;
}

std::shared_ptr<const ContentVersion> ContentLibrary::Get(const std::string& name) {
    auto it = slots_.find(name);
    if (it == slots_.end()) return nullptr;
    Slot& slot = it->second;
    Stamp stamp = Look(name);
    std::lock_guard lock(slot.mutex);
    if (!slot.looked || !(stamp == slot.seen)) Reload(name, slot, stamp);
    return slot.good;
}

std::vector<std::string> ContentLibrary::Refresh() {
    std::vector<std::string> unavailable;
    for (const auto& name : FileNames())
        if (Get(name) == nullptr) unavailable.push_back(name);
    return unavailable;
}

void ContentLibrary::Reload(const std::string& name, Slot& slot, const Stamp& stamp) {
    slot.looked = true;
    slot.seen = stamp;
    const char* keeping = slot.good ? "; still serving the previous version" : "";
    if (!stamp.exists) {
        spdlog::error("content {}: no file in {}{}", name, folder_.string(), keeping);
        return;
    }
    std::ifstream in(stamp.path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        spdlog::error("content {}: cannot read {}{}", name, stamp.path.string(), keeping);
        return;
    }
    std::string body = text.str();
    std::string problem = validator_ ? validator_(name, body) : std::string();
    if (!problem.empty()) {
        spdlog::error("content {}: {} fails the content check: {}{}", name, stamp.path.string(),
                      problem, keeping);
        return;
    }
    auto version = std::make_shared<ContentVersion>();
    version->gzipBody = GzipCompress(body);
    std::string tag = ShortSha256Hex(body);
    version->etag = "\"" + tag + "\"";
    version->gzipEtag = "\"" + tag + "-gzip\"";
    version->lastModified = static_cast<std::time_t>(stamp.mtimeNs / 1'000'000'000LL);
    version->body = std::move(body);
    spdlog::info("content {}: serving {} ({} bytes, etag {})", name, stamp.path.string(),
                 version->body.size(), version->etag);
    slot.good = std::move(version);
}

ContentValidator JsonObjectValidator() {
    return [](const std::string&, const std::string& text) -> std::string {
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) return "not JSON";
        if (!json.is_object()) return "not a JSON object";
        return {};
    };
}

}  // namespace wagtide::server
