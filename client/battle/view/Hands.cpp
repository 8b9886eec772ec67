/*
 * Builds the two hand lines and the shadow generator under one node, then answers where a token
 * rests and passes on shadow requests. Build makes the parts, ties each line to its anchors in the
 * HUD and stores them through SetParts. Before SetParts, or when a part is gone, updates and
 * shadow requests do nothing.
 */
#include "client/battle/view/Hands.h"

#include "client/battle/view/ArrangeTokens.h"
#include "client/battle/view/ShadowGenerator.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace {

ArrangeTokens& Line(engine::Node& hands, const char* name, engine::Node* hud, const char* start,
                    const char* end) {
    auto& line = hands.AddChild(name).AddComponent<ArrangeTokens>();
    engine::Node* startNode = hud ? hud->FindInChildren(start) : nullptr;
    engine::Node* endNode = hud ? hud->FindInChildren(end) : nullptr;
    auto* startRect = startNode ? startNode->GetComponent<engine::RectTransform>() : nullptr;
    auto* endRect = endNode ? endNode->GetComponent<engine::RectTransform>() : nullptr;
    // A line needs both ends. If either anchor is missing, the line is still made and returned,
    // but without anchors.
    if (startRect && endRect) line.SetAnchors(*startRect, *endRect);
    return line;
}

}  // namespace

Hands& Hands::Build(engine::Node& battle, UIHolder& holder) {
    engine::Node& root = battle.AddChild("Hands");
    engine::Node* hud = &holder.GetNode();
    ArrangeTokens& players =
        Line(root, "PlayersHand", hud, UIHolder::PlayerHandStart, UIHolder::PlayerHandEnd);
    ArrangeTokens& enemys =
        Line(root, "EnemysHand", hud, UIHolder::EnemyHandStart, UIHolder::EnemyHandEnd);
    auto& shadows = root.AddChild("Shadows").AddComponent<ShadowGenerator>();
    shadows.SetShadowParent(&shadows.GetNode());
    auto& hands = root.AddComponent<Hands>();
    hands.SetParts(players, enemys, shadows);
    return hands;
}

void Hands::SetParts(ArrangeTokens& playersHand, ArrangeTokens& enemysHand,
                     ShadowGenerator& shadowGenerator) {
    _playersHand = &playersHand;
    _enemysHand = &enemysHand;
    _shadowGenerator = &shadowGenerator;
}

void Hands::UpdateTokenLines() {
    if (_playersHand) _playersHand->UpdateLine();
    if (_enemysHand) _enemysHand->UpdateLine();
}

engine::Vector3 Hands::GetTokenPosition(const std::string& playerId, float d) const {
    // Any id other than the local user's picks the enemy's line, and so does every id while no
    // user data is loaded.
    const bool local = DataBase::Udb() && DataBase::Udb()->PlayerId == playerId;
    ArrangeTokens* line = local ? _playersHand.Get() : _enemysHand.Get();
    engine::Vector3 position = line ? line->GetPosition(d) : engine::Vector3();
    // Replaces the line's own z. Without a line the result is (0, 0, -1).
    position.z = -1;
    return position;
}

// The handle is passed by reference, so that the generator can work on the caller's own slot, such
// as an entry of the game's shadow list.
void Hands::CastTokenShadow(engine::Handle<engine::Node>& shadow, int arrows, int walls) {
    if (_shadowGenerator) _shadowGenerator->CastShadow(shadow, arrows, walls);
}
