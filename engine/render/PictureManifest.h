#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// One named picture: an emoji glyph, a PNG file or an SVG file, optionally on a rounded tile of a
// colour. SVG pictures are drawn from the vector file at each size they are shown. A file picture
// may keep a glyph too: it is drawn when the file cannot be read.
struct PictureEntry {
    std::string glyph;          // UTF-8; beside a file, the fallback
    std::filesystem::path png;  // absolute, empty unless a PNG picture
    std::filesystem::path svg;  // absolute, empty unless an SVG picture
    std::optional<Color> tile;  // background colour of the rounded tile
};

// Maps picture names to glyphs or PNG files. The manifest is every *.json file of a folder, each
// {"pictures": {"NAME": {"glyph": "🦴", "tile": "#F6C177"}, "NAME2": {"png": "file.png"},
// "NAME3": {"svg": "file.svg", "glyph": "🦴"}}}; file paths are relative to the assets folder. A
// designer swaps a picture for a PNG without code.
// Broken files and entries are logged and skipped; the rest still loads.
class PictureManifest {
  public:
    // Reads assetsDir/pictures/*.json in name order; a later file's entry replaces an earlier one
    // of the same name (logged).
    static PictureManifest LoadFromAssets(const std::filesystem::path& assetsDir);

    // Adds the pictures of one JSON document; false when the document is not a manifest.
    bool AddFromText(std::string_view json, const std::filesystem::path& assetsDir,
                     std::string_view sourceName);

    const PictureEntry* Find(std::string_view name) const;
    std::size_t Size() const { return entries_.size(); }
    const std::map<std::string, PictureEntry, std::less<>>& Entries() const { return entries_; }

    // "#RRGGBB" or "#RRGGBBAA" (the hash is optional).
    static std::optional<Color> ParseColor(std::string_view text);

  private:
    std::map<std::string, PictureEntry, std::less<>> entries_;
};

}  // namespace engine
