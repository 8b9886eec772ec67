#include "client/battle/view/Tile.h"

#include "client/battle/view/Crown.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Score.h"
#include "client/battle/view/TileData.h"

void Tile::SetParts(Parts parts) {
    _parts = std::move(parts);
}
void Tile::Build(engine::Node&) {}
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
void Tile::SetData(std::shared_ptr<const TileData> data) {
    _data = std::move(data);
}
void Tile::SetCellIndex(engine::Vector2Int cellIndex) {
    _cellIndex = cellIndex;
}
void Tile::SetCrown(bool show) {
    _showCrown = show;
}
void Tile::SetScore(int32_t score) {
    _score = score;
}
void Tile::SetPlayerId(const std::string& playerId, bool) {
    _playerId = playerId;
}
void Tile::SetColor(const std::string&) {}
void Tile::SetColorImmediately(const std::string&) {}
void Tile::UpdateCrown(bool) {}
void Tile::SetShaded(bool shaded) {
    _shaded = shaded;
}
void Tile::SetBlink(bool) {}
void Tile::OnPointerDown(engine::PointerEventData&) {}
void Tile::Awake() {}
engine::Routine Tile::UpdateColor(std::string) {
    co_return;
}
void Tile::ShowOwnerLook(bool) {}
