#include "client/battle/view/UIHolder.h"

#include "engine/core/Node.h"

UIHolder& UIHolder::Build(engine::Node& sceneRoot) {
    return sceneRoot.AddChild("UIHolder").AddComponent<UIHolder>();
}
std::vector<PlayerUI*> UIHolder::PlayersUI() const {
    return {};
}
void UIHolder::OnOptionsClick() {}
void UIHolder::OptionsDialogOnButtonClicked(int) {}
void UIHolder::BindCanvases(engine::Camera*) {}
void UIHolder::SetParts(const Parts&) {}
void UIHolder::Awake() {
    _current = this;
}
void UIHolder::Start() {}
void UIHolder::OnDestroy() {}
