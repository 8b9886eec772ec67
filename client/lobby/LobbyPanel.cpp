/*
 * Runs once at start to set the render mode, camera and sorting of the canvases given through
 * SetCanvases; a canvas whose handle tests false is left out.
 */
#include "client/lobby/LobbyPanel.h"

#include <string>

#include "engine/render/Camera.h"
#include "protocol/model/C.h"

void LobbyPanel::Start() {
    if (_canvas) {
        _canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        _canvas->SetWorldCamera(engine::Camera::Main());
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingLayerName(std::string(C::SortingLayer_Background));
    }
    if (_headerCanvas) {
        _headerCanvas->SetOverrideSorting(true);
        _headerCanvas->SetSortingLayerName(std::string(C::SortingLayer_FrontUI));
    }
}
