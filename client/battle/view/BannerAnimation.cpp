#include "client/battle/view/BannerAnimation.h"

void BannerAnimation::Show() {}
void BannerAnimation::Hide() {}
engine::Routine BannerAnimation::ShowRoutine(bool) {
    co_return;
}
engine::Routine BannerAnimation::HideRoutine() {
    co_return;
}
void BannerAnimation::Awake() {}
