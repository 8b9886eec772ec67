#include "client/battle/view/GameTokenViewAnimations.h"

#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Tile.h"

engine::Routine GameTokenViewAnimations::HangTokenOverTile(engine::Handle<GameTokenView>,
                                                           engine::Handle<Tile>, std::string) {
    co_return;
}
engine::Routine GameTokenViewAnimations::HangPlayerTokenOverTile(engine::Handle<GameTokenView>,
                                                                 engine::Handle<Tile>) {
    co_return;
}
engine::Routine GameTokenViewAnimations::DropOnTile(engine::Handle<GameTokenView>,
                                                    engine::Handle<Tile>) {
    co_return;
}
engine::Routine GameTokenViewAnimations::ReturnToHand(engine::Handle<GameTokenView>,
                                                      engine::Handle<Tile>, DirectionMask) {
    co_return;
}
engine::Routine GameTokenViewAnimations::RevertPlayerTokenOverTileState(
    engine::Handle<GameTokenView>, engine::Vector3, engine::Vector3) {
    co_return;
}
engine::Routine GameTokenViewAnimations::TutorialMovement(engine::Handle<GameTokenView>,
                                                          engine::Vector3, engine::Vector3, float) {
    co_return;
}
