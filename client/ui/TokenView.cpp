#include "client/ui/TokenView.h"

#include <stdexcept>

#include "engine/core/Template.h"
#include "protocol/data/LdbToken.h"

void TokenView::SetParts(Parts parts) {
    _parts = std::move(parts);
}
void TokenView::Build(engine::Node&) {}
const engine::Template& TokenView::Template() {
    static const engine::Template view("Token View", Build);
    return view;
}
const engine::Template& TokenView::HeartTemplate() {
    static const engine::Template heart("Heart", [](engine::Node&) {});
    return heart;
}
std::optional<SoundKey> TokenView::ActionClip() const {
    return std::nullopt;
}
std::string TokenView::NameKey() const {
    return {};
}
void TokenView::SetOnPopup(bool) {}
void TokenView::SetManaDisabled(bool) {}
void TokenView::SetSkin(std::string) {}
void TokenView::SetOrb(const std::string&) {}
std::optional<brask::AnimatedSprite::WaitInstruction> TokenView::SetBasement(const std::string&,
                                                                             DirectionMask,
                                                                             DirectionMask, bool,
                                                                             bool) {
    return std::nullopt;
}
void TokenView::SetHealth(int32_t value, bool) {
    _health = value;
}
void TokenView::SetMana(int32_t value) {
    _mana = value;
}
int TokenView::FrameForDirection(Direction dir) {
    if (dir == Direction::N) return FrameN;
    if (dir == Direction::E) return FrameE;
    if (dir == Direction::S) return FrameS;
    if (dir == Direction::W) return FrameW;
    throw std::invalid_argument("unsupported direction (dir)");
}
void TokenView::SetupFromLdbToken(const LdbToken&, size_t) {}
void TokenView::OnEnable() {}
void TokenView::Start() {}
engine::Routine TokenView::FadeHeartOut(engine::Handle<engine::Node>) {
    co_return;
}
