// The game's entry point: opens the window and runs the frame loop.
#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/RealClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Vestrik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          720, 1280, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }

    engine::AudioDevice::Open();
    engine::Log::Info("The game's scenes come later; this window shows an empty scene.");
    {
        engine::Runtime runtime(std::make_unique<engine::RealClock>());
        engine::SceneManager::Register("Main", [](engine::Scene&) {});
        engine::SceneManager::Load("Main");

        bool running = true;
        while (running) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) running = false;
            }
            runtime.Loop().RunFrame();
            SDL_SetRenderDrawColor(renderer, 28, 36, 52, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        runtime.SetQuitting();
    }
    engine::AudioDevice::Close();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
