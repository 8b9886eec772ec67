/*
 * Builds a dialog from its parts and turns each click into a button index. Bar buttons and the
 * close button meet in Report, which asks the listeners first and then closes unless one objected.
 * The sorting counter is shared by all dialogs in the context, so each one that raised it has to
 * lower it again.
 */
#include "client/ui/MessageView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "protocol/model/C.h"

void MessageView::SetParts(const Parts& parts) {
    _parts = parts;
}

void MessageView::Awake() {
    if (_parts.closeButton)
        _closeClick = _parts.closeButton->OnClick.Subscribe([this] { OnCloseClick(); });
}

void MessageView::Initialize(const std::string& titleKey, engine::Node& content, bool closeButton,
                             const std::vector<const engine::Template*>& buttonTemplates,
                             bool autoSorting, int forceZ) {
    if (_parts.canvas) {
        _parts.canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        _parts.canvas->SetWorldCamera(engine::Camera::Main());
        if (autoSorting) {
            _parts.canvas->SetOverrideSorting(true);
            _parts.canvas->SetSortingLayerName(std::string(C::SortingLayer_FrontUI));
            _parts.canvas->SetSortingOrder(NextZ());
        } else if (forceZ != UnusedZ) {
            _parts.canvas->SetSortingOrder(forceZ);
        }
    }
    // The order is read before the counter rises: from 0, the first sorted dialog draws at 0 and
    // the next at 1. The flag holds a dialog to one step however often it is initialised.
    if ((autoSorting || forceZ != UnusedZ) && !_raisedZ) {
        ++ClientContext::Get<Stack>().z;
        _raisedZ = true;
    }

    if (_parts.contentTransform) {
        content.SetParent(_parts.contentTransform->GetNode(), false);
        content.SetSiblingIndex(0);
    }

    ClearButtons();
    for (const engine::Template* buttonTemplate : buttonTemplates) {
        if (!_parts.buttonsTransform) break;
        engine::Node& copy = buttonTemplate->Instantiate(&_parts.buttonsTransform->GetNode());
        auto* button = copy.GetComponent<engine::Button>();
        if (!button) {
            throw std::invalid_argument("The dialog button template " + buttonTemplate->Name() +
                                        " makes no button");
        }
        // The copy reports to this dialog and to nobody else.
        engine::Event<> dropped;
        // The swap moves listeners that came with the copy into a local event, which ends with
        // this pass. It must come before the Subscribe below, or the dialog's own listener would
        // go too.
        button->OnClick.Swap(dropped);
        _buttonClicks.push_back(
            button->OnClick.Subscribe([this, handle = engine::Handle<engine::Button>(button)] {
                if (handle) OnButtonClick(*handle);
            }));
        _buttons.emplace_back(button);
    }
    if (_parts.buttonBar) _parts.buttonBar->SetActive(!_buttons.empty());

    if (_parts.titleText) _parts.titleText->SetKey(titleKey);
    if (_parts.closeButton) _parts.closeButton->GetNode().SetActive(closeButton);
}

void MessageView::ClearButtons() {
    // Subscriptions go first, so a button on its way out no longer reports a click.
    _buttonClicks.clear();
    for (const auto& button : _buttons) {
        if (!button) continue;
        button->GetNode().SetActive(false);
        engine::Node::Destroy(button->GetNode());
    }
    _buttons.clear();
}

void MessageView::OnButtonClick(engine::Button& button) {
    const auto found = std::find(_buttons.begin(), _buttons.end(), &button);
    if (found == _buttons.end()) return;
    // The position in the bar is the index, so the third template's button reports 2.
    Report(static_cast<int>(found - _buttons.begin()));
}

void MessageView::OnCloseClick() {
    Report(-1);
}

void MessageView::Report(int buttonIndex) {
    if (_closed) return;
    // Passed by reference, so a listener's PreventClose can be read back after the call.
    EventArgs args{this, buttonIndex, false};
    ButtonClicked.Invoke(args);
    if (!args.PreventClose) Close();
}

void MessageView::Close() {
    if (_closed) return;
    _closed = true;
    _buttonClicks.clear();
    LowerZ();
    engine::Node::Destroy(GetNode());
}

void MessageView::LowerZ() {
    // Close and OnDestroy both come here; the flag keeps the second call from lowering the counter
    // again.
    if (!_raisedZ) return;
    _raisedZ = false;
    --ClientContext::Get<Stack>().z;
}
