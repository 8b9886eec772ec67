#pragma once

#include "engine/core/Template.h"

// The dialogs' templates, each laid out in its build function: the message view in its three
// frame sizes, the buttons of a dialog's bar and of the language list, and the contents that
// several screens open (a message's text, the options, the language list, a token's details).
class DialogTemplates {
public:
    enum class Frame { Small, Medium, Large };

    static const engine::Template& MessageView(Frame frame);
    // A bar button (ButtonWithValue) that shows its value; its caption is for a key.
    static const engine::Template& BarButton();
    // A message's warning sign over its translated text (Localized).
    static const engine::Template& MessageText();
    static const engine::Template& OptionsContent();
    static const engine::Template& LanguagesListContent();
    static const engine::Template& UnitInfoContent();
};
