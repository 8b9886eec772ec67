/*
 * Finds which world object lies under a screen point. Each area enters itself in a shared list for
 * as long as it lives, and Raycast tests that list through each suitable camera, ranking the hits
 * by draw order.
 */
#include "engine/input/HitArea.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Higher draws on top: sorting layer, order in layer, then nearer to the camera.
std::tuple<int, int, float> DrawPosition(const HitArea& area) {
    // A smaller z counts as nearer, so negating it makes the nearer area compare higher.
    const float nearness = -area.GetTransform().Position().z;
    if (const auto* sprite = area.GetComponent<SpriteRenderer>()) {
        return {SortingLayers::IndexOf(sprite->SortingLayerName()), sprite->SortingOrder(),
                nearness};
    }
    if (const auto* mesh = area.GetComponent<MeshRenderer>()) {
        return {SortingLayers::IndexOf(mesh->SortingLayerName()), mesh->SortingOrder(), nearness};
    }
    // Without a renderer the area ranks at layer -1, below any layer with an index of 0 or more.
    return {-1, 0, nearness};
}

}  // namespace

HitArea::HitArea() {
    Instances().push_back(this);
}

HitArea::~HitArea() {
    auto& all = Instances();
    all.erase(std::find(all.begin(), all.end(), this));
}

std::vector<HitArea*>& HitArea::Instances() {
    // Created on first use, so it exists before the first area registers.
    static std::vector<HitArea*> instances;
    return instances;
}

bool HitArea::ContainsWorldPoint(Vector3 world) const {
    // Testing in local space lets the box follow the node's rotation and scale; z is dropped and
    // the edges count as inside.
    const Vector2 local = GetTransform().InverseTransformPoint(world).XY() - _center;
    return std::abs(local.x) <= _size.x / 2 && std::abs(local.y) <= _size.y / 2;
}

Node* HitArea::Raycast(Vector2 screen) {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && camera->PixelRect().Contains(screen))
            cameras.push_back(camera);
    }
    // The highest depth comes first; cameras of equal depth keep their order from Camera::All().
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() > b->Depth(); });
    for (const Camera* camera : cameras) {
        const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        const HitArea* best = nullptr;
        for (const HitArea* area : Instances()) {
            if (!area->IsActiveAndEnabled() || !area->ContainsWorldPoint(world)) continue;
            // With >=, the later area in the list wins a tie.
            if (!best || DrawPosition(*area) >= DrawPosition(*best)) best = area;
        }
        if (best) return &best->GetNode();
    }
    return nullptr;
}

}  // namespace engine
