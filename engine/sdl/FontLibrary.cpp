#include "engine/sdl/FontLibrary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// These strings are the keys looked up in the manifest as well as the names in log lines, so
// changing one changes the file format.
const char* FaceName(FontFace face) {
    switch (face) {
        case FontFace::Regular:
            return "regular";
        case FontFace::Bold:
            return "bold";
        case FontFace::Emoji:
            return "emoji";
        case FontFace::Display:
            return "display";
        case FontFace::Fallback:
            return "fallback";
        case FontFace::FallbackBold:
            return "fallback_bold";
    }
    return "regular";
}

// Display has no built-in path; the constructor fills it from the bold face when the manifest
// gives none that opens.
std::vector<fs::path> DefaultCandidates(FontFace face) {
    switch (face) {
        case FontFace::Regular:
            return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        case FontFace::Bold:
            return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
        case FontFace::Emoji:
            return {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};
        case FontFace::Display:
            return {};
        case FontFace::Fallback:
            return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        case FontFace::FallbackBold:
            return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    }
    return {};
}

}  // namespace

FontLibrary::FontLibrary(const fs::path& assetsDir) {
    nlohmann::json manifest = nlohmann::json::object();
    const fs::path manifestPath = assetsDir / "fonts.json";
    if (auto text = Files::ReadText(manifestPath)) {
        manifest = nlohmann::json::parse(*text, nullptr, false);
        if (manifest.is_discarded() || !manifest.is_object()) {
            Log::Error("font manifest " + manifestPath.string() +
                       " is not a JSON object, using the system fonts");
            manifest = nlohmann::json::object();
        }
    }
    for (FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Emoji, FontFace::Display,
                          FontFace::Fallback, FontFace::FallbackBold}) {
        std::vector<fs::path> candidates;
        const auto& fonts = manifest.value("fonts", nlohmann::json::object());
        if (fonts.is_object() && fonts.contains(FaceName(face))) {
            const auto& listed = fonts[FaceName(face)];
            auto add = [&](const nlohmann::json& item) {
                if (!item.is_string()) return;
                fs::path p = item.get<std::string>();
                candidates.push_back(p.is_absolute() ? p : assetsDir / p);
            };
            if (listed.is_array())
                for (const auto& item : listed) add(item);
            else
                add(listed);
        }
        for (auto& fallback : DefaultCandidates(face)) candidates.push_back(fallback);
        candidates_[static_cast<int>(face)] = std::move(candidates);
    }
}

// The fonts are closed here, before the members are destroyed, while their bytes still exist.
// Entries for failed opens are null and skipped.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
}

const std::shared_ptr<const MappedFile>& FontLibrary::Data(FontFace face) {
    const int index = static_cast<int>(face);
    if (resolved_[index]) return data_[index];
    resolved_[index] = true;
    for (const fs::path& path : candidates_[index]) {
        auto& file = files_[path.string()];
        if (!file) file = MappedFile::Open(path);
        if (!file) {
            files_.erase(path.string());
            continue;
        }
        data_[index] = file;
        return data_[index];
    }
    if (face != FontFace::Display)
        Log::Error(std::string("no ") + FaceName(face) + " font could be loaded");
    if (face == FontFace::Bold) data_[index] = Data(FontFace::Regular);
    if (face == FontFace::Display) data_[index] = Data(FontFace::Bold);
    return data_[index];
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, int outline) {
    const auto& file = Data(face);
    if (!file) return nullptr;
    if (face == FontFace::Emoji) {
        pixelSize = kEmojiPixelSize;
        outline = 0;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, 64);
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) |
                              (static_cast<std::uint64_t>(outline) << 16) |
                              static_cast<std::uint64_t>(pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(file->Data(), static_cast<int>(file->Size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Error(std::string("cannot open ") + FaceName(face) + " font: " + TTF_GetError());
        open_[key] = nullptr;
        return nullptr;
    }
    if (face != FontFace::Emoji) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    open_[key] = font;
    return font;
}

}  // namespace engine
