// A bare SDL window, the yardstick of the game's first frame: SDL's video, a 540 x 960 window
// and renderer as the game opens them, one cleared frame presented, then a few more, and out.
// With --textured each frame also draws one textured, blended quad into a canvas texture that is
// then copied to the window, as the game draws: the least a frame of the game asks of the
// renderer (under a software GL, the first textured draw brings in most of its shader compiler).
// With WAGTIDE_LAUNCH_NS set (scripts/bench-first-frame) it prints the same line as the game:
// "first frame: N ms after launch, peak memory M MB, cpu C ms".

#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    const bool textured = argc > 1 && std::strcmp(argv[1], "--textured") == 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* canvas = nullptr;
    SDL_Texture* picture = nullptr;
    if (textured) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        canvas =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    256, 256);
        if (canvas == nullptr || picture == nullptr) {
            std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
            return 1;
        }
        std::vector<std::uint32_t> pixels(256 * 256);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0x80000000u | ((static_cast<std::uint32_t>(i) * 2654435761u) >> 8);
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 256 * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    }
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex quad[4] = {{{20, 20}, white, {0, 0}},
                                {{520, 20}, white, {1, 0}},
                                {{520, 940}, white, {1, 1}},
                                {{20, 940}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (int frame = 0; frame < 30; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        if (canvas) SDL_SetRenderTarget(renderer, canvas);
        SDL_SetRenderDrawColor(renderer, 250, 240, 225, 255);
        SDL_RenderClear(renderer);
        if (canvas) {
            SDL_RenderGeometry(renderer, picture, quad, 4, indices, 6);
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            if (const char* launch = std::getenv("WAGTIDE_LAUNCH_NS"); launch && *launch) {
                const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
                struct rusage usage {};
                ::getrusage(RUSAGE_SELF, &usage);
                const auto cpuMs = [](const timeval& t) {
                    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
                };
                std::fprintf(
                    stderr, "first frame: %.1f ms after launch, peak memory %.1f MB, cpu %.1f ms\n",
                    static_cast<double>(now - std::strtoll(launch, nullptr, 10)) / 1e6,
                    static_cast<double>(usage.ru_maxrss) / 1024.0,
                    cpuMs(usage.ru_utime) + cpuMs(usage.ru_stime));
            }
        }
    }
    if (picture) SDL_DestroyTexture(picture);
    if (canvas) SDL_DestroyTexture(canvas);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
