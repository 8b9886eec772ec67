#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

class Node;

// Finds the UI object the pointer is over: of the images and labels that are
// raycast targets under the screen point, outside groups that let the pointer
// through, the one drawn on top (by canvas, then by drawing order).
class GraphicRaycaster {
public:
    static Node* Raycast(Vector2 screen);
};

}  // namespace engine
