/*
 * Turns the nodes below a root canvas into quads and text in a draw list, and keeps that canvas
 * fitted to the screen or its camera. Submit and SubmitOverlay pick out the canvases that belong
 * to the given target; SubmitGraphics then updates the placement, and only after that walks the
 * tree, since the rectangles depend on it. The walk carries the group alpha, the parent's
 * rectangle and the sorting canvas down to each node. A nested canvas is drawn as part of its
 * root's walk and takes its mode, camera and scale from the root. One running counter gives each
 * graphic its place in the hierarchy order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextEngine.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Color WithAlpha(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

// The image's rectangle, cut at its fill amount from the left, as a textured quad; of a
// sprite's picture only the part kept in its texture is drawn, where it lies in the whole.
void AddImage(DrawList& list, DrawList::State state, const Image& image, const Rect& rect,
              const Affine2D& toTarget, float alpha) {
    const float fill = image.FillAmount();
    const Sprite* sprite = image.Sprite().get();
    // Stops before the divisions below when nothing would show. An image with no sprite, or whose
    // sprite has no texture, passes and becomes a quad over the filled part of its rectangle.
    if (fill <= 0 || rect.width <= 0 || rect.height <= 0 || (sprite && sprite->Empty())) return;
    float left = rect.x, right = rect.x + rect.width * fill, bottom = rect.y, top = rect.YMax();
    DrawList::UvRect uv;
    if (sprite && sprite->texture) {
        const auto size =
            Vector2(static_cast<float>(sprite->size.x), static_cast<float>(sprite->size.y));
        const auto kept = Vector2(static_cast<float>(sprite->TrimmedSize().x),
                                  static_cast<float>(sprite->TrimmedSize().y));
        // The picture's columns drawn: those kept in the texture, up to the fill.
        const auto from = static_cast<float>(sprite->trimTopLeft.x);
        // For a picture 100 wide whose kept part is 60 wide from column 10, a fill of 0.5 draws
        // columns 10 to 50; on a rectangle 200 wide from x = 0 that is 20 to 100. A fill of 0.1
        // ends at column 10, where the kept part begins, so nothing is drawn.
        const float to = std::min(from + kept.x, size.x * fill);
        if (to <= from) return;
        left = rect.x + rect.width * from / size.x;
        right = rect.x + rect.width * to / size.x;
        // The trim counts down from the picture's top while the rectangle's y runs up, so it is
        // taken off the top edge: 5 of 80 rows on a rectangle 160 high lowers the top by 10.
        top = rect.YMax() - rect.height * static_cast<float>(sprite->trimTopLeft.y) / size.y;
        bottom = rect.y + rect.height * static_cast<float>(sprite->trimBottomRight.y) / size.y;
        const auto x = static_cast<float>(sprite->position.x);
        const auto y = static_cast<float>(sprite->position.y);
        uv.topLeft = sprite->texture->Uv({x, y});
        // The right edge moves in with the fill, so the picture is cut rather than squeezed: with
        // the kept part at x = 300, columns 10 to 50 are read from 300 to 340.
        uv.bottomRight = sprite->texture->Uv({x + to - from, y + kept.y});
        state.texture = sprite->texture.get();
    }
    state.material = image.Material().get();
    list.AddQuad(state,
                 {toTarget.Apply({left, top}), toTarget.Apply({right, top}),
                  toTarget.Apply({right, bottom}), toTarget.Apply({left, bottom})},
                 uv, Color32(WithAlpha(image.Color(), alpha)));
}

float PixelsPerUnit(const Affine2D& toTarget) {
    return Vector2{toTarget.a, toTarget.b}.Magnitude();
}

// Maps a text's layout pixels, which run from its box's top left with y down, to the list's.
Affine2D FromLayout(const Rect& rect, const Affine2D& toTarget) {
    // Dividing by the scale cancels the one in toTarget, so that a layout pixel comes out as a
    // pixel of the list. With 2 pixels per unit and a box whose top left is (-50, 20), layout
    // point (10, 6) lands at (-45, 17) in the node's space. The scale must not be zero, which both
    // callers check first.
    const float pixelsPerUnit = PixelsPerUnit(toTarget);
    return toTarget * Affine2D::Translation({rect.x, rect.YMax()}) *
           Affine2D::Scaling({1 / pixelsPerUnit, -1 / pixelsPerUnit});
}

// The text laid out in screen pixels; `toTarget` maps the node's space to the list's pixels.
void AddText(DrawList& list, const DrawList::State& state, Text& text, const Rect& rect,
             const Affine2D& toTarget, float alpha) {
    const float pixelsPerUnit = PixelsPerUnit(toTarget);
    if (!Renderer::Exists() || pixelsPerUnit <= 0) return;
    Renderer::Current().Text().Submit(list, text.Layout(pixelsPerUnit), FromLayout(rect, toTarget),
                                      WithAlpha(text.Color(), alpha), state);
}

// The list's pixels that the rectangle covers.
SDL_Rect PixelBounds(const Rect& rect, const Affine2D& toTarget) {
    // All four corners are taken because the transform may turn the rectangle; the result is then
    // the upright box around it, larger than the rectangle itself.
    const std::array<Vector2, 4> corners{
        toTarget.Apply({rect.x, rect.y}), toTarget.Apply({rect.XMax(), rect.y}),
        toTarget.Apply({rect.XMax(), rect.YMax()}), toTarget.Apply({rect.x, rect.YMax()})};
    const auto [left, right] =
        std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] =
        std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const auto pixel = [](float at) { return static_cast<int>(std::lround(at)); };
    // The size is the difference of the rounded edges, so rectangles that share an edge still
    // meet. Edges at 10.4 and 20.6 give x = 10 and width 11; rounding the width of 10.2 by itself
    // would end a pixel short.
    return {pixel(left), pixel(top), pixel(right) - pixel(left), pixel(bottom) - pixel(top)};
}

// The input field whose label the text is: a label sits on its field's node or below it.
InputField* FieldShowing(const Text& text) {
    for (Node* node = &text.GetNode(); node; node = node->Parent()) {
        auto* field = node->GetComponent<InputField>();
        // Being below a field is not enough: other texts there are not its TextComponent, and are
        // drawn as plain text by AddText.
        if (field && field->TextComponent() == &text) return field;
    }
    return nullptr;
}

// An input field's label: clipped to its rectangle and scrolled to keep the caret in view,
// over the selection and under the caret.
void AddFieldText(DrawList& list, DrawList::State state, int& hierarchyOrder, InputField& field,
                  Text& text, const Rect& rect, const Affine2D& toTarget, float alpha) {
    const float pixelsPerUnit = PixelsPerUnit(toTarget);
    if (!Renderer::Exists() || pixelsPerUnit <= 0) return;
    const TextLayout& layout = text.Layout(pixelsPerUnit);
    // The field works in layout pixels, so the width is scaled to match the layout before it is
    // passed.
    const InputField::Look look =
        field.LabelLook(layout, rect.width * pixelsPerUnit, pixelsPerUnit);
    // The scroll is applied in layout space, ahead of the mapping: a scroll of 30 moves the text
    // and its bars 30 layout pixels to the left. The clip below comes from the unscrolled
    // rectangle and stays put.
    const Affine2D fromLayout =
        FromLayout(rect, toTarget) * Affine2D::Translation({-look.scroll, 0});
    const float height = rect.height * pixelsPerUnit;
    state.clip = PixelBounds(rect, toTarget);
    // Each in its own place in the drawing order, so that texture grouping keeps them in order.
    const auto addBar = [&](InputField::Span span, Color color) {
        // The counter is the caller's, passed by reference. Starting at 7, a selection takes 7,
        // the text 8 and the caret 9, and the next graphic goes on from 10; without selection or
        // caret only the text takes a number.
        state.hierarchyOrder = hierarchyOrder++;
        list.AddQuad(state,
                     {fromLayout.Apply({span.from, 0}), fromLayout.Apply({span.to, 0}),
                      fromLayout.Apply({span.to, height}), fromLayout.Apply({span.from, height})},
                     {}, Color32(WithAlpha(color, alpha)));
    };
    if (look.selection) addBar(*look.selection, field.SelectionColor());
    state.hierarchyOrder = hierarchyOrder++;
    Renderer::Current().Text().Submit(list, layout, fromLayout, WithAlpha(text.Color(), alpha),
                                      state);
    if (look.caret) addBar(*look.caret, text.Color());
}

}  // namespace

Canvas::Canvas() {
    Instances().push_back(this);
}

Canvas::~Canvas() {
    auto& all = Instances();
    // The constructor has entered this canvas, so the search finds it; erase must not be given the
    // end of the list.
    all.erase(std::find(all.begin(), all.end(), this));
}

std::vector<Canvas*>& Canvas::Instances() {
    // Made at the first call, so it exists by the time the first canvas registers itself.
    static std::vector<Canvas*> instances;
    return instances;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetNode().AddComponent<RectTransform>();
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself. A disabled canvas above counts as
    // well, since only its presence is tested.
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (node->GetComponent<Canvas>()) return false;
    }
    return true;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        // Does not stop at the first canvas found: the last one met on the way up is the
        // outermost.
        if (const auto* canvas = node->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

bool Canvas::IsOverlay() const {
    if (!IsRootCanvas()) return RootCanvas().IsOverlay();
    // A canvas meant for a camera falls back to being an overlay while it has none, so it is still
    // drawn, through SubmitOverlay.
    return _renderMode == RenderMode::ScreenSpaceOverlay ||
           (_renderMode == RenderMode::ScreenSpaceCamera && !_worldCamera);
}

Camera* Canvas::EventCamera() const {
    if (!IsRootCanvas()) return RootCanvas().EventCamera();
    // Null tells ScreenToWorld to use the screen point unchanged, because an overlay is placed
    // directly in screen pixels.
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
    // UpdatePlacement divides by this factor, so zero or less is replaced by 1.
    return factor > 0 ? factor : 1;
}

void Canvas::UpdatePlacement() {
    // Nested canvases are laid out by their parents, and those in world space stay where they were
    // put.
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
        // World units per pixel, times the scale: an orthographic size of 5 over 1000 pixels is
        // 0.01, and with a scale of 2 one canvas unit is 0.02. The height of 1000 / 2 = 500 units
        // then covers 10 world units, the camera's whole view.
        worldScale *= 2 * camera->OrthographicSize() / pixels.height;
    }
    // Here and below a value is set only when it differs, so a canvas that stays put is not
    // written to every frame.
    if (transform.Position() != position) transform.SetPosition(position);
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
    const Node* parent = GetNode().Parent();
    const Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3::One();
    // Divides the parent's scale out, so that the canvas ends up at worldScale whatever it hangs
    // under: below a parent of scale 2, a wanted 0.02 is set as 0.01.
    const Vector3 localScale{worldScale / parentScale.x, worldScale / parentScale.y,
                             worldScale / parentScale.z};
    if (transform.LocalScale() != localScale) transform.SetLocalScale(localScale);

    // Anchors and pivot go to the middle to agree with the position above, which is the centre of
    // the screen rectangle.
    const Vector2 middle{0.5f, 0.5f};
    if (rect->AnchorMin() != middle || rect->AnchorMax() != middle)
        rect->SetAnchors(middle, middle);
    if (rect->Pivot() != middle) rect->SetPivot(middle);
    // The size is in canvas units: 1920×1080 pixels at a scale of 1.5 become 1280×720.
    if (rect->SizeDelta() != pixels.Size() / scale) rect->SetSizeDelta(pixels.Size() / scale);
    // Also brings nodes moved under the canvas since the last frame in line with their parents.
    rect->ApplyLayout();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Camera* camera = EventCamera();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                  : Vector3{screen.x, screen.y, 0};
}

void Canvas::Walk(const Visitor& visit) {
    Node& node = GetNode();
    const Node* parent = node.Parent();
    const auto* rect = node.GetComponent<RectTransform>();
    // Starts from the alpha of the groups above, so that they fade this canvas too when it is
    // nested.
    WalkFrom(node, *this, parent ? CanvasGroup::AlphaAt(*parent) : 1,
             rect ? rect->ParentRect() : Rect{}, visit);
}

void Canvas::WalkFrom(Node& node, const Canvas& sorting, float parentAlpha, const Rect& parentRect,
                      const Visitor& visit) {
    if (!node.ActiveInHierarchy()) return;
    const Canvas* drawsWith = &sorting;
    // A disabled nested canvas hides its whole branch. The canvas the walk started from is exempt,
    // and its enabled state is not looked at here.
    if (const auto* nested = node.GetComponent<Canvas>(); nested && nested != this) {
        if (!nested->Enabled()) return;
        if (nested->OverrideSorting()) drawsWith = nested;
    }
    const auto* rect = node.GetComponent<RectTransform>();
    const WalkStep step{*drawsWith, CanvasGroup::AlphaAt(node, parentAlpha), rect,
                        rect ? rect->RectWithin(parentRect) : Rect{}};
    // Parents are visited before their children and siblings in order, so children get later
    // places in the drawing order. A node without a RectTransform hands an empty parent rectangle
    // down.
    visit(node, step);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        WalkFrom(*node.Child(i), *drawsWith, step.alpha, step.rect, visit);
}

void Canvas::Submit(DrawList& list, const Camera& camera) {
    if (!IsRootCanvas() || IsOverlay()) return;
    // A canvas in world space goes to whichever camera is passed in, one in camera space only to
    // its own.
    if (_renderMode == RenderMode::ScreenSpaceCamera && &camera != _worldCamera.Get()) return;
    SubmitGraphics(list, camera.WorldToTarget());
}

void Canvas::SubmitOverlay(DrawList& list, const Affine2D& toTarget) {
    if (IsRootCanvas() && IsOverlay()) SubmitGraphics(list, toTarget);
}

void Canvas::SubmitGraphics(DrawList& list, const Affine2D& worldToTarget) {
    UpdatePlacement();
    int hierarchyOrder = 0;
    // The layer is looked up by name once for each canvas whose sorting nodes draw with.
    const Canvas* layerOf = nullptr;
    int layer = 0;
    Walk([&](Node& node, const WalkStep& step) {
        // Nothing is drawn for a node without a rectangle, but the walk still goes on to its
        // children.
        if (!step.rectTransform) return;
        const Affine2D toTarget = worldToTarget * Affine2D::FromTransform(node.GetTransform());
        if (layerOf != &step.sorting) {
            layerOf = &step.sorting;
            layer = SortingLayers::IndexOf(step.sorting.SortingLayerName());
        }
        DrawList::State state;
        state.sortingLayer = layer;
        state.sortingOrder = step.sorting.SortingOrder();
        // Images come before texts, so on a node that has both the text lies over the image,
        // whichever was added first. Inactive ones take no number.
        node.ForEachComponent<Image>([&](const Image& image) {
            if (!image.IsActiveAndEnabled()) return;
            state.hierarchyOrder = hierarchyOrder++;
            AddImage(list, state, image, step.rect, toTarget, step.alpha);
        });
        node.ForEachComponent<Text>([&](Text& text) {
            if (!text.IsActiveAndEnabled()) return;
            if (InputField* field = FieldShowing(text)) {
                AddFieldText(list, state, hierarchyOrder, *field, text, step.rect, toTarget,
                             step.alpha);
                return;
            }
            state.hierarchyOrder = hierarchyOrder++;
            AddText(list, state, text, step.rect, toTarget, step.alpha);
        });
    });
}

}  // namespace engine
