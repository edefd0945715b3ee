#pragma once

#include <memory>

#include <SDL2/SDL.h>

#include "engine/sdl/PixelImage.h"

namespace engine {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const {
        if (texture) SDL_DestroyTexture(texture);
    }
};
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const {
        if (surface) SDL_FreeSurface(surface);
    }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Uploads a picture as a blended, linearly filtered texture; null (logged) on failure.
SdlTexturePtr UploadTexture(SDL_Renderer* renderer, const PixelImage& image);

// Copies any SDL surface into a PixelImage (converting its format).
PixelImage ImageFromSurface(SDL_Surface* surface);

// The bounding box of the pixels with some opacity; the image itself when it has none.
PixelImage TrimTransparentBorder(const PixelImage& image);

}  // namespace engine
