/*
 * Builds a board cell and keeps its picture in step with its data, owner and highlights. SetData
 * installs the frames and resets the owner; SetPlayerId then recolours at once or through a
 * routine, and both ways end in ShowOwnerLook, which picks material and frames. Shading works on
 * the colour alone and blinking on the material alone, and each finds its way back from stored
 * state: _originalColor for the one, _playerId for the other. A press passes the tile's runtime id
 * on to MoveToken.
 */
#include "client/battle/view/Tile.h"

#include <utility>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/battle/view/Crown.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/MoveToken.h"
#include "client/battle/view/Score.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/TileData.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/input/HitArea.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/model/C.h"

namespace {

constexpr engine::Color White{1, 1, 1, 1};
// The touch area: the cell's top face, a little inside its corners.
constexpr engine::Vector2 HitSize{2.4f, 1.8f};
constexpr engine::Vector3 CrownPosition{0, 0.45f, 0};

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void Tile::SetParts(Parts parts) {
    _parts = std::move(parts);
}

void Tile::Build(engine::Node& root) {
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerName(std::string(C::SortingLayer_Tile));
    auto& animation = root.AddComponent<brask::AnimatedSprite>();
    animation.SetPlayAutomatically(false);
    root.AddComponent<engine::HitArea>().SetSize(HitSize);

    engine::Node& forbidden = root.AddChild("Forbidden");
    forbidden.AddComponent<engine::SpriteRenderer>().SetSortingLayerName(
        std::string(C::SortingLayer_TileUI));
    forbidden.AddComponent<LootSprite>().SetResourcePath("art/board/Forbidden");
    forbidden.SetActive(false);

    engine::Node& crown = root.AddChild("Crown");
    crown.GetTransform().SetLocalPosition(CrownPosition);
    Crown::Build(crown);

    Score::Build(root.AddChild("Score"));

    // The Tile component comes last because its Awake searches the children for the Score. The
    // braces follow the field order of Parts.
    root.AddComponent<Tile>().SetParts(
        {&renderer, &animation, &forbidden, crown.GetComponent<::Crown>()});
}

engine::Color Tile::OwnerColor(const std::string& playerId) {
    if (IsEmptyGuid(playerId)) return White;
    const Udb* udb = DataBase::Udb();
    // Until the user's data is there, nobody counts as local and any owner gets the alternative
    // colour.
    const bool local = udb && udb->PlayerId == playerId;
    return (local ? UIHolder::ColorPrimary : UIHolder::ColorAlternative).ToColor();
}

GameTokenView* Tile::Token() const {
    return _token.Get();
}

void Tile::SetToken(GameTokenView* token) {
    _token = token;
}

bool Tile::Playable() const {
    return _data && _data->Playable();
}

int Tile::SortingOrder() const {
    return _parts.spriteRenderer ? _parts.spriteRenderer->SortingOrder() : 0;
}

void Tile::Awake() {
    // The material found here is what ShowOwnerLook gives back to a tile without an owner.
    if (_parts.spriteRenderer) _defaultMaterial = _parts.spriteRenderer->Material();
    _scoreComponent = GetNode().GetComponentInChildren<::Score>(true);
}

void Tile::SetData(std::shared_ptr<const TileData> data) {
    _data = std::move(data);
    if (_parts.animatedSprite) {
        _parts.animatedSprite->SetFrames(_data ? _data->DefaultFrames()
                                               : brask::AnimatedSprite::SpriteList{});
        _parts.animatedSprite->Rewind();
    }
    // _data has to be in place before this call, since the owner's look picks its frames from it.
    SetPlayerId(std::string(), true);
}

void Tile::SetCellIndex(engine::Vector2Int cellIndex) {
    _cellIndex = cellIndex;
    GetTransform().SetLocalPosition(Sticking::CellIndexToCoords(cellIndex, true));
    // Within one row of cells -8..7 the order varies by at most 2 * 15 = 30, less than the 40
    // between rows, so rows do not interleave.
    if (_parts.spriteRenderer)
        _parts.spriteRenderer->SetSortingOrder(Sticking::SortingOrderOf(cellIndex));
}

void Tile::SetCrown(bool show) {
    _showCrown = show;
    if (_parts.crown) _parts.crown->SetCrownEnabled(show);
}

void Tile::SetScore(int32_t score) {
    _score = score;
    if (::Score* part = _scoreComponent.Get()) {
        // Playable() is false without data, so SetData has to come before SetScore for the part to
        // learn the right kind.
        part->SetPlayable(Playable());
        part->SetValue(score);
    }
}

void Tile::SetPlayerId(const std::string& playerId, bool immediately) {
    _playerId = playerId;
    if (immediately) {
        SetColorImmediately(playerId);
    } else {
        SetColor(playerId);
    }
    // If the tile is shaded, lifting the shade then shows the new owner's colour and not the one
    // saved when shading began.
    _originalColor = OwnerColor(playerId);
}

void Tile::SetColor(const std::string& playerId) {
    // A tile that is inactive or disabled keeps its present colour, as no routine is started for
    // it.
    if (!IsActiveAndEnabled()) return;
    StartRoutine(UpdateColor(playerId));
}

void Tile::SetColorImmediately(const std::string& playerId) {
    if (!Enabled() || !_parts.spriteRenderer) return;
    _parts.spriteRenderer->SetColor(OwnerColor(playerId));
    ShowOwnerLook(!IsEmptyGuid(playerId));
}

// The id is taken by value so that the coroutine owns its copy after the caller's string is gone.
engine::Routine Tile::UpdateColor(std::string playerId) {
    engine::SpriteRenderer* renderer = _parts.spriteRenderer.Get();
    if (!renderer) co_return;
    const engine::Color start = renderer->Color();
    const engine::Color target = OwnerColor(playerId);
    const bool owned = !IsEmptyGuid(playerId);
    // The tile may be destroyed while the tween runs, so each step checks the handle before
    // touching it.
    engine::Handle<Tile> self(this);
    co_await brask::Tweener(
        UpdateColorInterval,
        [self, start, target, owned](float t) {
            if (!self || !self->_parts.spriteRenderer) return;
            self->_parts.spriteRenderer->SetColor(Lerp(start, target, t));
            // Material and frames cannot be blended, so they switch once t passes one half. Later
            // steps repeat the call at little cost, because ShowOwnerLook compares before it sets.
            if (t > 0.5f) self->ShowOwnerLook(owned);
        },
        brask::Easing::CubicEaseIn);
}

void Tile::ShowOwnerLook(bool owned) {
    if (!_parts.spriteRenderer) return;
    const auto& look = owned ? engine::Material::Captured() : _defaultMaterial;
    if (_parts.spriteRenderer->Material() != look) _parts.spriteRenderer->SetMaterial(look);
    // A captured tile is drawn from its grey picture, so that the owner's tint shows true.
    if (!_data || !_parts.animatedSprite) return;
    // The grey list can hold a null picture when that art did not load; the tile then keeps its
    // default frames under the tint.
    const TileData::Frames& frames =
        owned && !_data->GrayscaleFrames().empty() && _data->GrayscaleFrames().front()
            ? _data->GrayscaleFrames()
            : _data->DefaultFrames();
    // Without this test the animation would jump back to its first frame on each step of the
    // recolour.
    if (_parts.animatedSprite->Frames() == frames) return;
    _parts.animatedSprite->SetFrames(frames);
    _parts.animatedSprite->Rewind();
}

void Tile::UpdateCrown(bool instantly) {
    // The scale depends on whether a token is set, so SetToken goes before this call.
    if (_parts.crown) _parts.crown->UpdateScale(Token() != nullptr, instantly);
}

void Tile::SetShaded(bool shaded) {
    engine::SpriteRenderer* renderer = _parts.spriteRenderer.Get();
    // The colour is saved only while unshaded. Saving it on a second SetShaded(true) would darken
    // the tile twice, from 1 to 0.35 and then to about 0.12.
    if (!_shaded && renderer) _originalColor = renderer->Color();
    _shaded = shaded;
    if (_parts.forbiddenSprite) _parts.forbiddenSprite->SetActive(shaded && !Playable());
    if (!renderer) return;
    if (shaded) {
        renderer->SetColor({_originalColor.r * ShadeFactor, _originalColor.g * ShadeFactor,
                            _originalColor.b * ShadeFactor, _originalColor.a});
    } else {
        renderer->SetColor(_originalColor);
    }
}

void Tile::SetBlink(bool blink) {
    if (!_parts.spriteRenderer) return;
    if (blink) {
        _parts.spriteRenderer->SetMaterial(engine::Material::Targeted());
    } else {
        // The look is worked out again from the current owner, so a capture during the blink is
        // not lost.
        ShowOwnerLook(!IsEmptyGuid(_playerId));
    }
}

void Tile::OnPointerDown(engine::PointerEventData&) {
    MoveToken::MoveToTile(_runtimeId);
}
