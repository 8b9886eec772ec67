/*
 * Looks for a label on its own object when it holds none.
 */
#include "client/lobby/ui/TextValueDisplay.h"

#include <string>

void TextValueDisplay::OnChange(int value, float) {
    if (!_text) _text = GetComponent<engine::Text>();
    if (_text) _text->SetText(std::to_string(value));
}
