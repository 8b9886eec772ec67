/*
 * Fills the end-of-game screen from a GameEndedInfo, fades it in and leads back to the lobby.
 * SetParts hands over the widgets and has to come before Show; a null widget is skipped. OnOkClick
 * starts the way out, which runs on Dummy and not on this component.
 */
#include "client/battle/view/EndGameUI.h"

#include <string>

#include "brask/animation/Tweener.h"
#include "client/data/DataBase.h"
#include "client/scenes/Dummy.h"
#include "client/scenes/LoadingScene.h"
#include "client/scenes/MainScene.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "protocol/data/StringExtenstions.h"

namespace {

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// The loading screen covers the change: it is up before the main scene is asked for and is hidden
// after ShowAndWait has finished. Nothing here touches the EndGameUI, so the routine does not need
// it to stay alive.
engine::Routine LeaveToLobby() {
    LoadingScene::MessageKey() = "Loading";
    co_await LoadingScene::Show(false);
    co_await MainScene::ShowAndWait();
    LoadingScene::Hide();
}

}  // namespace

void EndGameUI::SetParts(const Parts& parts) {
    _parts = parts;
    if (_parts.canvasGroup) _parts.canvasGroup->SetAlpha(0);
}

void EndGameUI::Show(const GameEndedInfo& gameEndedInfo) {
    const Parts& p = _parts;
    // Sets all three images at each call, so none is left over from an earlier result.
    auto outcome = [&p](bool victory, bool draw, bool defeat, const char* header) {
        SetShown(p.victoryImage, victory);
        SetShown(p.drawImage, draw);
        SetShown(p.defeatImage, defeat);
        if (p.headerLabel) p.headerLabel->SetKey(header);
    };
    switch (gameEndedInfo.Reason) {
        case GameEndReason::Won:
            outcome(true, false, false, "Victory");
            if (p.victoryImageLootSprite && DataBase::Udb())
                p.victoryImageLootSprite->SetResourcePath(DataBase::Udb()->AvatarId());
            break;
        case GameEndReason::Draw:
            outcome(false, true, false, "Draw");
            break;
        case GameEndReason::Defeat:
        case GameEndReason::Surrender:
            outcome(false, false, true, "Defeat");
            break;
    }
    const ::Chest& chest = gameEndedInfo.Chest;
    const bool hasChest = !IsEmptyGuid(chest.Id);
    SetShown(p.chestReward, hasChest);
    if (hasChest) {
        if (p.chestType) p.chestType->SetKey(chest.NameKey());
        // The index is checked against the five entries of chests: 0 to 4 pick a picture, and a
        // larger value leaves the image as it was.
        const auto index = static_cast<size_t>(chest.ChestType);
        if (p.chestImage && index < p.chests.size()) p.chestImage->SetResourcePath(p.chests[index]);
        ChestIndex = static_cast<int>(index);
    }
    SetShown(p.goldReward, gameEndedInfo.CoinsAmount != 0);
    if (gameEndedInfo.CoinsAmount != 0 && p.goldValue)
        p.goldValue->SetText(std::to_string(gameEndedInfo.CoinsAmount));
    // Only zero hides the row, so a loss is shown too: -5 reads "-5", while a gain of 5 reads "5"
    // with no plus sign.
    SetShown(p.fameReward, gameEndedInfo.FameDelta != 0);
    if (gameEndedInfo.FameDelta != 0 && p.fameValue)
        p.fameValue->SetText(std::to_string(gameEndedInfo.FameDelta));
    // The alpha is cleared before the node is activated, so the screen does not flash at full
    // strength, and the node is active before its fade starts.
    if (p.canvasGroup) p.canvasGroup->SetAlpha(0);
    GetNode().SetActive(true);
    StartRoutine(FadeIn());
}

bool EndGameUI::Shown() const {
    return GetNode().ActiveInHierarchy();
}

engine::Routine EndGameUI::FadeIn() {
    engine::Handle<engine::CanvasGroup> group = _parts.canvasGroup;
    co_await brask::Tweener(FadeDuration, [group](float p) {
        if (group) group->SetAlpha(p);
    });
}

void EndGameUI::OnOkClick() {
    // Nothing here clears the flag, so further clicks do not start a second departure.
    if (_leaving) return;
    _leaving = true;
    Dummy::Instance().StartRoutine(LeaveToLobby());
}
