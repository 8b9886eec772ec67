#pragma once

#include "client/lobby/ui/TextValueDisplay.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

// The header's fame: the number, and a bar whose right edge stands at the progress within the
// current fame level.
class FameHeaderDisplay final : public TextValueDisplay {
public:
    // Scene setting: the bar, laid out between its anchors.
    void SetBar(engine::RectTransform* bar) { _bar = bar; }

protected:
    void OnChange(int value, float progress) override;

private:
    engine::Handle<engine::RectTransform> _bar;
};
