/*
 * Builds the node trees of the board's pieces and effects and hands them out as templates. Each
 * accessor keeps its template in a function-local static, constructed on the first call, so later
 * calls return the same object and Fill can store bare addresses. The drop, death and ability
 * effects share BuildEffect and differ in layer, art and sound. The score badge has its own
 * builder, because it is animated by a keyframe clip instead of a sprite sequence.
 */
#include "client/battle/view/BoardTemplates.h"

#include <optional>
#include <string>
#include <vector>

#include "client/battle/logic/GamePrefabs.h"
#include "client/battle/view/DestroyOnAnimComplete.h"
#include "client/battle/view/GameEffect.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/ScoreEffect.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/Wall.h"
#include "client/ui/LootSprite.h"
#include "engine/animation/Animation.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/model/C.h"

namespace {

using engine::Node;
using Property = engine::AnimationClip::Property;

// Effects lie over the tiles: the drop ring under the tokens, the others over them.
constexpr int EffectOrder = 1000;
constexpr float EffectFramesPerSecond = 30;
// The score badge: the avatar in its ring on the left, the points on the right.
constexpr engine::Vector3 AvatarPosition{-0.7f, 0, 0};
// Comes to 0.375, so a picture 176 across is drawn 66 across.
constexpr float AvatarScale = 66.0f / 176;
constexpr engine::Vector3 LabelPosition{0.3f, 0, 0};
// In canvas units: the label node is scaled by 0.01, so 120 by 80 becomes 1.2 by 0.8 in the
// badge's own units.
constexpr engine::Vector2 LabelSize{120, 80};
constexpr int LabelFontSize = 56;
constexpr float ScoreRise = 1.0f;
// Used both as the clip's length and as the time of the last height key, so the badge is still
// rising when the clip ends.
constexpr float ScoreShown = 1.4f;
constexpr const char* DropEffectArt = "art/effects/DropEffect";
constexpr const char* DeathEffectArt = "art/effects/DeathEffect";
constexpr const char* AbilityEffectArt = "art/effects/AbilityEffect";
constexpr const char* ScoreBadgeArt = "art/effects/ScoreEffect";
constexpr const char* ScoreRingArt = "art/effects/ScoreEffect.ring";

// With an empty art only the renderer is added; the caller then attaches its own LootSprite, as
// BuildEffect and the avatar do.
engine::SpriteRenderer& AddSprite(Node& node, std::string_view layer, int order, std::string art) {
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerName(std::string(layer));
    renderer.SetSortingOrder(order);
    if (!art.empty()) node.AddComponent<LootSprite>().SetResourcePath(std::move(art));
    return renderer;
}

// Automatic play is off because GameEffect rewinds and plays the sprite itself whenever the node
// is enabled. An empty clip makes a silent effect.
void BuildEffect(Node& root, std::string_view layer, std::string art,
                 std::optional<SoundKey> clip) {
    AddSprite(root, layer, EffectOrder, "");
    auto& animation = root.AddComponent<brask::AnimatedSprite>();
    animation.SetPlayAutomatically(false);
    animation.SetFramesPerSecond(EffectFramesPerSecond);
    root.AddComponent<LootSprite>().SetResourcePath(std::move(art));
    auto& effect = root.AddComponent<GameEffect>();
    effect.SetClip(clip);
    effect.SetAnimatedSprite(&animation);
}

// The tracks find their target by the name "Body", so it must match the child that
// BuildScoreEffect adds. The scale goes from 0.5 past full size to 1.1 at 0.15 and settles at 1 by
// 0.3, while the height climbs by 1 over the whole 1.4.
engine::AnimationClip ScoreRising() {
    engine::AnimationClip clip;
    clip.name = "Rise";
    clip.length = ScoreShown;
    clip.tracks = {
        {"Body", Property::PositionY, {{0, 0}, {ScoreShown, ScoreRise}}},
        {"Body", Property::ScaleX, {{0, 0.5f}, {0.15f, 1.1f}, {0.3f, 1}}},
        {"Body", Property::ScaleY, {{0, 0.5f}, {0.15f, 1.1f}, {0.3f, 1}}},
    };
    return clip;
}

// All the pictures hang under Body, so the clip moves the badge as a whole and the root stays
// where it was placed. The sorting orders stack them: badge 1000, avatar 1001, ring 1002, label
// 1003.
void BuildScoreEffect(Node& root) {
    const std::string_view layer = C::SortingLayer_TileUI;
    Node& body = root.AddChild("Body");
    ScoreEffect::Parts parts;
    parts.colorable.emplace_back(
        &AddSprite(body.AddChild("Badge"), layer, EffectOrder, ScoreBadgeArt));
    Node& avatar = body.AddChild("Avatar");
    avatar.GetTransform().SetLocalPosition(AvatarPosition);
    avatar.GetTransform().SetLocalScale({AvatarScale, AvatarScale, 1});
    // No art here: the LootSprite is added on the next line so that its pointer can be kept in the
    // parts, and its path is left unset.
    AddSprite(avatar, layer, EffectOrder + 1, "");
    parts.avatar = &avatar.AddComponent<LootSprite>();
    AddSprite(body.AddChild("Ring"), layer, EffectOrder + 2, ScoreRingArt);

    Node& label = body.AddChild("Label");
    label.GetTransform().SetLocalPosition(LabelPosition);
    label.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    label.AddComponent<engine::RectTransform>().SetSizeDelta(LabelSize);
    auto& canvas = label.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas.SetSortingLayerName(std::string(layer));
    canvas.SetSortingOrder(EffectOrder + 3);
    Node& text = label.AddChild("Delta");
    auto& rect = text.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with a zero size delta stretch the text over the label's whole
    // rectangle.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& delta = text.AddComponent<engine::Text>();
    delta.SetFontSize(LabelFontSize);
    delta.SetAlignment(engine::TextAnchor::MiddleCenter);
    delta.SetRaycastTarget(false);
    parts.scoreDelta = &delta;

    // DestroyOnAnimComplete looks for the Animation on its own node, so both have to sit on the
    // root.
    root.AddComponent<engine::Animation>().AddClip(ScoreRising());
    root.AddComponent<DestroyOnAnimComplete>();
    root.AddComponent<::ScoreEffect>().SetParts(std::move(parts));
}

}  // namespace

const engine::Template& BoardTemplates::Tile() {
    static const engine::Template tile("Tile", ::Tile::Build);
    return tile;
}

const engine::Template& BoardTemplates::Wall() {
    // The leading :: is needed, since inside this class plain Wall names the accessor.
    static const engine::Template wall("Wall", [](Node& root) { ::Wall::Build(root); });
    return wall;
}

const engine::Template& BoardTemplates::TokenView() {
    static const engine::Template token("Token", GameTokenView::Build);
    return token;
}

const engine::Template& BoardTemplates::DropEffect() {
    static const engine::Template effect("Drop Effect", [](Node& root) {
        // No clip is given, so the drop effect makes no sound when it is shown.
        BuildEffect(root, C::SortingLayer_Tile, DropEffectArt, std::nullopt);
    });
    return effect;
}

const engine::Template& BoardTemplates::DeathEffect() {
    static const engine::Template effect("Death Effect", [](Node& root) {
        BuildEffect(root, C::SortingLayer_TileUI, DeathEffectArt, SoundKey::UnitDeath);
    });
    return effect;
}

const engine::Template& BoardTemplates::AbilityEffect() {
    static const engine::Template effect("Ability Effect", [](Node& root) {
        BuildEffect(root, C::SortingLayer_TileUI, AbilityEffectArt, SoundKey::UnitAbility);
    });
    return effect;
}

const engine::Template& BoardTemplates::ScoreEffect() {
    static const engine::Template effect("Score Effect", BuildScoreEffect);
    return effect;
}

const std::vector<std::string>& BoardTemplates::PiecesArt() {
    // An art path added to a builder above belongs here too, or it is not loaded with the board.
    // The avatar has no entry because its builder sets no path.
    static const std::vector<std::string> art{::Wall::Art,      DropEffectArt, DeathEffectArt,
                                              AbilityEffectArt, ScoreBadgeArt, ScoreRingArt};
    return art;
}

// Asks for every template and so constructs those not yet made. The pointers carry no ownership
// and stay valid because the templates are statics.
void BoardTemplates::Fill(GamePrefabs& prefabs) {
    prefabs.TokenView = &TokenView();
    prefabs.TileView = &Tile();
    prefabs.AbilityEffect = &AbilityEffect();
    prefabs.DeathEffect = &DeathEffect();
    prefabs.DropEffect = &DropEffect();
    prefabs.ScoreEffectPrefab = &ScoreEffect();
    prefabs.Wall = &Wall();
}
