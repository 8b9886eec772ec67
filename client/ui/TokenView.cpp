/*
 * Draws a token by switching the parts of one node tree between a unit look and a spell look.
 * Build lays out the tree and hands its parts to the view as handles, which the setters test
 * before use. SetBasementLook shows the stand, arrows and walls and hides the orb, SetOrb does the
 * reverse, and SetHealth and SetMana swap the hearts and the cost in the same way. The masks, path
 * and type kept from the last look decide whether the next call does nothing, turns the parts or
 * sets them afresh.
 */
#include "client/ui/TokenView.h"

#include <stdexcept>
#include <utility>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "brask/pooling/Pool.h"
#include "client/assets/ResourceNames.h"
#include "client/sound/SoundController.h"
#include "client/ui/TokenLootData.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/data/LdbToken.h"
#include "protocol/model/C.h"

namespace {

using engine::Node;
using Mode = brask::AnimatedSprite::PlayMode;

// One slot for each side, so a mask of all four sides fits.
constexpr size_t ArrowSlots = 4;
// The token's canvas: 100 canvas units a world unit, as the art is drawn.
constexpr float CanvasScale = 0.01f;
// With CanvasScale applied this is 1.8 by 2 world units.
constexpr engine::Vector2 CanvasSize{180, 200};
constexpr engine::Vector2 HeartSize{40, 38};
constexpr engine::Vector2 ManaSize{64, 64};
constexpr engine::Color ManaInk{1, 1, 1, 1};
// Where the picture stands: upright over a unit's basement, inside a spell's orb.
constexpr engine::Vector3 UnitPicturePosition{0, 0.42f, 0};
constexpr float PictureScale = 0.62f;
// Draw orders inside the token: stand, arrows, walls, picture.
constexpr int BasementOrder = 0;
constexpr int ArrowOrder = 1;
constexpr int WallOrder = 2;
constexpr int PictureOrder = 3;

engine::SpriteRenderer& AddSpriteNode(Node& parent, std::string name, int order, bool animated) {
    Node& node = parent.AddChild(std::move(name));
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerName(std::string(C::SortingLayer_Token));
    renderer.SetSortingOrder(order);
    if (animated) {
        auto& animation = node.AddComponent<brask::AnimatedSprite>();
        // Playing is left to the view: SetOrb, ShowMask and Turn choose the frames and the mode,
        // then start it.
        animation.SetPlayAutomatically(false);
    }
    node.AddComponent<LootSprite>();
    return renderer;
}

// The renderer must come from AddSpriteNode, which puts a LootSprite on each node it makes; the
// result is dereferenced without a test.
LootSprite& LootOf(engine::SpriteRenderer& renderer) {
    return *renderer.GetComponent<LootSprite>();
}

void Show(const engine::Handle<LootSprite>& sprite, bool shown) {
    if (sprite) sprite->GetNode().SetActive(shown);
}

void SetLayer(const engine::Handle<LootSprite>& sprite, std::string_view layer) {
    if (!sprite) return;
    if (auto* renderer = sprite->SpriteRenderer())
        renderer->SetSortingLayerName(std::string(layer));
}

void BuildHeart(Node& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(HeartSize);
    root.AddComponent<engine::Image>().SetRaycastTarget(false);
    root.AddComponent<engine::CanvasGroup>();
    auto& layout = root.AddComponent<engine::LayoutElement>();
    layout.SetPreferredWidth(HeartSize.x);
    layout.SetPreferredHeight(HeartSize.y);
    root.AddComponent<LootSprite>().SetResourcePath("art/tokens/Heart");
}

}  // namespace

void TokenView::SetParts(Parts parts) {
    _parts = std::move(parts);
}

void TokenView::Build(Node& root) {
    Parts parts;
    parts.basement = &LootOf(AddSpriteNode(root, "Basement", BasementOrder, true));
    Node& arrows = root.AddChild("Arrows");
    Node& walls = root.AddChild("Walls");
    for (size_t k = 0; k < ArrowSlots; ++k) {
        parts.arrows.emplace_back(
            &LootOf(AddSpriteNode(arrows, "Arrow " + std::to_string(k), ArrowOrder, true)));
        parts.walls.emplace_back(
            &LootOf(AddSpriteNode(walls, "Wall " + std::to_string(k), WallOrder, true)));
    }
    engine::SpriteRenderer& orb = AddSpriteNode(root, "Orb", BasementOrder, true);
    // The orb is the one part that loops; stand, arrows and walls move only during a turn.
    orb.GetComponent<brask::AnimatedSprite>()->SetMode(Mode::Loop);
    parts.orb = &LootOf(orb);
    engine::SpriteRenderer& image = AddSpriteNode(root, "Image", PictureOrder, false);
    image.GetTransform().SetLocalPosition(UnitPicturePosition);
    image.GetTransform().SetLocalScale({PictureScale, PictureScale, 1});
    parts.image = &LootOf(image);
    parts.manaDisableable = {&image, &orb};

    Node& ui = root.AddChild("UI");
    ui.GetTransform().SetLocalScale({CanvasScale, CanvasScale, 1});
    ui.AddComponent<engine::RectTransform>().SetSizeDelta(CanvasSize);
    auto& canvas = ui.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas.SetSortingLayerName(std::string(C::SortingLayer_TokenUI));
    parts.ui = &canvas;

    Node& hearts = ui.AddChild("Hearts");
    auto& heartsRect = hearts.AddComponent<engine::RectTransform>();
    // Stretched along the canvas's bottom edge: the zero width delta means the full 180 units, and
    // the height is one heart.
    heartsRect.SetAnchors({0, 0}, {1, 0});
    heartsRect.SetPivot({0.5f, 0});
    heartsRect.SetSizeDelta({0, HeartSize.y});
    heartsRect.SetAnchoredPosition({0, 0});
    auto& row = hearts.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Neighbouring hearts overlap by 4 units: four of them take 4 * 40 - 3 * 4 = 148 of the 180
    // units.
    row.SetSpacing(-4);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    parts.heartsPanel = &hearts;

    Node& mana = ui.AddChild("Mana");
    auto& manaRect = mana.AddComponent<engine::RectTransform>();
    // Anchor and pivot are both the bottom right corner, so the plate sits inside the canvas
    // there.
    manaRect.SetAnchors({1, 0}, {1, 0});
    manaRect.SetPivot({1, 0});
    manaRect.SetSizeDelta(ManaSize);
    mana.AddComponent<engine::Image>().SetRaycastTarget(false);
    mana.AddComponent<LootSprite>().SetResourcePath("art/tokens/Mana");
    Node& value = mana.AddChild("Value");
    auto& valueRect = value.AddComponent<engine::RectTransform>();
    // Fills the whole mana plate, so the number is centred on it.
    valueRect.SetAnchors({0, 0}, {1, 1});
    valueRect.SetSizeDelta({0, 0});
    auto& text = value.AddComponent<engine::Text>();
    text.SetFontSize(34);
    text.SetColor(ManaInk);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    parts.manaPanel = &mana;
    parts.manaText = &text;
    // Stays hidden until SetMana is called with a cost other than zero.
    mana.SetActive(false);

    // The view comes last, when all the parts it is handed exist.
    root.AddComponent<TokenView>().SetParts(std::move(parts));
}

const engine::Template& TokenView::Template() {
    // Made on the first call and kept until the program ends, so callers may hold the reference.
    static const engine::Template view("Token View", Build);
    return view;
}

const engine::Template& TokenView::HeartTemplate() {
    static const engine::Template heart("Heart", BuildHeart);
    return heart;
}

std::optional<SoundKey> TokenView::ActionClip() const {
    if (!_parts.image) return std::nullopt;
    // The cast fails for a plain picture record and for a missing one alike, so both give no
    // sound.
    const auto* token = dynamic_cast<const TokenLootData*>(_parts.image->LootData().get());
    if (!token) return std::nullopt;
    return token->AudioClip;
}

std::string TokenView::NameKey() const {
    if (!_parts.image || !_parts.image->LootData()) return {};
    return _parts.image->LootData()->NameKey;
}

// Moves the sprites and the canvas together. They use separate layers, so a part left out would
// stay behind on the layer of the other place.
void TokenView::SetOnPopup(bool onPopup) {
    const std::string_view layer = onPopup ? C::SortingLayer_TokenOnPopup : C::SortingLayer_Token;
    SetLayer(_parts.basement, layer);
    for (const auto& arrow : _parts.arrows)
        SetLayer(arrow, layer);
    for (const auto& wall : _parts.walls)
        SetLayer(wall, layer);
    SetLayer(_parts.orb, layer);
    SetLayer(_parts.image, layer);
    if (_parts.ui) {
        _parts.ui->SetSortingLayerName(
            std::string(onPopup ? C::SortingLayer_TokenOnPopupUI : C::SortingLayer_TokenUI));
    }
}

void TokenView::SetManaDisabled(bool disabled) {
    // Sprite renderers are given the normal material back, while UI images go back to having none.
    const auto& material = disabled ? engine::Material::Disabled() : engine::Material::Normal();
    for (const auto& part : _parts.manaDisableable) {
        engine::Component* component = part.Get();
        if (auto* renderer = dynamic_cast<engine::SpriteRenderer*>(component)) {
            renderer->SetMaterial(material);
        } else if (auto* image = dynamic_cast<engine::Image*>(component)) {
            image->SetMaterial(disabled ? material : nullptr);
        }
    }
    // The hearts are not listed in manaDisableable because SetHealth adds and removes them, so
    // they are looked up through their panel on each call.
    if (!_parts.heartsPanel) return;
    for (size_t i = 0; i < _parts.heartsPanel->ChildCount(); ++i) {
        if (auto* image = _parts.heartsPanel->Child(i)->GetComponent<engine::Image>())
            image->SetMaterial(disabled ? material : nullptr);
    }
}

std::string TokenView::Art(std::string_view resourcePath) const {
    return ResourceNames::ScaledTo(resourcePath, _artScale);
}

void TokenView::SetSkin(std::string resourcePath) {
    if (_parts.image) _parts.image->SetResourcePath(Art(resourcePath));
}

void TokenView::SetOrb(const std::string& resourcePath) {
    // A repeated call leaves the running loop alone instead of rewinding it. The type is tested as
    // well because units keep their path in the same field.
    if (_type == TokenViewType::Spell && resourcePath == _resourcePath) return;
    if (_parts.orb) {
        Show(_parts.orb, true);
        _parts.orb->SetResourcePath(Art(resourcePath));
        if (auto* animation = _parts.orb->AnimatedSprite()) {
            animation->Rewind();
            animation->Play(Mode::Loop);
        }
    }
    for (const auto& arrow : _parts.arrows)
        Show(arrow, false);
    for (const auto& wall : _parts.walls)
        Show(wall, false);
    Show(_parts.basement, false);
    // Centres the picture in the orb; SetBasementLook lifts it back to its place over the stand.
    if (_parts.image) _parts.image->GetTransform().SetLocalPosition({0, 0, 0});
    _resourcePath = resourcePath;
    _type = TokenViewType::Spell;
    // A spell has no sides, so the masks of an earlier unit must not remain to be reported or
    // compared with the next one.
    _arrowMask = DirectionMask::Empty;
    _wallMask = DirectionMask::Empty;
}

namespace {

// The half turn swaps the low four direction bits with the high four.
DirectionMask HalfTurn(DirectionMask mask) {
    const int32_t bits = mask.ToInt();
    return DirectionMask(((bits & 0x0F) << 4) | ((bits >> 4) & 0x0F));
}

// Tells how many frames turn the old masks into the new ones: positive clockwise, negative
// counter-clockwise, 0 when they are no whole turn. An arrow going from N to E without walls gives
// 16, and one going from N to S gives 32, or -32 with the counter-clockwise hint.
int FrameOffset(DirectionMask a0, DirectionMask w0, DirectionMask a1, DirectionMask w1,
                bool directionHintCcw) {
    const bool cw = a0.NextCW4() == a1 && w0.NextCW4() == w1;
    const bool ccw = a0.NextCCW4() == a1 && w0.NextCCW4() == w1;
    // Symmetric masks can fit both ways: arrows on N and S become E and W by either quarter turn.
    // Only then does the hint decide.
    if (cw)
        return directionHintCcw && ccw ? -TokenView::RotationAnimationFrames
                                       : TokenView::RotationAnimationFrames;
    if (ccw) return -TokenView::RotationAnimationFrames;
    if (HalfTurn(a0) == a1) return (directionHintCcw ? -2 : 2) * TokenView::RotationAnimationFrames;
    return 0;
}

constexpr DirectionMask Sides = Direction::N | Direction::E | Direction::S | Direction::W;

// Shows the first sprites on the mask's sides, each standing on its side's frame: of the sheet
// it shows, or as that frame alone of the sheet a still look gives, drawn at the art scale. The
// sheets have no diagonals: a mask from outside that holds one is drawn without it.
void ShowMask(const std::vector<engine::Handle<LootSprite>>& sprites, DirectionMask mask,
              const std::optional<std::string>& stillOf, float artScale) {
    // Diagonals must go before the loop, since FrameForDirection throws for them.
    if ((mask & Sides) != mask) {
        engine::Log::Warning("TokenView draws only the sides of the mask " + mask.ToString());
        mask = mask & Sides;
    }
    size_t k = 0;
    // Each round takes one side off the mask and uses up one slot, even a slot whose handle is
    // empty. A mask of N and W fills two slots, at frames 32 and 16, and the rest are hidden
    // below.
    while (k < sprites.size() && !mask.IsEmpty()) {
        const Direction d = mask.FirstDirection();
        mask = mask.Without(d);
        const int frame = TokenView::FrameForDirection(d);
        if (sprites[k]) {
            Show(sprites[k], true);
            if (stillOf) {
                sprites[k]->SetResourcePath(
                    ResourceNames::ScaledTo(ResourceNames::FrameOf(*stillOf, frame), artScale));
            }
            if (auto* animation = sprites[k]->AnimatedSprite()) {
                // Equal start and end hold the sprite on one frame. Turn later reads EndFrame as
                // the place this slot stands at.
                animation->StartFrame = frame;
                animation->EndFrame = frame;
                animation->Rewind();
                animation->Play(Mode::Once);
            }
        }
        ++k;
    }
    for (; k < sprites.size(); ++k)
        Show(sprites[k], false);
}

// Plays on from the frame where the slot stopped. An arrow on N with offset 16 runs from 32 to 48,
// the frame of E. The sum is not wrapped here: the same turn from E runs from 48 to 64. Without an
// EndFrame both ends stay unset and only the mode applies.
void Turn(const engine::Handle<LootSprite>& sprite, int offset, Mode mode) {
    if (!sprite) return;
    brask::AnimatedSprite* animation = sprite->AnimatedSprite();
    if (!animation) return;
    animation->StartFrame = animation->EndFrame;
    if (animation->EndFrame) animation->EndFrame = *animation->EndFrame + offset;
    animation->Play(mode);
}

}  // namespace

std::optional<brask::AnimatedSprite::WaitInstruction> TokenView::SetBasement(
    const std::string& resourcePath, DirectionMask arrowMask, DirectionMask wallMask, bool animated,
    bool directionHintCcw) {
    return SetBasementLook(resourcePath, arrowMask, wallMask, animated, directionHintCcw, false);
}

std::optional<brask::AnimatedSprite::WaitInstruction> TokenView::SetBasementLook(
    const std::string& resourcePath, DirectionMask arrowMask, DirectionMask wallMask, bool animated,
    bool directionHintCcw, bool still) {
    // Everything that shapes the look is compared, the still flag too, because a still look and a
    // turning one load different pictures for the same masks.
    if (arrowMask == _arrowMask && wallMask == _wallMask && _type == TokenViewType::Unit &&
        resourcePath == _resourcePath && still == _still)
        return std::nullopt;
    // Must be worked out before the stored masks are overwritten at the end.
    const int offset = FrameOffset(_arrowMask, _wallMask, arrowMask, wallMask, directionHintCcw);
    const std::string base = resourcePath + std::string(ResourceNames::BaseSuffix);
    const std::string arrows = resourcePath + std::string(ResourceNames::ArrowSuffix);
    const std::string walls = resourcePath + std::string(ResourceNames::WallSuffix);
    if (_parts.basement) {
        Show(_parts.basement, true);
        // The stand shows its first frame until it turns.
        _parts.basement->SetResourcePath(Art(still ? ResourceNames::FrameOf(base, 0) : base));
    }
    std::optional<brask::AnimatedSprite::WaitInstruction> wait;
    // A turn keeps each arrow and wall in its slot and moves its frames, so nothing is shown or
    // hidden. Any other change, such as an arrow gained or a new look without animation, deals the
    // sides out to the slots again.
    if (offset != 0 && animated && !still) {
        const Mode mode = offset > 0 ? Mode::Once : Mode::OnceReversed;
        for (const auto& arrow : _parts.arrows)
            Turn(arrow, offset, mode);
        for (const auto& wall : _parts.walls)
            Turn(wall, offset, mode);
        if (brask::AnimatedSprite* basement =
                _parts.basement ? _parts.basement->AnimatedSprite() : nullptr)
            wait = basement->Play(mode);
        SoundController::Instance().Play(SoundKey::RotateUnit, 0);
    } else {
        ShowMask(_parts.arrows, arrowMask, still ? std::optional(arrows) : std::nullopt, _artScale);
        ShowMask(_parts.walls, wallMask, still ? std::optional(walls) : std::nullopt, _artScale);
    }
    // For a turning look ShowMask sets only frames, so the sheets are given here, to hidden slots
    // as well. A still look must skip this, or the whole sheet would replace the single frames
    // ShowMask has just set.
    if (!still) {
        for (const auto& arrow : _parts.arrows) {
            if (arrow) arrow->SetResourcePath(Art(arrows));
        }
        for (const auto& wall : _parts.walls) {
            if (wall) wall->SetResourcePath(Art(walls));
        }
    }
    Show(_parts.orb, false);
    if (_parts.image) _parts.image->GetTransform().SetLocalPosition(UnitPicturePosition);
    _arrowMask = arrowMask;
    _wallMask = wallMask;
    _type = TokenViewType::Unit;
    _resourcePath = resourcePath;
    _still = still;
    return wait;
}

// Brings the row to the wanted number by removing hearts from its end or adding new ones there.
// Going from 5 to 3 removes the fourth and fifth; a negative value counts as 0.
void TokenView::SetHealth(int32_t value, bool animated) {
    _health = value;
    if (_parts.manaPanel) _parts.manaPanel->SetActive(false);
    Node* panel = _parts.heartsPanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    // Collected before any change, because removing and adding hearts alters the panel's children.
    // Hearts already fading carry the ignore-layout mark and are left out, so a second call during
    // the fade neither counts nor removes them again.
    std::vector<engine::Handle<Node>> hearts;
    for (size_t i = 0; i < panel->ChildCount(); ++i) {
        Node* heart = panel->Child(i);
        const auto* layout = heart->GetComponent<engine::LayoutElement>();
        if (heart->ActiveSelf() && !(layout && layout->IgnoreLayout())) hearts.emplace_back(heart);
    }
    const size_t wanted = value > 0 ? static_cast<size_t>(value) : 0;
    for (size_t i = wanted; i < hearts.size(); ++i) {
        Node& heart = *hearts[i];
        // An inactive view does not start the fade; its surplus hearts go straight back to the
        // pool.
        if (animated && IsActiveAndEnabled()) {
            if (auto* layout = heart.GetComponent<engine::LayoutElement>())
                layout->SetIgnoreLayout(true);
            StartRoutine(FadeHeartOut(&heart));
        } else {
            brask::Pool::Destroy(heart);
        }
    }
    for (size_t i = hearts.size(); i < wanted; ++i) {
        Node& heart = brask::Pool::Instantiate(HeartTemplate());
        // The heart may come from the pool in the state the fade left it, marked and fully
        // transparent, so its place in the row, scale, layout mark and alpha are all set again.
        heart.SetParent(*panel, false);
        heart.SetSiblingIndex(static_cast<int>(panel->ChildCount()) - 1);
        heart.GetTransform().SetLocalScale({1, 1, 1});
        if (auto* layout = heart.GetComponent<engine::LayoutElement>())
            layout->SetIgnoreLayout(false);
        if (auto* group = heart.GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    }
}

// Slides the heart down by half its height while its alpha falls from 1 to 0. A heart 38 units
// high is 9.5 units lower and half transparent at t = 0.5. The handle must be valid at the start.
engine::Routine TokenView::FadeHeartOut(engine::Handle<Node> heart) {
    auto* rect = heart->GetComponent<engine::RectTransform>();
    const engine::Vector2 start = rect ? rect->AnchoredPosition() : engine::Vector2{};
    const float drop = rect ? rect->Height() / 2 : 0;
    co_await brask::Tweener(HeartFadeDuration, [heart, start, drop](float t) {
        // The heart may be destroyed while the fade runs, so the handle is tested at every step
        // and once more before the heart goes back to the pool.
        if (!heart) return;
        if (auto* r = heart->GetComponent<engine::RectTransform>())
            r->SetAnchoredPosition({start.x, start.y - drop * t});
        if (auto* g = heart->GetComponent<engine::CanvasGroup>()) g->SetAlpha(1 - t);
    });
    if (heart) brask::Pool::Destroy(*heart);
}

void TokenView::SetMana(int32_t value) {
    _mana = value;
    if (_parts.heartsPanel) _parts.heartsPanel->SetActive(false);
    if (!_parts.manaPanel) return;
    // A cost of 0 shows neither the plate nor the hearts.
    _parts.manaPanel->SetActive(value != 0);
    if (_parts.manaText) _parts.manaText->SetText(std::to_string(value));
}

// The sides lie 16 frames apart in clockwise order, S, W, N, E, so adding RotationAnimationFrames
// to a side's frame gives the next side clockwise; FrameOffset and Turn rely on this spacing.
int TokenView::FrameForDirection(Direction dir) {
    if (dir == Direction::N) return FrameN;
    if (dir == Direction::E) return FrameE;
    if (dir == Direction::S) return FrameS;
    if (dir == Direction::W) return FrameW;
    throw std::invalid_argument("unsupported direction (Parameter 'dir')");
}

void TokenView::SetupFromLdbToken(const LdbToken& token, size_t level) {
    const auto at = [level](const std::vector<int32_t>& values) {
        // The level counts from 0, and a list too short for it gives 0: with two health values,
        // level 2 yields no hearts for a unit and no cost plate for a spell.
        return level < values.size() ? values[level] : 0;
    };
    SetSkin(token.Id);
    if (IsSpell(token.Ability)) {
        SetOrb(std::string(C::DefaultOrbPath));
        SetMana(at(token.Health));
    } else {
        SetBasementLook(std::string(C::DefaultBasementPath), DirectionMask(at(token.Arrows)),
                        DirectionMask(at(token.Walls)), false, false, true);
        SetHealth(at(token.Health), false);
    }
}

void TokenView::OnEnable() {
    // Each enabling puts the token back on the ordinary layers, so SetOnPopup(true) has to be
    // called after the view is enabled.
    SetOnPopup(false);
}

void TokenView::Start() {
    if (_parts.ui) _parts.ui->SetOverrideSorting(true);
}
