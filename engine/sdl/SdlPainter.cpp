#include "engine/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdl/ShapeRaster.h"

namespace engine {

namespace {

// The extra alpha multiplies the colour's own: 0.5 * 0.5 = 0.25 gives 63.75, rounded to 64.
SDL_Color ToSdl(Color c, float alpha = 1.0f) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

// Returns the largest centred rectangle of the given width-to-height ratio inside box. A 200x100
// box with aspect 1 gives 100x100, moved right by 50; a 100x100 box with aspect 2 gives 100x50,
// moved down by 25. Empty boxes and ratios that are not positive leave the box as it is.
Rect FitAspect(Rect box, float aspect) {
    if (aspect <= 0 || box.w <= 0 || box.h <= 0) return box;
    if (box.w / box.h > aspect) {
        const float w = box.h * aspect;
        return {box.x + (box.w - w) * 0.5f, box.y, w, box.h};
    }
    const float h = box.w / aspect;
    return {box.x, box.y + (box.h - h) * 0.5f, box.w, h};
}

// Where a ray from the centre of the unit square, at an angle measured clockwise from straight
// up, leaves the square.
Vec2 SquareEdgePoint(float angle, bool clockwise) {
    const float dx = (clockwise ? 1.0f : -1.0f) * std::sin(angle);
    const float dy = -std::cos(angle);
    // Dividing by the larger component stretches the ray to the edge. At 45 degrees clockwise, dx
    // = 0.707 and dy = -0.707, so the result is (1, 0), the top right corner. Sine and cosine are
    // never both zero, so neither is m.
    const float m = std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * 0.5f / m, 0.5f + dy * 0.5f / m};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, TextureAtlas& atlas, ShapeTextures& shapes,
                       PictureTextures& pictures, TextTextures& texts,
                       const PictureManifest& manifest)
    : renderer_(renderer),
      atlas_(atlas),
      shapes_(shapes),
      pictures_(pictures),
      texts_(texts),
      manifest_(manifest) {
    vertices_.reserve(4096);
    indices_.reserve(8192);
    clips_.reserve(16);
}

void SdlPainter::Draw(const DrawList& frame, std::uint64_t frameNumber) {
    frame_ = frameNumber;
    calls_ = 0;
    clips_.clear();
    // Drawing starts unclipped, whatever clip the renderer was left with.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    pictures_.BeginFrame();
    for (const DrawCommand& command : frame.commands) {
        std::visit(
            [this](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, DrawPanel>)
                    Panel(c);
                else if constexpr (std::is_same_v<T, DrawPicture>)
                    Picture(c);
                else if constexpr (std::is_same_v<T, DrawText>)
                    Text(c);
                else if constexpr (std::is_same_v<T, engine::PushClip>)
                    PushClip(c.rect);
                else
                    PopClip();
            },
            command);
    }
    // The last batch must go out before a clip left open by the list is removed, or it would be
    // drawn unclipped.
    Flush();
    if (!clips_.empty()) {
        clips_.clear();
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// Quads that share a texture join one batch. Submitting the old batch before switching keeps the
// paint order.
void SdlPainter::Use(SDL_Texture* texture) {
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
}

void SdlPainter::SetRotation(float degrees, Vec2 pivot) {
    // Rotations are counter-clockwise on screen; with y pointing down that is a negative angle.
    const float angle = -degrees * std::numbers::pi_v<float> / 180.0f;
    cos_ = std::cos(angle);
    sin_ = std::sin(angle);
    pivot_ = pivot;
}

void SdlPainter::AddVertex(Vec2 p, Vec2 uv, SDL_Color color) {
    const float dx = p.x - pivot_.x;
    const float dy = p.y - pivot_.y;
    SDL_Vertex v;
    // For 90 degrees cos_ is 0 and sin_ is -1, so a point 10 to the right of the pivot lands 10
    // above it: a counter-clockwise turn on screen.
    v.position = {pivot_.x + dx * cos_ - dy * sin_, pivot_.y + dx * sin_ + dy * cos_};
    v.color = color;
    v.tex_coord = {uv.x, uv.y};
    vertices_.push_back(v);
}

void SdlPainter::Flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++calls_;
    // Both lists are emptied together, because indices count from the start of vertices_.
    vertices_.clear();
    indices_.clear();
}

void SdlPainter::Quad(const TextureRegion& region, Rect d, Rect unit, SDL_Color color,
                      float rotationDegrees, Vec2 pivot) {
    Use(region.texture);
    SetRotation(rotationDegrees, pivot);
    const int base = static_cast<int>(vertices_.size());
    AddVertex({d.x, d.y}, region.Map({unit.x, unit.y}), color);
    AddVertex({d.x + d.w, d.y}, region.Map({unit.x + unit.w, unit.y}), color);
    AddVertex({d.x + d.w, d.y + d.h}, region.Map({unit.x + unit.w, unit.y + unit.h}), color);
    AddVertex({d.x, d.y + d.h}, region.Map({unit.x, unit.y + unit.h}), color);
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SdlPainter::FlatQuad(Rect d, SDL_Color color, float rotationDegrees, Vec2 pivot) {
    // The white spot of the page being drawn with, so the batch goes on.
    Quad(atlas_.Blank(batchTexture_), d, {0, 0, 1, 1}, color, rotationDegrees, pivot);
}

void SdlPainter::NineSliceQuads(const NineSlice& slice, Rect d, float border, SDL_Color color,
                                float rotationDegrees, Vec2 pivot) {
    Use(slice.region.texture);
    SetRotation(rotationDegrees, pivot);
    const float bx = std::min(border, d.w * 0.5f);
    const float by = std::min(border, d.h * 0.5f);
    // The texture holds the shape's top-left quarter: the middle slices are split at the fold,
    // where the coordinates turn back, and the far corners read the quarter mirrored.
    const float xs[5] = {d.x, d.x + bx, d.x + d.w * 0.5f, d.x + d.w - bx, d.x + d.w};
    const float ys[5] = {d.y, d.y + by, d.y + d.h * 0.5f, d.y + d.h - by, d.y + d.h};
    const float t = static_cast<float>(slice.border) / (static_cast<float>(slice.size) * 0.5f);
    const float us[5] = {0, t, 1, t, 0};
    const int base = static_cast<int>(vertices_.size());
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            AddVertex({xs[col], ys[row]}, slice.region.Map({us[col], us[row]}), color);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const int a = base + row * 5 + col;
            for (int i : {a, a + 1, a + 6, a, a + 6, a + 5}) indices_.push_back(i);
        }
}

void SdlPainter::Panel(const DrawPanel& p) {
    const Rect r = p.rect;
    if (r.w <= 0 || r.h <= 0) return;
    const float radius = std::clamp(p.radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const Vec2 pivot = r.Center();
    if (p.shadowBlur > 0 && p.shadowColor.a > 0) {
        const float blur = p.shadowBlur;
        if (const NineSlice* shadow = shapes_.Shadow(static_cast<int>(std::lround(radius)),
                                                     static_cast<int>(std::lround(blur)))) {
            const Rect s{r.x + p.shadowOffset.x - blur, r.y + p.shadowOffset.y - blur,
                         r.w + 2 * blur, r.h + 2 * blur};
            NineSliceQuads(*shadow, s, ShapeRaster::ShadowBorder(radius, blur),
                           ToSdl(p.shadowColor), p.rotationDegrees, pivot + p.shadowOffset);
        }
    }
    if (p.color.a > 0) {
        const NineSlice* body =
            radius >= 0.5f ? shapes_.Rounded(static_cast<int>(std::lround(radius))) : nullptr;
        if (body)
            NineSliceQuads(*body, r, radius, ToSdl(p.color), p.rotationDegrees, pivot);
        else
            FlatQuad(r, ToSdl(p.color), p.rotationDegrees, pivot);
    }
    if (p.outlineWidth > 0 && p.outlineColor.a > 0) {
        const float ringRadius = std::max(radius, p.outlineWidth);
        if (const NineSlice* ring = shapes_.Ring(static_cast<int>(std::lround(ringRadius)),
                                                 static_cast<int>(std::lround(p.outlineWidth))))
            NineSliceQuads(*ring, r, ringRadius, ToSdl(p.outlineColor), p.rotationDegrees, pivot);
    }
}

void SdlPainter::FilledPicture(const TextureRegion& texture, Rect d, const DrawPicture& p,
                               SDL_Color color) {
    const float amount = std::clamp(p.fillAmount, 0.0f, 1.0f);
    const Vec2 pivot = p.rect.Center();
    switch (p.fill) {
        case FillMethod::None:
            Quad(texture, d, {0, 0, 1, 1}, color, p.rotationDegrees, pivot);
            return;
        case FillMethod::Horizontal: {
            // Clockwise fills from the left edge, counter-clockwise from the right.
            const float start = p.fillClockwise ? 0.0f : 1.0f - amount;
            Quad(texture, {d.x + d.w * start, d.y, d.w * amount, d.h}, {start, 0, amount, 1}, color,
                 p.rotationDegrees, pivot);
            return;
        }
        case FillMethod::Vertical: {
            // Clockwise fills up from the bottom edge, counter-clockwise down from the top.
            const float start = p.fillClockwise ? 1.0f - amount : 0.0f;
            Quad(texture, {d.x, d.y + d.h * start, d.w, d.h * amount}, {0, start, 1, amount}, color,
                 p.rotationDegrees, pivot);
            return;
        }
        case FillMethod::Radial360: {
            if (amount <= 0) return;
            if (amount >= 1) {
                Quad(texture, d, {0, 0, 1, 1}, color, p.rotationDegrees, pivot);
                return;
            }
            // A fan from the centre, starting straight up, through every corner the sweep passes.
            Use(texture.texture);
            SetRotation(p.rotationDegrees, pivot);
            const float sweep = amount * 2.0f * std::numbers::pi_v<float>;
            const int base = static_cast<int>(vertices_.size());
            auto put = [&](Vec2 unit) {
                AddVertex({d.x + unit.x * d.w, d.y + unit.y * d.h}, texture.Map(unit), color);
            };
            put({0.5f, 0.5f});
            put(SquareEdgePoint(0, p.fillClockwise));
            int count = 2;
            for (int corner = 0; corner < 4; ++corner) {
                const float cornerAngle = (0.25f + 0.5f * corner) * std::numbers::pi_v<float>;
                if (cornerAngle >= sweep) break;
                put(SquareEdgePoint(cornerAngle, p.fillClockwise));
                ++count;
            }
            put(SquareEdgePoint(sweep, p.fillClockwise));
            ++count;
            for (int i = 1; i + 1 < count; ++i) {
                indices_.push_back(base);
                indices_.push_back(base + i);
                indices_.push_back(base + i + 1);
            }
            return;
        }
    }
}

void SdlPainter::Picture(const DrawPicture& p) {
    if (p.rect.w <= 0 || p.rect.h <= 0 || p.tint.a <= 0) return;
    const PictureEntry* entry = manifest_.Find(p.picture);
    if (!entry) {
        if (reportedMissing_.find(p.picture) == reportedMissing_.end()) {
            reportedMissing_.emplace(p.picture);
            Log::Error("picture " + std::string(p.picture) + " is not in the asset manifest");
        }
        return;
    }
    Rect content = p.rect;
    if (entry->tile) {
        if (p.preserveAspect) content = FitAspect(p.rect, 1.0f);
    } else if (p.preserveAspect) {
        const Vec2 source = pictures_.SourceSize(*entry);
        if (source.y > 0) content = FitAspect(p.rect, source.x / source.y);
    }
    const PictureTexture* texture = pictures_.Get(*entry, PictureTextures::QuantizeSide(content.w),
                                                  PictureTextures::QuantizeSide(content.h), frame_);
    if (!texture) return;
    FilledPicture(texture->region, content, p, ToSdl(p.tint));
}

void SdlPainter::Text(const DrawText& t) {
    if (t.alpha <= 0 || t.runCount == 0) return;
    const TextTexture* texture = texts_.Get(t, frame_);
    if (!texture) return;
    const float scale = t.fontSize / texture->pixelSize;
    const float pad = texture->pad * scale;
    const float w = texture->width * scale;
    const float h = texture->height * scale;
    const float blockW = w - 2 * pad;
    const float blockH = h - 2 * pad;
    float x = t.rect.x;
    if (t.hAlign == HorizontalAlign::Center) x += (t.rect.w - blockW) * 0.5f;
    if (t.hAlign == HorizontalAlign::Right) x += t.rect.w - blockW;
    float y = t.rect.y;
    if (t.vAlign == VerticalAlign::Middle) y += (t.rect.h - blockH) * 0.5f;
    if (t.vAlign == VerticalAlign::Bottom) y += t.rect.h - blockH;
    Rect dest{x - pad, y - pad, w, h};
    if (t.rotationDegrees == 0 && std::abs(scale - 1.0f) < 1e-3f) {
        dest.x = std::round(dest.x);
        dest.y = std::round(dest.y);
    }
    Quad(texture->region, dest, {0, 0, 1, 1}, ToSdl(Color{1, 1, 1, 1}, t.alpha), t.rotationDegrees,
         t.rect.Center());
}

void SdlPainter::PushClip(const Rect& rect) {
    // Pending quads belong to the clip in force so far.
    Flush();
    // Rounded outwards so partly covered pixels stay visible: x = 10.4 with width 20.2 ends at
    // 30.6, giving pixels 10 to 31 and a width of 21.
    SDL_Rect clip{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)), 0, 0};
    clip.w = std::max(0, static_cast<int>(std::ceil(rect.x + rect.w)) - clip.x);
    clip.h = std::max(0, static_cast<int>(std::ceil(rect.y + rect.h)) - clip.y);
    if (!clips_.empty()) {
        SDL_Rect both;
        // Without overlap the stored clip is empty, and so is every clip nested in it.
        if (!SDL_IntersectRect(&clips_.back(), &clip, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    clips_.push_back(clip);
    // An empty SDL clip rectangle would mean "no clipping": keep a one-pixel one off screen.
    SDL_Rect applied = clip.w > 0 && clip.h > 0 ? clip : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &applied);
}

void SdlPainter::PopClip() {
    // A pop without a matching push is ignored.
    if (clips_.empty()) return;
    Flush();
    clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_Rect clip = clips_.back();
        // The stack keeps empty clips as they are, so the off-screen replacement is needed here as
        // well.
        SDL_Rect applied = clip.w > 0 && clip.h > 0 ? clip : SDL_Rect{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &applied);
    }
}

}  // namespace engine
