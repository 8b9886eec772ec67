/*
 * Each frame derives the target's order from the source's, writing only changes.
 */
#include "client/ui/SortingOrderFollower.h"

void SortingOrderFollower::Update() {
    if (!_source || !_target) return;
    const int order = _source->SortingOrder() + _delta;
    if (_target->SortingOrder() != order) _target->SetSortingOrder(order);
}
