#pragma once

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "tests/engine/input/PointerRecorder.h"
#include "tests/engine/ui/UiFixture.h"

// A 200 × 200 screen with an input system fed by synthetic input, and helpers that put
// pointer recorders on UI images.
class InputFixture : public UiFixture {
protected:
    InputFixture() { renderer.Resize({200, 200}); }

    PointerRecorder& Record(engine::Node& node, std::string name) {
        return node.AddComponent<PointerRecorder>(journal, std::move(name));
    }
    // An image of that size whose centre is `centre` pixels from the canvas's centre.
    engine::Image& RecordedImage(engine::Node& parent, std::string name, engine::Vector2 size,
                                 engine::Vector2 centre = {}) {
        engine::Image& image = AddImage(
            parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, centre}, {1, 1, 1, 1}, name);
        Record(image.GetNode(), std::move(name));
        return image;
    }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    engine::InputSystem input;
    engine::SyntheticInput pointer{input};
};
