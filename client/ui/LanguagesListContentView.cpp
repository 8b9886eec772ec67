/*
 * Builds the buttons of the language dialog and turns a click on one into a switch of language
 * followed by the closing of the dialog. SetParts has to run before Initialize, which adds no
 * buttons while there is no list to hold them.
 */
#include "client/ui/LanguagesListContentView.h"

#include "client/ui/ButtonWithValue.h"
#include "client/ui/LocaleChoice.h"
#include "engine/core/Node.h"

void LanguagesListContentView::SetParts(engine::RectTransform& listTransform,
                                        const engine::Template& selectedButton,
                                        const engine::Template& normalButton) {
    _listTransform = &listTransform;
    _selectedButtonTemplate = &selectedButton;
    _normalButtonTemplate = &normalButton;
}

void LanguagesListContentView::Initialize(MessageView& messageView) {
    _messageView = &messageView;
    if (!_listTransform) return;
    for (Locale::Locales locale :
         {Locale::Locales::English, Locale::Locales::Russian, Locale::Locales::Thai}) {
        // The mark is decided once, while the list is built; a later switch does not move it.
        const engine::Template* source =
            locale == Locale::Current() ? _selectedButtonTemplate : _normalButtonTemplate;
        auto* button =
            source->Instantiate(&_listTransform->GetNode()).GetComponent<ButtonWithValue>();
        if (!button || !button->Button()) continue;
        button->Initialize("", Locale::Translation(locale).LocaleName, true);
        _clicks.push_back(
            button->Button()->OnClick.Subscribe([this, locale] { OnLocaleClick(locale); }));
    }
}

void LanguagesListContentView::OnLocaleClick(Locale::Locales locale) {
    LocaleChoice::Switch(locale);
    // Takes the dialog's ordinary close path, so ButtonClicked listeners get index -1 and can
    // still keep it open.
    if (_messageView) _messageView->OnCloseClick();
}
