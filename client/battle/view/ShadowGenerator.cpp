/*
 * Turns a token's arrow and wall masks into pictures on a slot marker. CastShadow gets a marker
 * from the pool if the caller's handle is empty, maps each mask to a picture number with SideIndex
 * and sets the resulting paths through the marker's ShadowElementsHolder. The caller keeps the
 * handle, so passing it again redraws the same marker.
 */
#include "client/battle/view/ShadowGenerator.h"

#include <array>
#include <utility>

#include "brask/pooling/Pool.h"
#include "client/battle/view/ShadowElementsHolder.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "protocol/model/Direction.h"

namespace {

// Each straight side has its own bit, so sets are formed with OR: E | S is 20. A mask with any bit
// besides these four matches no entry of SideSets.
constexpr int N = 1;
constexpr int E = 4;
constexpr int S = 16;
constexpr int W = 64;

// The sets of straight sides in the order of their pictures.
constexpr std::array<int, 15> SideSets{S,         W,         N,         E,         E | S,
                                       S | W,     W | N,     N | E,     N | S,     E | W,
                                       E | S | W, S | W | N, W | N | E, N | E | S, N | E | S | W};

// Slot markers lie on the board just under the hand tokens.
constexpr const char* MarkerLayer = "Token";

LootSprite& Picture(engine::Node& marker, const char* name, int order) {
    engine::Node& node = marker.AddChild(name);
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerName(MarkerLayer);
    renderer.SetSortingOrder(order);
    auto& picture = node.AddComponent<LootSprite>();
    picture.SetSpriteRenderer(&renderer);
    return picture;
}

}  // namespace

// Needs an exact match: N | E = 5 is entry 7, while 0 or a mask with another bit set falls through
// to 15. The position is part of the picture's path, so reordering SideSets changes which picture
// is drawn.
int ShadowGenerator::SideIndex(int mask) {
    for (size_t i = 0; i < SideSets.size(); ++i)
        if (SideSets[i] == mask) return static_cast<int>(i);
    return SideCount - 1;
}

std::string ShadowGenerator::ArrowSprite(int index) {
    return "art/slots/Arrows_" + std::to_string(index);
}

std::string ShadowGenerator::WallShadow(int index) {
    return "art/slots/Walls_" + std::to_string(index);
}

const engine::Template& ShadowGenerator::Prefab() {
    // Built on the first call and shared from then on; being static, it stays valid for the
    // pointers that ShadowPrefab holds by default.
    static const engine::Template prefab("SlotMarker", [](engine::Node& root) {
        // The rising orders stack the three pictures: walls lowest, arrows over them and the
        // highlight on top.
        LootSprite& walls = Picture(root, "Walls", -3);
        LootSprite& arrows = Picture(root, "Arrows", -2);
        LootSprite& selected = Picture(root, "Selected", -1);
        selected.SetResourcePath("art/slots/Selected");
        root.AddComponent<ShadowElementsHolder>().SetParts(arrows, walls, selected.GetNode());
    });
    return prefab;
}

void ShadowGenerator::CastShadow(engine::Handle<engine::Node>& shadow, int arrows, int walls) {
    // ShadowPrefab can be set to null; an empty handle then stays empty and nothing is drawn.
    if (!shadow && ShadowPrefab) {
        engine::Node& marker = brask::Pool::Instantiate(*ShadowPrefab);
        if (_shadowParent) marker.SetParent(*_shadowParent, false);
        shadow = &marker;
    }
    ShadowElementsHolder* holder = shadow ? shadow->GetComponent<ShadowElementsHolder>() : nullptr;
    if (!holder) return;
    if (LootSprite* picture = holder->Arrows())
        picture->SetResourcePath(ArrowSprite(SideIndex(arrows)));
    if (LootSprite* picture = holder->Walls())
        picture->SetResourcePath(WallShadow(SideIndex(walls)));
}
