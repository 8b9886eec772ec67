/*
 * Stretches the bar by moving its right anchor, keeping the anchor's height.
 */
#include "client/lobby/ui/FameHeaderDisplay.h"

void FameHeaderDisplay::OnChange(int value, float progress) {
    TextValueDisplay::OnChange(value, progress);
    if (_bar) _bar->SetAnchorMax({progress, _bar->AnchorMax().y});
}
