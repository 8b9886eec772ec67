#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"

// Puts the lobby's two canvases on their sorting layers: the pages at the back through the main
// camera, the header at the front with the dialogs, so both draw above the pages.
class LobbyPanel final : public engine::Component {
public:
    // Scene settings.
    void SetCanvases(engine::Canvas& canvas, engine::Canvas& headerCanvas) {
        _canvas = &canvas;
        _headerCanvas = &headerCanvas;
    }

protected:
    void Start() override;

private:
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::Canvas> _headerCanvas;
};
