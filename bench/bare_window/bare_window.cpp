// A bare SDL window, the yardstick of the game's first frame: SDL's video, a 540 x 960 window
// and renderer as the game opens them, one cleared frame presented, then a few more, and out.
// With WAGTIDE_LAUNCH_NS set (scripts/bench-first-frame) it prints the same line as the game:
// "first frame: N ms after launch, peak memory M MB, cpu C ms".

#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int, char**) {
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
    for (int frame = 0; frame < 30; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 250, 240, 225, 255);
        SDL_RenderClear(renderer);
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
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
