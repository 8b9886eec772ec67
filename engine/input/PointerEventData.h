#pragma once

#include "engine/core/Handle.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Node;

// What a pointer handler hears about the pointer: where it is on the screen
// (pixels, origin at the bottom left), how far it moved since the last event,
// where it went down, and the objects it is over, pressing and dragging.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    bool dragging = false;
    // The presses in quick succession this one ends: 2 for the second press of a double click.
    int clickCount = 1;
    // The object under the pointer that the event was found for.
    Handle<Node> pointerCurrentRaycast;
    Handle<Node> pointerEnter;
    Handle<Node> pointerPress;
    Handle<Node> pointerDrag;
};

}  // namespace engine
