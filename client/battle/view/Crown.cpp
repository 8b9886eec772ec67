#include "client/battle/view/Crown.h"

#include "engine/core/Node.h"
#include "engine/core/Template.h"

void Crown::Build(engine::Node&) {}
const engine::Template& Crown::CopyTemplate() {
    static const engine::Template copy("Crown Copy", [](engine::Node&) {});
    return copy;
}
void Crown::SetCrownEnabled(bool enabled) {
    _enabled = enabled;
}
void Crown::UpdateScale(bool, bool) {}
void Crown::Increase(bool) {}
void Crown::Decrease() {}
void Crown::MoveCrownToPlayerUI(engine::Vector3) {}
engine::Routine Crown::Move(engine::Vector3, engine::Vector3, float, float) {
    co_return;
}
engine::Routine Crown::FlyCopy(engine::Handle<engine::Node>, engine::Vector3) {
    co_return;
}
