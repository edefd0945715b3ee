#include "engine/render/PictureManifest.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/JsonTape.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The -1 for other characters is what makes ParseColor reject the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsSvgName(const fs::path& file) {
    // The extension of the file's name, as path::extension() reads it, in any case.
    const std::string& text = file.native();
    const std::size_t slash = text.rfind('/');
    const std::string_view name =
        std::string_view(text).substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return false;
    const std::string_view extension = name.substr(dot);
    return extension.size() == 4 && std::tolower(static_cast<unsigned char>(extension[1])) == 's' &&
           std::tolower(static_cast<unsigned char>(extension[2])) == 'v' &&
           std::tolower(static_cast<unsigned char>(extension[3])) == 'g';
}

// The assets folder's file of that name, joined as a path joins it, without taking the folder
// apart again for every file.
class AssetFiles {
  public:
    explicit AssetFiles(const fs::path& folder) : folder_(folder) {
        if (!folder.empty())
            base_ = folder.native().back() == '/' ? folder.native() : folder.native() + '/';
    }
    fs::path operator()(std::string_view name) const {
        if (base_.empty() || name.empty() || name.front() == '/') return folder_ / name;
        std::string joined;
        joined.reserve(base_.size() + name.size());
        joined += base_;
        joined += name;
        return fs::path(std::move(joined));
    }

  private:
    const fs::path& folder_;
    std::string base_;
};

}  // namespace

std::optional<Color> PictureManifest::ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1 and is overwritten only by an eight-digit text. For "#F6C177" the pairs
    // are 246, 193 and 119, giving about 0.965, 0.757 and 0.467.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool PictureManifest::AddFromText(std::string_view json, const fs::path& assetsDir,
                                  std::string_view sourceName) {
    const std::string source(sourceName);
    const std::optional<JsonTape> doc = JsonTape::Read(json);
    const JsonTape::Value pictures = doc ? doc->Root().Find("pictures") : JsonTape::Value();
    if (!pictures.IsObject()) {
        Log::Error("picture manifest " + source +
                   " is skipped: it holds no \"pictures\" object of named pictures");
        return false;
    }
    const AssetFiles files(assetsDir);
    for (const auto& [pictureName, value] : pictures.MembersByName()) {
        const std::string name(pictureName);
        if (!value.IsObject()) {
            Log::Error("picture " + name + " in " + source + " is not an object, skipped");
            continue;
        }
        PictureEntry entry;
        if (const auto glyph = value.Find("glyph"); glyph.IsString()) entry.glyph = glyph.String();
        if (const auto png = value.Find("png"); png.IsString()) entry.png = files(png.String());
        if (const auto svg = value.Find("svg"); svg.IsString()) entry.svg = files(svg.String());
        // The file's name says how it is drawn: an SVG named as "png" is drawn as a vector too,
        // at the sizes it is shown, rather than decoded once at its own size.
        if (IsSvgName(entry.png) && entry.svg.empty()) std::swap(entry.png, entry.svg);
        // A file picture may keep a glyph beside it, drawn when the file cannot be read.
        const int files = int(!entry.png.empty()) + int(!entry.svg.empty());
        if (files > 1 || (files == 0 && entry.glyph.empty())) {
            Log::Error("picture " + name + " in " + source +
                       " needs one of \"glyph\", \"png\" or \"svg\" (a file may keep a "
                       "\"glyph\" as its fallback), skipped");
            continue;
        }
        if (const auto tile = value.Find("tile")) {
            auto color = tile.IsString() ? ParseColor(tile.String()) : std::nullopt;
            if (color)
                entry.tile = color;
            else
                Log::Error("picture " + name + " in " + source +
                           " has a tile colour that is not #RRGGBB, drawn without a tile");
        }
        auto [it, inserted] = entries_.insert_or_assign(name, std::move(entry));
        if (!inserted)
            Log::Info("picture " + name + " is defined again by " + source + ", which is used");
    }
    return true;
}

PictureManifest PictureManifest::LoadFromAssets(const fs::path& assetsDir) {
    PictureManifest manifest;
    const fs::path folder = assetsDir / "pictures";
    std::error_code ec;
    std::vector<fs::path> files;
    // A read error ends the loop through ec; files found before it are still loaded.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    if (ec) Log::Error("cannot read picture folder " + folder.string() + ": " + ec.message());
    // The directory gives no fixed order, and the order decides which file's entry survives for a
    // repeated name.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        auto text = Files::ReadText(file);
        if (!text) {
            Log::Error("cannot read picture manifest " + file.string());
            continue;
        }
        manifest.AddFromText(*text, assetsDir, file.filename().string());
    }
    return manifest;
}

// The pointer leads into the map: adding other names leaves it valid, while redefining this name
// changes the entry it points to.
const PictureEntry* PictureManifest::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
