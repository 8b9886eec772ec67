#include "client/battle/view/ShadowGenerator.h"

int ShadowGenerator::SideIndex(int) {
    return 15;
}
void ShadowGenerator::CastShadow(engine::Handle<engine::Node>&, int, int) {}
void ShadowGenerator::SetSprites(std::array<std::shared_ptr<const engine::Sprite>, SideCount>,
                                 std::array<std::shared_ptr<const engine::Sprite>, SideCount>) {}
