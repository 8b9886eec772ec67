#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class Localized;

// The short banner played when the turn changes: your turn, the opponent's turn, turn skipped.
class TurnUI final : public engine::Component {
public:
    static constexpr float Duration = 0.3f;
    static constexpr engine::Color _skipTurnColor{0.2f, 0.2f, 0.2f, 1};

    // Ends when the banner is gone.
    engine::Routine Show(std::string playerId, bool turnSkip);

    // Scene settings.
    void SetParts(Localized& text, engine::Image& image);

    engine::Image* Backdrop() const { return _image.Get(); }
    Localized* Label() const { return _text.Get(); }

private:
    engine::Handle<Localized> _text;
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::RectTransform> _imageRectTransform;
    engine::Color _backdropColor;
    // How many banners have been started; only the last one draws.
    int _banners = 0;
    engine::Subscription _backdropLoaded;
};
