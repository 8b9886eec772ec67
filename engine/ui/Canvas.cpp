#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextEngine.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Color WithAlpha(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

// The image's rectangle, cut at its fill amount from the left, as a textured quad.
void AddImage(DrawList& list, DrawList::State state, const Image& image, const Rect& rect,
              const Affine2D& toTarget, float alpha) {
    const float fill = image.FillAmount();
    if (fill <= 0 || rect.width <= 0 || rect.height <= 0) return;
    const float right = rect.x + rect.width * fill;
    DrawList::UvRect uv;
    if (const Sprite* sprite = image.Sprite().get(); sprite && sprite->texture) {
        const auto w = static_cast<float>(sprite->texture->Width());
        const auto h = static_cast<float>(sprite->texture->Height());
        uv.topLeft = {sprite->position.x / w, sprite->position.y / h};
        uv.bottomRight = {(sprite->position.x + sprite->size.x * fill) / w,
                          (sprite->position.y + sprite->size.y) / h};
        state.texture = sprite->texture.get();
    }
    state.material = image.Material().get();
    list.AddQuad(state,
                 {toTarget.Apply({rect.x, rect.YMax()}), toTarget.Apply({right, rect.YMax()}),
                  toTarget.Apply({right, rect.y}), toTarget.Apply({rect.x, rect.y})},
                 uv, Color32(WithAlpha(image.Color(), alpha)));
}

// The text laid out in screen pixels; `toTarget` maps the node's space to the list's pixels.
void AddText(DrawList& list, const DrawList::State& state, Text& text, const Rect& rect,
             const Affine2D& toTarget, float alpha) {
    if (!Renderer::Exists()) return;
    const Vector2 xAxis{toTarget.a, toTarget.b};
    const float pixelsPerUnit = xAxis.Magnitude();
    if (pixelsPerUnit <= 0) return;
    const TextLayout& layout = text.Layout(pixelsPerUnit);
    // Layout pixels run from the box's top left, y down.
    const Affine2D fromLayout = toTarget * Affine2D::Translation({rect.x, rect.YMax()}) *
                                Affine2D::Scaling({1 / pixelsPerUnit, -1 / pixelsPerUnit});
    Renderer::Current().Text().Submit(list, layout, fromLayout, WithAlpha(text.Color(), alpha),
                                      state);
}

}  // namespace

Canvas::Canvas() {
    Instances().push_back(this);
}

Canvas::~Canvas() {
    auto& all = Instances();
    all.erase(std::find(all.begin(), all.end(), this));
}

std::vector<Canvas*>& Canvas::Instances() {
    static std::vector<Canvas*> instances;
    return instances;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetNode().AddComponent<RectTransform>();
}

bool Canvas::IsRootCanvas() const {
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (node->GetComponent<Canvas>()) return false;
    }
    return true;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (const auto* canvas = node->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

bool Canvas::IsOverlay() const {
    if (!IsRootCanvas()) return RootCanvas().IsOverlay();
    return _renderMode == RenderMode::ScreenSpaceOverlay ||
           (_renderMode == RenderMode::ScreenSpaceCamera && !_worldCamera);
}

Camera* Canvas::EventCamera() const {
    if (!IsRootCanvas()) return RootCanvas().EventCamera();
    if (IsOverlay()) return nullptr;
    if (_renderMode == RenderMode::WorldSpace && !_worldCamera) return Camera::Main();
    return _worldCamera.Get();
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return RootCanvas().ScaleFactor();
    const auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || _renderMode == RenderMode::WorldSpace) return 1;
    const float factor = scaler->ScaleFactorFor(
        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    return factor > 0 ? factor : 1;
}

void Canvas::UpdatePlacement() {
    if (!IsRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) rect = &GetNode().AddComponent<RectTransform>();
    const Camera* camera = IsOverlay() ? nullptr : _worldCamera.Get();
    const Rect pixels = camera ? camera->PixelRect()
                               : Rect{0, 0, static_cast<float>(Screen::Width()),
                                      static_cast<float>(Screen::Height())};
    const float scale = ScaleFactor();
    const Vector2 centre = pixels.Position() + pixels.Size() / 2;

    Transform& transform = GetTransform();
    Vector3 position{centre.x, centre.y, transform.Position().z};
    Quaternion rotation;
    float worldScale = scale;
    if (camera) {
        position = camera->ScreenToWorldPoint({centre.x, centre.y, 0});
        rotation = camera->GetTransform().Rotation();
        worldScale *= 2 * camera->OrthographicSize() / pixels.height;
    }
    if (transform.Position() != position) transform.SetPosition(position);
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
    const Node* parent = GetNode().Parent();
    const Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3::One();
    const Vector3 localScale{worldScale / parentScale.x, worldScale / parentScale.y,
                             worldScale / parentScale.z};
    if (transform.LocalScale() != localScale) transform.SetLocalScale(localScale);

    const Vector2 middle{0.5f, 0.5f};
    if (rect->AnchorMin() != middle || rect->AnchorMax() != middle)
        rect->SetAnchors(middle, middle);
    if (rect->Pivot() != middle) rect->SetPivot(middle);
    if (rect->SizeDelta() != pixels.Size() / scale) rect->SetSizeDelta(pixels.Size() / scale);
    // Also brings nodes moved under the canvas since the last frame in line with their parents.
    rect->ApplyLayout();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Camera* camera = EventCamera();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                  : Vector3{screen.x, screen.y, 0};
}

void Canvas::Walk(const std::function<void(Node&, const Canvas&)>& visit) {
    WalkFrom(GetNode(), *this, visit);
}

void Canvas::WalkFrom(Node& node, const Canvas& sorting,
                      const std::function<void(Node&, const Canvas&)>& visit) {
    if (!node.ActiveInHierarchy()) return;
    const Canvas* drawsWith = &sorting;
    if (const auto* nested = node.GetComponent<Canvas>(); nested && nested != this) {
        if (!nested->Enabled()) return;
        if (nested->OverrideSorting()) drawsWith = nested;
    }
    visit(node, *drawsWith);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        WalkFrom(*node.Child(i), *drawsWith, visit);
}

void Canvas::Submit(DrawList& list, const Camera& camera) {
    if (!IsRootCanvas() || IsOverlay()) return;
    if (_renderMode == RenderMode::ScreenSpaceCamera && &camera != _worldCamera.Get()) return;
    SubmitGraphics(list, camera.WorldToTarget());
}

void Canvas::SubmitOverlay(DrawList& list, const Affine2D& toTarget) {
    if (IsRootCanvas() && IsOverlay()) SubmitGraphics(list, toTarget);
}

void Canvas::SubmitGraphics(DrawList& list, const Affine2D& worldToTarget) {
    UpdatePlacement();
    int hierarchyOrder = 0;
    Walk([&](Node& node, const Canvas& sorting) {
        const auto* rect = node.GetComponent<RectTransform>();
        if (!rect) return;
        const Rect box = rect->GetRect();
        const float alpha = CanvasGroup::AlphaAt(node);
        const Affine2D toTarget = worldToTarget * Affine2D::FromTransform(node.GetTransform());
        DrawList::State state;
        state.sortingLayer = SortingLayers::IndexOf(sorting.SortingLayerName());
        state.sortingOrder = sorting.SortingOrder();
        for (const Image* image : node.GetComponents<Image>()) {
            if (!image->IsActiveAndEnabled()) continue;
            state.hierarchyOrder = hierarchyOrder++;
            AddImage(list, state, *image, box, toTarget, alpha);
        }
        for (Text* text : node.GetComponents<Text>()) {
            if (!text->IsActiveAndEnabled()) continue;
            state.hierarchyOrder = hierarchyOrder++;
            AddText(list, state, *text, box, toTarget, alpha);
        }
    });
}

}  // namespace engine
