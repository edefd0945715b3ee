#include "engine/sdl/TextureAtlas.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The white spot for flat colour: 4 × 4 texels, sampled at its centre, so linear filtering only
// ever reads white.
constexpr int kBlankSide = 4;
// Rooms are whole steps of texels, so a label drawn anew a pixel wider takes the room the last
// one gave back.
constexpr int kRoomStep = 2;

// The image with a one-texel border copied from its edge pixels.
PixelImage WithBorder(const PixelImage& image) {
    PixelImage out(image.width + 2, image.height + 2);
    for (int y = 0; y < out.height; ++y) {
        const int sy = std::clamp(y - 1, 0, image.height - 1);
        std::uint32_t* row = &out.At(0, y);
        const std::uint32_t* source =
            image.pixels.data() + static_cast<std::size_t>(sy) * image.width;
        row[0] = source[0];
        std::memcpy(row + 1, source, static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
        row[out.width - 1] = source[image.width - 1];
    }
    return out;
}

}  // namespace

AtlasPiece::AtlasPiece(AtlasPiece&& other) noexcept
    : atlas_(other.atlas_),
      page_(other.page_),
      room_(other.room_),
      own_(std::move(other.own_)),
      region_(other.region_),
      width_(other.width_),
      height_(other.height_) {
    other.atlas_ = nullptr;
    other.page_ = nullptr;
    other.region_ = {};
}

AtlasPiece& AtlasPiece::operator=(AtlasPiece&& other) noexcept {
    if (this == &other) return *this;
    Release();
    atlas_ = other.atlas_;
    page_ = other.page_;
    room_ = other.room_;
    own_ = std::move(other.own_);
    region_ = other.region_;
    width_ = other.width_;
    height_ = other.height_;
    other.atlas_ = nullptr;
    other.page_ = nullptr;
    other.region_ = {};
    return *this;
}

void AtlasPiece::Release() {
    if (atlas_) atlas_->GiveBack(*this);
    atlas_ = nullptr;
    page_ = nullptr;
    own_.reset();
    region_ = {};
    width_ = height_ = 0;
}

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, Options options)
    : renderer_(renderer), options_(options) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        options_.pageSide =
            std::min({options_.pageSide, info.max_texture_width, info.max_texture_height});
    options_.pageSide = std::max(options_.pageSide, 2 * kBlankSide);
    options_.maxPieceSide = std::clamp(options_.maxPieceSide, 0, options_.pageSide - 2);
}

TextureAtlas::~TextureAtlas() {
    returned_.clear();
    pages_.clear();
}

TextureAtlas::Page* TextureAtlas::NewPage() {
    if (pagesFailed_ || static_cast<int>(pages_.size()) >= options_.maxPages) return nullptr;
    const int side = options_.pageSide;
    SdlTexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, side, side));
    if (!texture) {
        Log::Error(std::string("cannot create a texture atlas page, pictures get textures of ") +
                   "their own: " + SDL_GetError());
        pagesFailed_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    auto page =
        std::make_unique<Page>(Page{std::move(texture), AtlasPacker(side, side, kRoomStep), {}, 0});
    page->blank = *page->packer.Allocate(kBlankSide, kBlankSide);
    PixelImage white(kBlankSide, kBlankSide);
    std::fill(white.pixels.begin(), white.pixels.end(), 0xffffffffu);
    const SDL_Rect rect{page->blank.x, page->blank.y, kBlankSide, kBlankSide};
    SDL_UpdateTexture(page->texture.get(), &rect, white.pixels.data(),
                      kBlankSide * static_cast<int>(sizeof(std::uint32_t)));
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

bool TextureAtlas::Upload(Page& page, const PackedRect& room, const PixelImage& image) {
    const PixelImage bordered = WithBorder(image);
    const SDL_Rect rect{room.x, room.y, bordered.width, bordered.height};
    if (SDL_UpdateTexture(page.texture.get(), &rect, bordered.pixels.data(),
                          bordered.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        Log::Error(std::string("cannot draw into the texture atlas: ") + SDL_GetError());
        return false;
    }
    return true;
}

AtlasPiece TextureAtlas::Add(const PixelImage& image) {
    AtlasPiece piece;
    if (image.Empty()) return piece;
    piece.width_ = image.width;
    piece.height_ = image.height;
    if (std::max(image.width, image.height) <= options_.maxPieceSide) {
        const int w = image.width + 2;
        const int h = image.height + 2;
        for (std::size_t i = 0; i <= pages_.size(); ++i) {
            Page* page = i < pages_.size() ? pages_[i].get() : NewPage();
            if (!page) break;
            const std::optional<PackedRect> room = page->packer.Allocate(w, h);
            if (!room) continue;
            if (!Upload(*page, *room, image)) {
                page->packer.Free(*room);
                break;
            }
            ++page->pieces;
            const float side = static_cast<float>(options_.pageSide);
            piece.atlas_ = this;
            piece.page_ = page;
            piece.room_ = *room;
            piece.region_ = {page->texture.get(),
                             {(room->x + 1) / side, (room->y + 1) / side, image.width / side,
                              image.height / side}};
            return piece;
        }
        if (!reportedFull_ && !pagesFailed_) {
            reportedFull_ = true;
            Log::Info("the texture atlas's " + std::to_string(pages_.size()) +
                      " pages are full: pictures that find no room get textures of their own");
        }
    }
    piece.own_ = UploadTexture(renderer_, image);
    if (!piece.own_) return AtlasPiece{};
    piece.atlas_ = this;
    piece.region_ = {piece.own_.get(), {0, 0, 1, 1}};
    ++ownTextures_;
    return piece;
}

TextureRegion TextureAtlas::Blank(SDL_Texture* near) {
    Page* page = nullptr;
    for (const auto& p : pages_)
        if (p->texture.get() == near) page = p.get();
    if (!page) page = pages_.empty() ? NewPage() : pages_.front().get();
    if (!page) return {nullptr, {0, 0, 1, 1}};
    const float side = static_cast<float>(options_.pageSide);
    const float half = kBlankSide * 0.5f;
    return {page->texture.get(),
            {(page->blank.x + half) / side, (page->blank.y + half) / side, 0, 0}};
}

void TextureAtlas::GiveBack(AtlasPiece& piece) {
    Returned back;
    back.page = static_cast<Page*>(piece.page_);
    back.room = piece.room_;
    back.own = std::move(piece.own_);
    if (back.page || back.own) returned_.push_back(std::move(back));
}

void TextureAtlas::BeginFrame() {
    for (Returned& back : returned_) {
        if (back.page) {
            back.page->packer.Free(back.room);
            --back.page->pieces;
        } else if (back.own) {
            --ownTextures_;
        }
    }
    returned_.clear();
}

void TextureAtlas::Trim() {
    if (pages_.size() <= 1) return;
    std::erase_if(pages_, [first = pages_.front().get()](const std::unique_ptr<Page>& page) {
        return page.get() != first && page->pieces == 0;
    });
}

void TextureAtlas::Reset() {
    BeginFrame();
    std::erase_if(pages_, [](const std::unique_ptr<Page>& page) { return page->pieces == 0; });
    pagesFailed_ = false;
    reportedFull_ = false;
}

int TextureAtlas::PiecesOnPage(std::size_t index) const {
    return index < pages_.size() ? pages_[index]->pieces : 0;
}

}  // namespace engine
