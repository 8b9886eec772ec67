#include "client/battle/view/Hands.h"

#include "engine/core/Node.h"

Hands& Hands::Build(engine::Node& sceneRoot, UIHolder&) {
    return sceneRoot.AddChild("Hands").AddComponent<Hands>();
}
void Hands::UpdateTokenLines() {}
engine::Vector3 Hands::GetTokenPosition(const std::string&, float) const {
    return {};
}
void Hands::CastTokenShadow(engine::Handle<engine::Node>&, int, int) {}
void Hands::SetParts(ArrangeTokens&, ArrangeTokens&, ShadowGenerator&) {}
