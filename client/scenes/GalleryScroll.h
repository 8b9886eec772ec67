#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/IDragHandler.h"
#include "engine/ui/RectTransform.h"

union SDL_Event;

// Scrolls the gallery's page under the pointer's drag and the mouse wheel: moves the content
// up and down inside its own rectangle, never past the content's top or bottom, and keeps
// active only the content's rows that are in view.
class GalleryScroll final : public engine::Component, public engine::IDragHandler {
public:
    // Canvas units per notch of the wheel.
    static constexpr float WheelStep = 120;

    // The content hangs from the top of this rectangle and is `height` canvas units tall; its
    // children hang from its top left.
    void SetContent(engine::RectTransform& content, float height);

    // Canvas units of the content above the top of the view.
    float Offset() const { return _offset; }
    void ScrollTo(float offset);
    // How far the content can scroll: its height less the view's.
    float Range() const;
    float ViewHeight() const;

    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Scrolls again when the view changes size.
    void Update() override;

private:
    static int OnEvent(void* scroll, SDL_Event* event);

    engine::Handle<engine::RectTransform> _content;
    float _contentHeight = 0;
    float _offset = 0;
    float _viewHeight = 0;
};
