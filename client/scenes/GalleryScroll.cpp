/*
 * Keeps one offset, clamped to the page, and turns it into the content's position. The drag, the
 * wheel, a change of view size and new content all go through ScrollTo, which also decides which
 * children are active.
 */
#include "client/scenes/GalleryScroll.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"

void GalleryScroll::SetContent(engine::RectTransform& content, float height) {
    _content = &content;
    _contentHeight = height;
    ScrollTo(_offset);
}

void GalleryScroll::ScrollTo(float offset) {
    // Remembered so that Update can tell when the view has changed size.
    _viewHeight = ViewHeight();
    _offset = std::clamp(offset, 0.0f, Range());
    if (!_content) return;
    _content->SetAnchoredPosition({0, _offset});
    engine::Node& content = _content->GetNode();
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        engine::Node& child = *content.Child(i);
        auto* rect = child.GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const float top = -rect->AnchoredPosition().y;
        // A child from 300 to 400 is off at offset 400 and on at 399; touching the edge does not
        // count as in view.
        child.SetActive(top < _offset + _viewHeight && top + rect->Height() > _offset);
    }
}

float GalleryScroll::Range() const {
    return std::max(0.0f, _contentHeight - ViewHeight());
}

float GalleryScroll::ViewHeight() const {
    const auto* view = GetComponent<engine::RectTransform>();
    return view ? view->Height() : 0;
}

void GalleryScroll::OnDrag(engine::PointerEventData& eventData) {
    const auto* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;
    // Screen y runs up: dragging up brings the lower content into view.
    ScrollTo(_offset + eventData.delta.y / pixelsPerUnit);
}

void GalleryScroll::Update() {
    if (ViewHeight() != _viewHeight) ScrollTo(_offset);
}

void GalleryScroll::OnEnable() {
    // The wheel comes straight from SDL. OnDisable must pass the same function and pointer to
    // remove the watch, or SDL would go on calling a disabled component.
    SDL_AddEventWatch(&GalleryScroll::OnEvent, this);
}

void GalleryScroll::OnDisable() {
    SDL_DelEventWatch(&GalleryScroll::OnEvent, this);
}

int GalleryScroll::OnEvent(void* scroll, SDL_Event* event) {
    if (event->type == SDL_MOUSEWHEEL) {
        auto& self = *static_cast<GalleryScroll*>(scroll);
        const float notches = event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                  ? -event->wheel.preciseY
                                  : event->wheel.preciseY;
        // Turning the wheel away from the player scrolls back up the page.
        self.ScrollTo(self._offset - notches * WheelStep);
    }
    // SDL ignores what a watch returns.
    return 1;
}
