/*
 * Creates at most one mark for a tile or player panel and keeps it in step with the owner. Both
 * Attach overloads build the picture hidden and put the component on the tile or panel itself, not
 * on the picture's node, which LateUpdate switches on and off. LateUpdate asks for the owner each
 * time, so a change of owner needs no notification.
 */
#include "client/battle/view/OwnerMark.h"

#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/Tile.h"
#include "client/data/DataBase.h"
#include "client/ui/LootSprite.h"
#include "client/ui/OwnerMarks.h"
#include "client/ui/UiLayout.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/model/C.h"

namespace {

constexpr const char* MarkName = "Owner Mark";
// On a tile: over its lower corner, under the tokens.
constexpr engine::Vector3 TileMarkPlace{0.75f, -0.55f, 0};

}  // namespace

void OwnerMark::Attach(Tile& tile) {
    engine::Node& node = tile.GetNode();
    // The child's name doubles as the sign that a mark is already attached.
    if (node.FindChild(MarkName)) return;
    engine::Node& mark = node.AddChild(MarkName);
    mark.GetTransform().SetLocalPosition(TileMarkPlace);
    auto& renderer = mark.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerName(std::string(C::SortingLayer_TileUI));
    auto& picture = mark.AddComponent<LootSprite>();
    picture.SetSpriteRenderer(&renderer);
    auto& owner = node.AddComponent<OwnerMark>();
    owner._tile = &tile;
    owner._picture = &picture;
    mark.SetActive(false);
}

void OwnerMark::Attach(PlayerUI& panel) {
    engine::Node* avatar = panel.GetNode().FindChild("Avatar");
    // A panel without an avatar gets no mark.
    if (!avatar || avatar->FindChild(MarkName)) return;
    engine::RectTransform& rect = UiLayout::Place(*avatar, MarkName, {1, 0}, {40, 40}, {-6, 6});
    LootSprite& picture = UiLayout::Art(rect, "");
    auto& owner = panel.GetNode().AddComponent<OwnerMark>();
    owner._panel = &panel;
    owner._picture = &picture;
    rect.GetNode().SetActive(false);
}

std::string OwnerMark::Owner() const {
    if (_tile) return _tile->PlayerId();
    if (_panel) return _panel->PlayerId();
    return {};
}

std::string OwnerMark::Shown() const {
    // A hidden picture keeps its last path, so the node's active flag decides what is reported.
    return _picture && _picture->GetNode().ActiveSelf() ? _picture->ResourcePath() : std::string();
}

void OwnerMark::LateUpdate() {
    if (!_picture) return;
    const std::string owner = Owner();
    const bool shown = OwnerMarks::On() && !IsEmptyGuid(owner);
    if (shown) {
        const bool local = DataBase::Udb() && DataBase::Udb()->PlayerId == owner;
        // The art is chosen before the node is switched on, so a mark does not appear with the
        // previous owner's shape.
        _picture->SetResourcePath(local ? RingArt : DiamondArt);
    }
    if (_picture->GetNode().ActiveSelf() != shown) _picture->GetNode().SetActive(shown);
}
