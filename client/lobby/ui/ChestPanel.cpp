/*
 * Shows one chest slot and turns taps on it into requests to the server. SetChest stores the chest
 * and picks one of the looks; the _locked and _unlocking flags set with the look then decide what
 * Update and OnClick do. While unlocking, Update refreshes the countdown and the price, also in an
 * open-now dialog, and changes to the unlocked look when the countdown ends. OpenChest leaves the
 * waiting to a copy of the slot, which shakes until the server answers and is destroyed before the
 * opening is shown.
 */
#include "client/lobby/ui/ChestPanel.h"

#include <algorithm>
#include <random>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/data/DataBase.h"
#include "client/lobby/ui/ForceOpenChestContentView.h"
#include "client/net/IAppFlow.h"
#include "client/net/LPClient.h"
#include "client/scenes/Dummy.h"
#include "client/scenes/MessageTemplates.h"
#include "client/ui/MessageView.h"
#include "engine/core/Node.h"
#include "engine/core/math/Vector3.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/model/C.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"
#include "protocol/packets/lobby/RequestOpenChest.h"
#include "protocol/packets/lobby/RequestUnlockChest.h"

namespace {

// Limits of the sideways shake. The range grows by 1 each frame before it is used, so the first
// frame allows 4 units either way, and from the 17th on it stays at 20.
constexpr float ShakeStart = 3;
constexpr float ShakeMax = 20;

Locale::Parameters Clock(int hours, int minutes, int seconds) {
    return {hours, minutes, seconds};
}

// Judged by the server's time, as the slots' own looks are. Without user data no chest counts as
// unlocking.
bool AnyUnlocking() {
    const Udb* udb = DataBase::Udb();
    if (!udb) return false;
    const int64_t now = DataBase::ServerNow();
    return std::any_of(udb->Chests().begin(), udb->Chests().end(),
                       [now](const Chest& chest) { return chest.UnlockingChecked(now); });
}

// Moves the chest image from above its place down into it, growing smaller as it lands.
engine::Routine Drop(engine::Handle<engine::Node> image, engine::Vector3 place) {
    co_await brask::Tweener(
        ChestPanel::DropSeconds,
        [image, place](float p) {
            // The routine does not run on the image's own node, so the image can go before the
            // drop ends.
            if (!image) return;
            // At p = 0 the image is 500 above its place at scale 1.25, at p = 0.5 it is 250 above
            // at 1.125, and at p = 1 it rests in place at scale 1.
            image->GetTransform().SetLocalPosition(
                place + engine::Vector3{0, ChestPanel::DropHeight * (1 - p), 0});
            const float scale = ChestPanel::DropScale + (1 - ChestPanel::DropScale) * p;
            image->GetTransform().SetLocalScale({scale, scale, 1});
        },
        brask::Easing::BounceEaseOut);
}

}  // namespace

void ChestPanel::SetParts(Parts parts) {
    _parts = std::move(parts);
}

void ChestPanel::Awake() {
    if (_parts.plateButton)
        _plateClick = _parts.plateButton->OnClick.Subscribe([this] { OnClick(); });
}

void ChestPanel::SetChest(const std::optional<::Chest>& chest) {
    if (!chest || IsEmptyGuid(chest->Id)) {
        SetupAsEmpty();
        return;
    }
    _chest = chest;
    const auto type = static_cast<size_t>(chest->ChestType);
    const auto fame = static_cast<size_t>(chest->FameLevel);
    // A level outside the table gives an empty text instead of a read past its end.
    if (_parts.fameLevelText)
        _parts.fameLevelText->SetText(fame < C::FameNames.size() ? std::string(C::FameNames[fame])
                                                                 : std::string());
    if (_parts.chestImage && type < _parts.chestSprites.size())
        _parts.chestImage->SetResourcePath(_parts.chestSprites[type]);
    // The order matters: a chest still flagged Unlocking that UnlockingChecked denies at the
    // current server time is not taken for locked, but falls through to the unlocked look.
    if (chest->UnlockingChecked(DataBase::ServerNow())) {
        SetupAsUnlocking(chest->UnlockTime);
    } else if (!chest->Unlocking && chest->Locked) {
        SetupAsLocked(chest->ChestType);
    } else {
        SetupAsUnlocked(chest->ChestType);
    }
    ::Chest& won = DataBase::LastGameResults().Chest;
    if (won.Id == chest->Id) {
        // Clearing the stored result makes the drop play once; later calls with the same chest
        // only refresh the look.
        won = {};
        DropIn();
    }
}

void ChestPanel::DropIn() {
    if (!_parts.chestImage) return;
    engine::Node& image = _parts.chestImage->GetNode();
    const engine::Vector3 place = image.GetTransform().LocalPosition();
    // Started on Dummy, so the drop does not belong to this panel's routines. The resting place is
    // read beforehand, because the routine moves the image at once.
    Dummy::Instance().StartRoutine(Drop(&image, place));
}

void ChestPanel::SetupAsEmpty() {
    _chest.reset();
    for (const auto& node :
         {_parts.unlockButton, _parts.unlockingButton, _parts.openButton, _parts.tutorialPanel}) {
        if (node) node->SetActive(false);
    }
    if (_parts.chestImage) _parts.chestImage->GetNode().SetActive(false);
    if (_parts.emptyPlace) _parts.emptyPlace->SetActive(true);
    if (_parts.plateButton) _parts.plateButton->SetInteractable(false);
    SetBackground(_parts.normalBackground);
    // With both flags off Update leaves the slot alone, and with no chest stored OnClick returns
    // early.
    _locked = false;
    _unlocking = false;
}

void ChestPanel::ShowLook(Look look, bool tutorialPanel) {
    if (_parts.chestImage) _parts.chestImage->GetNode().SetActive(true);
    if (_parts.emptyPlace) _parts.emptyPlace->SetActive(false);
    // Each look makes the plate tappable again, which also ends the block OnClick sets after
    // sending a request.
    if (_parts.plateButton) _parts.plateButton->SetInteractable(true);
    if (_parts.unlockButton) _parts.unlockButton->SetActive(look == Look::Locked);
    if (_parts.unlockingButton) _parts.unlockingButton->SetActive(look == Look::Unlocking);
    if (_parts.openButton) _parts.openButton->SetActive(look == Look::Unlocked);
    if (_parts.tutorialPanel) _parts.tutorialPanel->SetActive(tutorialPanel);
    SetBackground(look == Look::Locked      ? _parts.normalBackground
                  : look == Look::Unlocking ? _parts.unlockingBackground
                                            : _parts.unlockedBackground);
    // An unlocking chest still counts as locked: _locked and _unlocking are then both true, and
    // OnClick relies on this to offer opening it now.
    _locked = look != Look::Unlocked;
    _unlocking = look == Look::Unlocking;
}

void ChestPanel::SetBackground(const std::string& path) {
    if (_parts.plateImage) _parts.plateImage->SetResourcePath(path);
}

void ChestPanel::SetupAsLocked(ChestType chestType) {
    ShowLook(Look::Locked, false);
    // A chest with no unlock time of its own (the tutorial's) shows no duration.
    if (_parts.unlockDurationLabel) {
        const std::optional<int> hours = C::HoursToOpenChest(chestType);
        _parts.unlockDurationLabel->GetNode().SetActive(hours.has_value());
        if (hours) _parts.unlockDurationLabel->SetParameters({*hours});
    }
}

void ChestPanel::SetupAsUnlocking(int64_t /*unlockTime*/) {
    ShowLook(Look::Unlocking, false);
    // Fills the labels at once, so they don't show old values until the next Update. The time
    // comes from _chest, which has to be set before.
    UpdateUnlockingText();
}

void ChestPanel::SetupAsUnlocked(ChestType chestType) {
    ShowLook(Look::Unlocked, chestType == ChestType::Tutorial);
}

bool ChestPanel::UpdateUnlockingText() {
    if (!_chest) return true;
    int essence = 0, hours = 0, minutes = 0, seconds = 0;
    _chest->GetCountdownValues(DataBase::ServerNow(),
                               DataBase::Ldb().Consts.ChestUnlockEssencePerMinute, essence, hours,
                               minutes, seconds);
    // The price also serves as the end signal: at 0 or less the countdown is over, and the labels
    // keep their last values.
    if (essence <= 0) return true;
    if (_parts.unlockingCounterLabel)
        _parts.unlockingCounterLabel->SetParameters(Clock(hours, minutes, seconds));
    // The dialog's label and button are set only once ShowForceOpenDialog has linked them, and the
    // dialog may have closed since, so both handles are checked on each pass.
    if (_forceOpenUnlockingCounterLabel)
        _forceOpenUnlockingCounterLabel->SetParameters(Clock(hours, minutes, seconds));
    if (_parts.unlockingPriceLabel) _parts.unlockingPriceLabel->SetText(std::to_string(essence));
    if (_forceOpenButton) _forceOpenButton->Initialize("OpenNow", essence);
    return false;
}

void ChestPanel::Update() {
    if (_unlocking && UpdateUnlockingText()) {
        // The slot changes to unlocked by its own countdown, without waiting for new user data. If
        // there is no chest, only the flag is dropped.
        _unlocking = false;
        if (_chest) SetupAsUnlocked(_chest->ChestType);
    }
}

void ChestPanel::OnClick() {
    if (!_chest) return;
    // A chest with no unlock time of its own cannot start unlocking: it is offered open-now.
    const bool canUnlock = C::HoursToOpenChest(_chest->ChestType).has_value();
    // Unlocking starts only if no chest in the user data is unlocking already. Otherwise a locked
    // chest, or the one now unlocking, gets the dialog, and an unlocked one is opened without
    // force.
    if (_locked && !_unlocking && !AnyUnlocking() && canUnlock) {
        LPClient::SendPacket(RequestUnlockChest{_chest->Id});
        // Keeps a second tap from sending the request again; the next look turns the plate back
        // on.
        if (_parts.plateButton) _parts.plateButton->SetInteractable(false);
    } else if (_locked) {
        ShowForceOpenDialog();
    } else {
        if (_parts.plateButton) _parts.plateButton->SetInteractable(false);
        OpenChest(false);
    }
}

void ChestPanel::ShowForceOpenDialog() {
    if (!_chest || !_parts.messageViewTemplate || !_parts.forceOpenContentTemplate) return;
    auto* view = _parts.messageViewTemplate->Instantiate().GetComponent<MessageView>();
    engine::Node& contentNode = _parts.forceOpenContentTemplate->Instantiate();
    auto* content = contentNode.GetComponent<ForceOpenChestContentView>();
    if (!view || !content) return;
    // Prefers the chest's current entry in the user data, found by its id, and falls back to the
    // slot's own copy if there is none.
    std::optional<::Chest> chest;
    if (const Udb* udb = DataBase::Udb()) {
        for (const ::Chest& c : udb->Chests()) {
            if (c.Id == _chest->Id) chest = c;
        }
    }
    content->Initialize(_chest->ChestType, view, chest ? chest : _chest);
    if (_unlocking) {
        // Linking the dialog's button and label lets Update keep them in step with the slot's
        // countdown.
        _forceOpenButton = content->ButtonWithValue();
        _forceOpenUnlockingCounterLabel = content->CounterLabel();
        UpdateUnlockingText();
    } else {
        // A chest that is not unlocking has no running countdown, so the dialog shows the full
        // duration once: 3 hours give the clock 3, 0, 0. A chest without an unlock time shows
        // zeros.
        const int hours = C::HoursToOpenChest(_chest->ChestType).value_or(0);
        if (auto* button = content->ButtonWithValue())
            button->Initialize("OpenNow", ForceOpenChestContentView::ForceOpenPrice(*_chest));
        if (auto* counter = content->CounterLabel()) counter->SetParameters(Clock(hours, 0, 0));
    }
    view->Initialize(_chest->NameKey(), contentNode, true, {}, true);
}

// Opens through a copy beside the slot under the same parent, so this slot can be emptied or
// refilled while the answer is awaited.
void ChestPanel::OpenChest(bool force) {
    if (!_chest || !_parts.slotTemplate) return;
    engine::Node* parent = GetNode().Parent();
    engine::Node& copy = _parts.slotTemplate->Instantiate(parent);
    copy.SetName(GetNode().Name() + " Opening");
    // Placed by the slot's position, so the copy lies exactly over it.
    copy.GetTransform().SetPosition(GetNode().GetTransform().Position());
    auto* clone = copy.GetComponent<ChestPanel>();
    if (!clone) return;
    clone->SetChest(_chest);
    // Has to follow SetChest, whose look turns the plate on again; a tap on the copy would
    // otherwise open the chest a second time.
    if (clone->_parts.plateButton) clone->_parts.plateButton->SetInteractable(false);
    // Both routines belong to the copy, not to this slot.
    clone->StartRoutine(clone->OpenRoutine(force));
    clone->StartRoutine(clone->ShakeRoutine());
}

// The id and the callback are taken by value because the routine outlives the call that starts it.
engine::Routine ChestPanel::OpenOnServer(std::string id, bool force, std::function<void()> opened) {
    const auto answer = LPClient::SendPacketAndWait<NotificationChestOpened>(
        RequestOpenChest{std::move(id), force});
    co_await *answer;
    // A missing packet means that no answer came and is reported as a connection error; any status
    // but Ok is passed on as it is. In both cases `opened` is not called.
    if (!answer->Packet || answer->Packet->Status != NotificationStatus::Ok) {
        MessageTemplates::FatalError(answer->Packet ? answer->Packet->Status
                                                    : NotificationStatus::ConnectionError);
        co_return;
    }
    // Called before the opening is shown, so the waiting copy is gone by then.
    if (opened) opened();
    IAppFlow::Current().ShowChestOpening(answer->Packet->ChestType,
                                         std::move(answer->Packet->Reward));
}

engine::Routine ChestPanel::OpenRoutine(bool force) {
    // The callback holds a handle instead of `this`, as the node may already be destroyed when the
    // answer arrives.
    engine::Handle<engine::Node> self = &GetNode();
    co_await OpenOnServer(_chest->Id, force, [self] {
        if (self) engine::Node::Destroy(*self);
    });
}

engine::Routine ChestPanel::ShakeRoutine() {
    static std::mt19937 random{std::random_device{}()};
    // Each offset is added to this starting place rather than to the last position, so the copy
    // shakes around one spot and does not drift.
    const engine::Vector3 p0 = GetNode().GetTransform().LocalPosition();
    float d = ShakeStart;
    // Has no end of its own; the shaking stops when the copy is destroyed.
    while (true) {
        d = std::min(ShakeMax, d + 1);
        const float offset = std::uniform_real_distribution<float>(-d, d)(random);
        GetNode().GetTransform().SetLocalPosition(p0 + engine::Vector3{offset, 0, 0});
        co_await engine::NextFrame();
    }
}
