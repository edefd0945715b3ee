#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/PictureManifest.h"
#include "engine/sdl/PictureTextures.h"
#include "engine/sdl/ShapeTextures.h"
#include "engine/sdl/TextTextures.h"
#include "engine/sdl/TextureAtlas.h"

namespace engine {

// Turns one frame's draw commands into SDL renderer geometry: nine-sliced rounded panels with
// shadows and outlines, pictures with tint, fill and rotation (counter-clockwise on screen),
// text blocks, nested clipping.
// Consecutive quads of one texture go out as a single geometry call; the vertex buffers are
// reused from frame to frame. Shapes, pictures and text are pieces of the texture atlas, and flat
// colour is drawn with a page's white spot, so most of a frame shares one texture.
class SdlPainter {
  public:
    SdlPainter(SDL_Renderer* renderer, TextureAtlas& atlas, ShapeTextures& shapes,
               PictureTextures& pictures, TextTextures& texts, const PictureManifest& manifest);

    void Draw(const DrawList& frame, std::uint64_t frameNumber);
    std::uint32_t GeometryCallsLastFrame() const { return calls_; }

  private:
    void Panel(const DrawPanel& panel);
    void Picture(const DrawPicture& picture);
    void Text(const DrawText& text);
    void PushClip(const Rect& rect);
    void PopClip();

    void NineSliceQuads(const NineSlice& slice, Rect dest, float border, SDL_Color color,
                        float rotationDegrees, Vec2 pivot);
    // A quad showing the part `unit` (0 to 1 across the picture) of the region.
    void Quad(const TextureRegion& region, Rect dest, Rect unit, SDL_Color color,
              float rotationDegrees, Vec2 pivot);
    // A quad of flat colour.
    void FlatQuad(Rect dest, SDL_Color color, float rotationDegrees, Vec2 pivot);
    void FilledPicture(const TextureRegion& region, Rect dest, const DrawPicture& picture,
                       SDL_Color color);
    void Use(SDL_Texture* texture);
    void SetRotation(float degrees, Vec2 pivot);
    void AddVertex(Vec2 position, Vec2 uv, SDL_Color color);
    void Flush();

    SDL_Renderer* renderer_;
    TextureAtlas& atlas_;
    ShapeTextures& shapes_;
    PictureTextures& pictures_;
    TextTextures& texts_;
    const PictureManifest& manifest_;
    std::uint64_t frame_ = 0;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Rect> clips_;
    float cos_ = 1, sin_ = 0;
    Vec2 pivot_;
    std::uint32_t calls_ = 0;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
