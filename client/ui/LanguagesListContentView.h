#pragma once

#include <vector>

#include "client/ui/Locale.h"
#include "client/ui/MessageView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"

// The language dialog's list: one button per locale, each named in its own language, the
// current one marked. Choosing one switches the game to it and closes the dialog.
class LanguagesListContentView : public engine::Component {
public:
    // Scene setting: where the buttons go and the two button templates (ButtonWithValue).
    void SetParts(engine::RectTransform& listTransform, const engine::Template& selectedButton,
                  const engine::Template& normalButton);

    void Initialize(MessageView& messageView);

private:
    void OnLocaleClick(Locale::Locales locale);

    engine::Handle<engine::RectTransform> _listTransform;
    const engine::Template* _selectedButtonTemplate = nullptr;
    const engine::Template* _normalButtonTemplate = nullptr;
    engine::Handle<MessageView> _messageView;
    std::vector<engine::Subscription> _clicks;
};
