#include "client/battle/view/MapScaler.h"

#include "client/battle/view/Sticking.h"

void MapScaler::UpdateMapScale() {}
void MapScaler::UpdateMapScale(const engine::Bounds&) {}
void MapScaler::OnDisable() {
    Sticking::UpdateDelta(nullptr);
}
