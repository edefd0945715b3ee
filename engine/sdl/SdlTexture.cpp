/*
 * Moves pictures between SDL and PixelImage, with 32-bit ARGB pixels as the common format on both
 * sides. A surface is converted and copied into an image, the image can be cropped to its visible
 * part, and an image becomes a static texture owned by the returned pointer. Failures are logged
 * and give an empty image or a null texture, and empty input gives the same without a log line.
 */
#include "engine/sdl/SdlTexture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlTexturePtr UploadTexture(SDL_Renderer* renderer, const PixelImage& image) {
    if (image.Empty()) return nullptr;
    SdlTexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture) {
        Log::Error(std::string("cannot create texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(),
                      image.width * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

PixelImage ImageFromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    SdlSurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
        Log::Error(std::string("cannot convert picture: ") + SDL_GetError());
        return {};
    }
    PixelImage image(converted->w, converted->h);
    SDL_LockSurface(converted.get());
    const auto* bytes = static_cast<const unsigned char*>(converted->pixels);
    // Copies row by row because SDL may pad surface rows: pitch is the byte distance between rows
    // and can exceed width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.At(0, y), bytes + static_cast<std::size_t>(y) * converted->pitch,
                    static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
    SDL_UnlockSurface(converted.get());
    return image;
}

PixelImage TrimTransparentBorder(const PixelImage& image) {
    // The box starts inside out, so right stays -1 when no pixel has an alpha above 4. Columns 2
    // to 5 give a width of 5 - 2 + 1 = 4, as both ends are included.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (PixelAlpha(image.At(x, y)) > 4) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return image;
    PixelImage out(right - left + 1, bottom - top + 1);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.At(x, y) = image.At(left + x, top + y);
    return out;
}

}  // namespace engine
