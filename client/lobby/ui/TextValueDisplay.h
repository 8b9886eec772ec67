#pragma once

#include "client/lobby/ui/AValueDisplay.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// Shows the value in decimal on a label; the progress is not shown.
class TextValueDisplay : public AValueDisplay {
public:
    // Scene setting: the label; by default the one on this object.
    void SetText(engine::Text* text) { _text = text; }

protected:
    void OnChange(int value, float progress) override;

private:
    engine::Handle<engine::Text> _text;
};
