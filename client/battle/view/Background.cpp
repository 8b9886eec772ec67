#include "client/battle/view/Background.h"

#include "engine/input/HitArea.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"

engine::Color Background::ColorOf(uint32_t rgba) {
    return {((rgba >> 24) & 255) / 255.0f, ((rgba >> 16) & 255) / 255.0f,
            ((rgba >> 8) & 255) / 255.0f, (rgba & 255) / 255.0f};
}
void Background::Build(engine::Node&, engine::Camera&) {}
void Background::SetParts(engine::MeshFilter* meshFilter, engine::HitArea* collider,
                          engine::Camera* cam) {
    _meshFilter = meshFilter;
    _collider = collider;
    _cam = cam;
}
void Background::Generate() {}
void Background::Generate(engine::Color, engine::Color) {}
void Background::OnPointerDown(engine::PointerEventData&) {}
