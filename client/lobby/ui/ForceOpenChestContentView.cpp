/*
 * Shows what a chest of a given type holds and, for a chest the player already has, sells its
 * immediate opening for essence. Initialize must run before a click can do anything, as it stores
 * the chest and the dialog; a click then fixes the price, and PayAndOpen checks the essence, has
 * the server open the chest and closes the dialog.
 */
#include "client/lobby/ui/ForceOpenChestContentView.h"

#include <cmath>

#include "client/data/DataBase.h"
#include "client/lobby/ui/ChestPanel.h"
#include "client/lobby/ui/ProductView.h"
#include "engine/core/Node.h"
#include "protocol/model/C.h"

void ForceOpenChestContentView::SetParts(Parts parts) {
    _parts = std::move(parts);
}

void ForceOpenChestContentView::Awake() {
    if (auto* button = _parts.button ? _parts.button->Button() : nullptr)
        _buttonClick = button->OnClick.Subscribe([this] { OnButtonClick(); });
}

// A chest already being unlocked costs what its countdown gives for the current server time.
// Otherwise the full time is charged and rounded up: at 0.21 essence per minute, 3 hours come to
// 37.8, so 38. A type without known hours costs 0.
int ForceOpenChestContentView::ForceOpenPrice(const Chest& chest) {
    const float perMinute = DataBase::Ldb().Consts.ChestUnlockEssencePerMinute;
    if (chest.UnlockingChecked(DataBase::ServerNow())) {
        int essence = 0, hours = 0, minutes = 0, seconds = 0;
        chest.GetCountdownValues(DataBase::ServerNow(), perMinute, essence, hours, minutes,
                                 seconds);
        return essence;
    }
    const int hours = C::HoursToOpenChest(chest.ChestType).value_or(0);
    return static_cast<int>(std::ceil(perMinute * static_cast<float>(hours) * 60.0f));
}

// The optional chest decides the mode: with one, the unlock panel and the pay button show; without
// one, the view describes a chest product.
void ForceOpenChestContentView::Initialize(ChestType chestType, MessageView* messageView,
                                           const std::optional<Chest>& chest) {
    _chest = chest;
    _messageView = messageView;
    if (_parts.unlockPanel) _parts.unlockPanel->SetActive(chest.has_value());
    if (_parts.unlockImmediatelyPanel) _parts.unlockImmediatelyPanel->SetActive(!chest);
    // A chest product is paid from its dialog's own button.
    if (_parts.button) _parts.button->GetNode().SetActive(chest.has_value());
    if (_parts.shardsInChest) {
        const auto& sizes = DataBase::Ldb().Consts.ChestSize;
        const auto type = static_cast<size_t>(chestType);
        // A type beyond the size table shows 0 rather than reading past its end.
        _parts.shardsInChest->SetParameters({type < sizes.size() ? sizes[type] : 0});
        _parts.shardsInChest->ProcessLocale();
    }
    // Wooden chests hide this whole panel, which is why their case below leaves the rarity panels
    // alone.
    if (_parts.containsAtLeastPanel)
        _parts.containsAtLeastPanel->SetActive(chestType != ChestType::Wooden);
    const auto show = [](const engine::Handle<engine::Node>& node, bool shown) {
        if (node) node->SetActive(shown);
    };
    const auto picture = [this](const std::string& path) {
        if (_parts.chestImage) _parts.chestImage->SetResourcePath(path);
    };
    switch (chestType) {
        case ChestType::Wooden:
            picture(_parts.commonChest);
            break;
        case ChestType::Bronze:
            picture(_parts.rareChest);
            // Each case sets all three rarity panels, since the view may have shown another type
            // before.
            show(_parts.rarePanel, true);
            show(_parts.epicPanel, false);
            show(_parts.legendaryPanel, false);
            break;
        case ChestType::Silver:
            picture(_parts.epicChest);
            show(_parts.rarePanel, true);
            show(_parts.epicPanel, true);
            show(_parts.legendaryPanel, false);
            break;
        case ChestType::Gold:
            picture(_parts.legendaryChest);
            show(_parts.rarePanel, true);
            show(_parts.epicPanel, true);
            show(_parts.legendaryPanel, true);
            break;
        default:
            break;
    }
}

void ForceOpenChestContentView::OnButtonClick() {
    if (!_chest) return;
    // Disabled before the routine starts, so a second click cannot begin another payment.
    if (auto* button = _parts.button ? _parts.button->Button() : nullptr)
        button->SetInteractable(false);
    StartRoutine(PayAndOpen(ForceOpenPrice(*_chest)));
}

engine::Routine ForceOpenChestContentView::PayAndOpen(int price) {
    co_await ProductView::CheckCurrency(price, Currency::Essence, _parts.messageViewTemplate,
                                        _parts.popupShopTemplate);
    const Udb* udb = DataBase::Udb();
    // Checked again after the await, which may end without the player having enough essence.
    if (!udb || udb->Essence() < price) co_return;
    // The callback captures a handle instead of this view, as the dialog may be gone when it runs.
    engine::Handle<MessageView> view = _messageView;
    co_await ChestPanel::OpenOnServer(_chest->Id, true, [view] {
        if (view) view->Close();
    });
}
