#include "server/ContentLibrary.h"

#include "server/Compression.h"

#include <spdlog/spdlog.h>

#include "engine/core/JsonShape.h"
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace wagtide::server {
namespace {

std::shared_ptr<const ContentVersion> MakeVersion(std::string body, long long mtimeNs) {
    auto version = std::make_shared<ContentVersion>();
    version->gzipBody = GzipCompress(body);
    std::string tag = ShortSha256Hex(body);
    version->etag = "\"" + tag + "\"";
    version->gzipEtag = "\"" + tag + "-gzip\"";
    version->lastModified = static_cast<std::time_t>(mtimeNs / 1'000'000'000LL);
    version->body = std::move(body);
    return version;
}

}  // namespace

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
      snapshot_(std::make_shared<Snapshot>()) {}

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

std::shared_ptr<const ContentLibrary::Snapshot> ContentLibrary::Current() const {
    std::lock_guard lock(snapshotMutex_);
    return snapshot_;
}

std::shared_ptr<const ContentVersion> ContentLibrary::Get(const std::string& name) {
    if (!IsContentFile(name)) return nullptr;
    Stamps stamps = LookAll();
    auto snapshot = Current();
    if (snapshot->stamps != stamps) snapshot = Reload(stamps);
    auto it = snapshot->files.find(name);
    return it == snapshot->files.end() ? nullptr : it->second;
}

bool ContentLibrary::Refresh() {
    auto snapshot = Current();
    Stamps stamps = LookAll();
    if (snapshot->stamps != stamps) snapshot = Reload(stamps);
    return !snapshot->files.empty();
}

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
        if (!in) {
            problems.push_back(name + ": cannot read " + stamps[i].path.string());
            continue;
        }
        texts[name] = text.str();
    }
    if (problems.empty() && validator_) problems = validator_(texts);

    auto next = std::make_shared<Snapshot>();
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
    return next;
}

ContentValidator JsonObjectValidator() {
    return [](const std::map<std::string, std::string>& texts) {
        std::vector<std::string> problems;
        for (const auto& [name, text] : texts) {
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
