/*
 * Forwards the first SetValue even for 0 and 0, because the remembered numbers start out empty.
 */
#include "client/lobby/ui/AValueDisplay.h"

void AValueDisplay::SetValue(int value, float progress) {
    if (_value == value && _progress == progress) return;
    _value = value;
    _progress = progress;
    OnChange(value, progress);
}
