#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/core/math/Vector2Int.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

// Draws what the renderer draws for every camera of the screen, by the same calls
// (every active drawable into the camera's list and then into the overlay's, each list sorted,
// batched and given to SDL_RenderGeometry), but into a software renderer of one pixel, scaled so
// that the whole screen lands on it: SDL takes every call and vertex as usual, and has next to
// no pixels to fill. The layout still follows the real renderer's size.
class DrawWithoutFill {
public:
    DrawWithoutFill()
        : _target(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)) {
        _device.reset(SDL_CreateSoftwareRenderer(_target), SDL_DestroyRenderer);
    }
    ~DrawWithoutFill() {
        _device.reset();
        SDL_FreeSurface(_target);
    }

    // Returns the number of draw calls.
    int Draw() {
        _batches.clear();
        const engine::Vector2Int size = engine::Camera::ScreenSize();
        const SDL_Rect screen{0, 0, size.x, size.y};
        SDL_RenderSetScale(_device.get(), 1.0f / static_cast<float>(size.x),
                           1.0f / static_cast<float>(size.y));
        const auto& drawables = engine::Drawable::All();
        int calls = 0;
        for (const engine::Camera* camera : engine::Camera::All()) {
            _list.Clear();
            for (engine::Drawable* drawable : drawables) {
                if (drawable->IsActiveAndEnabled()) drawable->Submit(_list, *camera);
            }
            calls += DrawAndNote(screen);
        }
        _list.Clear();
        const engine::Affine2D screenToTarget{1, 0, 0, -1, 0, static_cast<float>(size.y)};
        for (engine::Drawable* drawable : drawables) {
            if (drawable->IsActiveAndEnabled()) drawable->SubmitOverlay(_list, screenToTarget);
        }
        return calls + DrawAndNote(screen);
    }

    // The batches of the last frame drawn, list after list.
    const std::vector<engine::DrawList::Batch>& Batches() const { return _batches; }

private:
    int DrawAndNote(const SDL_Rect& screen) {
        const auto batches = _list.Batches(true);
        _batches.insert(_batches.end(), batches.begin(), batches.end());
        return _list.Draw(_device, screen, true);
    }

    SDL_Surface* _target;
    std::shared_ptr<SDL_Renderer> _device;
    engine::DrawList _list;
    std::vector<engine::DrawList::Batch> _batches;
};
