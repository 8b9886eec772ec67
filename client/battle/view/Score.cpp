#include "client/battle/view/Score.h"

#include "engine/core/Node.h"

void Score::Build(engine::Node&) {}
void Score::SetValue(int32_t value) {
    _value = value;
}
void Score::Set(int32_t) {}
void Score::ClearValueVisualization() {}
engine::Node* Score::GetDigitObject(int) const {
    return nullptr;
}
void Score::CreateDigitSprite(int, int) {}
void Score::CreateMinusSprite(int) {}
engine::Routine Score::MoveToScoresCounterPosition(engine::Vector3,
                                                   std::shared_ptr<engine::RoutineHandle>) {
    co_return;
}
void Score::SetSprites(std::array<SpritePointer, 10> digits, SpritePointer minus) {
    _digitSprites = std::move(digits);
    _minusSprite = std::move(minus);
}
engine::Node& Score::SlotObject(int) {
    return GetNode();
}
void Score::ShowSprite(int, SpritePointer) {}
