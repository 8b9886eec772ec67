#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "brask/animation/AnimatedSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

class Crown;
class GameTokenView;
class Score;
class TileData;
class Wall;

// One cell of the board for the whole battle: its look, owner colour, score, crown, the
// token standing on it and the walls on its four sides.
class Tile final : public engine::Component, public engine::IPointerDownHandler {
public:
    // Seconds a change of owner takes to recolour the tile.
    static constexpr float UpdateColorInterval = 0.4f;
    // How much of its colour a shaded tile keeps.
    static constexpr float ShadeFactor = 0.35f;

    // Scene settings: the tile sprite and its frame animation, the marker over a shaded
    // unplayable tile, the crown; the score is the first one found on the tile.
    struct Parts {
        engine::Handle<engine::SpriteRenderer> spriteRenderer;
        engine::Handle<brask::AnimatedSprite> animatedSprite;
        engine::Handle<engine::Node> forbiddenSprite;
        engine::Handle<::Crown> crown;
    };
    void SetParts(Parts parts);

    // The tile of the board as the game lays it out.
    static void Build(engine::Node& root);
    // What is coloured by owner: white for no owner, the local player's colour, the other's.
    static engine::Color OwnerColor(const std::string& playerId);

    int32_t RuntimeId() const { return _runtimeId; }
    void SetRuntimeId(int32_t id) { _runtimeId = id; }
    GameTokenView* Token() const;
    void SetToken(GameTokenView* token);
    const std::string& PlayerId() const { return _playerId; }
    // Only stores the owner; the colour stays as it is.
    void SetPlayerId(std::string playerId) { _playerId = std::move(playerId); }
    // Slots N, E, S, W, in the order of Direction::All4.
    std::array<engine::Handle<Wall>, 4>& Walls() { return _walls; }
    bool Playable() const;
    int SortingOrder() const;
    engine::SpriteRenderer* SpriteRenderer() const { return _parts.spriteRenderer.Get(); }
    ::Score* ScoreComponent() const { return _scoreComponent.Get(); }
    ::Crown* CrownComponent() const { return _parts.crown.Get(); }

    const std::shared_ptr<const TileData>& Data() const { return _data; }
    // Takes the look's frames and clears the owner at once.
    void SetData(std::shared_ptr<const TileData> data);
    engine::Vector2Int CellIndex() const { return _cellIndex; }
    // Places the tile under the map root and sets its draw order.
    void SetCellIndex(engine::Vector2Int cellIndex);
    bool Crown() const { return _showCrown; }
    void SetCrown(bool show);
    int32_t Score() const { return _score; }
    void SetScore(int32_t score);

    void SetPlayerId(const std::string& playerId, bool immediately);
    // The animated recolour alone.
    void SetColor(const std::string& playerId);
    void SetColorImmediately(const std::string& playerId);
    void UpdateCrown(bool instantly);
    bool Shaded() const { return _shaded; }
    void SetShaded(bool shaded);
    void SetBlink(bool blink);

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Routine UpdateColor(std::string playerId);
    // Captured (the grey picture, brightened, under the owner's tint) when owned, else the
    // template's own look and the default frames.
    void ShowOwnerLook(bool owned);

    Parts _parts;
    int32_t _runtimeId = -1;
    engine::Vector2Int _cellIndex;
    std::shared_ptr<const TileData> _data;
    std::string _playerId;
    int32_t _score = 0;
    bool _showCrown = false;
    engine::Handle<GameTokenView> _token;
    std::array<engine::Handle<Wall>, 4> _walls;
    engine::Color _originalColor;
    bool _shaded = false;
    std::shared_ptr<const engine::Material> _defaultMaterial;
    engine::Handle<::Score> _scoreComponent;
};
