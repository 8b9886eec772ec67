/*
 * Builds the matchmaking wait and runs it until a game is known. Show stores the estimate in the
 * client context and loads the scene; Build lays out the canvas and hands the parts that change to
 * a WaitingScene component on a root of its own. From then on Update counts the estimate down,
 * while OnGameChanged, called by the monitor and once on enabling, starts EnterBattle, which ends
 * the music, brings up the loading screen and unloads the scene.
 */
#include "client/scenes/WaitingScene.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "client/assets/ResourceNames.h"
#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/net/LPClient.h"
#include "client/scenes/GameLoadingScreen.h"
#include "client/scenes/SceneCanvas.h"
#include "client/scenes/TransformMe.h"
#include "client/sound/GameAudioMixer.h"
#include "client/sound/SoundController.h"
#include "client/sound/SoundLibrary.h"
#include "client/ui/SafeAreaElement.h"
#include "client/ui/UiLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/lobby/RequestCancelFindGame.h"

namespace {

using engine::Node;
using engine::RectTransform;

// The lobby background's own lower colour, for the edges of screens taller than it.
constexpr engine::Color Backdrop{0.118f, 0.165f, 0.267f};
constexpr engine::Color Cream{1.0f, 0.97f, 0.90f};

// A band of the screen's height kept clear of its cut-outs on that side.
void SafeInset(Node& column, SafeAreaElement::Side side) {
    Node& inset =
        UiLayout::Fill(column, side == SafeAreaElement::Side::Top ? "Top Inset" : "Bottom Inset")
            .GetNode();
    inset.AddComponent<engine::LayoutElement>();
    inset.AddComponent<SafeAreaElement>().SetSide(side);
}

// The orange button of the dialogs with its caption; its looks follow its state.
engine::Button& CaptionButton(RectTransform& rect, std::string captionKey) {
    engine::Button& button =
        UiLayout::ArtButton(rect, UiLayout::ThreeLooks("art/dialogs/Button_Orange"));
    UiLayout::Translated(
        UiLayout::Place(rect.GetNode(), "Caption", {0.5f, 0.5f}, {250, 80}, {0, 4}),
        std::move(captionKey), 38, Cream);
    return button;
}

}  // namespace

void WaitingScene::Build(engine::Scene& scene) {
    Node& canvas = SceneCanvas::Add(scene, Backdrop, {720, 1280}).GetNode();
    UiLayout::Art(UiLayout::Fill(canvas, "Background"), "art/lobby/LobbyBackground");

    Node& column = UiLayout::Fill(canvas, "Safe Area").GetNode();
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    // Otherwise the layout would share spare height among all its children, and the insets would
    // grow beyond their bands.
    layout.SetChildForceExpandHeight(false);
    // The column stacks its children in the order they are added, so the content must come between
    // the two insets.
    SafeInset(column, SafeAreaElement::Side::Top);
    Node& content = UiLayout::Fill(column, "Content").GetNode();
    content.AddComponent<engine::LayoutElement>().SetFlexibleHeight(1);
    SafeInset(column, SafeAreaElement::Side::Bottom);

    RectTransform& title = UiLayout::Place(content, "Title", {0.5f, 1}, {560, 120}, {0, -250});
    UiLayout::Art(title, "art/dialogs/TitleRibbon");
    UiLayout::Translated(UiLayout::Place(title.GetNode(), "Text", {0.5f, 0.5f}, {360, 60}, {0, 4}),
                         "Searching_For_Opponent", 36, Cream);

    // A slowly turning sun behind still swords: the search goes on.
    RectTransform& sun = UiLayout::Place(content, "Searching", {0.5f, 0.5f}, {360, 360}, {0, 40});
    UiLayout::Art(sun, "art/hud/CountdownBackdrop");
    // At 24 degrees per second a full turn takes 15 seconds; the scale stays at its default of 1,
    // so the sun does not pulse.
    sun.GetNode().AddComponent<TransformMe>().SetRotationSpeed(24);
    // Placed beside the sun rather than under it, or the swords would turn with it.
    RectTransform& swords = UiLayout::Place(content, "Swords", {0.5f, 0.5f}, {150, 150}, {0, 40});
    UiLayout::Art(swords, "art/icons/ICON_Swords");
    // The rotation speed stays at its default of 0, so the swords only pulse: 0.8 seconds per half
    // makes 1.6 for a whole pulse.
    auto& pulse = swords.GetNode().AddComponent<TransformMe>();
    pulse.SetScale(1.08f);
    pulse.SetScaleTime(0.8f);

    RectTransform& estimate =
        UiLayout::Place(content, "Estimate", {0.5f, 0.5f}, {516, 64}, {0, -230});
    UiLayout::Art(estimate, "art/lobby/LoadingBarBack");
    UiLayout::Art(UiLayout::Place(estimate.GetNode(), "Clock", {0, 0.5f}, {48, 48}, {40, 0}),
                  "art/icons/ICON_Clock");
    Localized& estimateText =
        UiLayout::Translated(UiLayout::Fill(estimate.GetNode(), "Text", 72, 28), "Estimate_Time",
                             28, Cream, engine::TextAnchor::MiddleLeft);

    RectTransform& cancel = UiLayout::Place(content, "Cancel", {0.5f, 0}, {288, 104}, {0, 170});
    engine::Button& cancelButton = CaptionButton(cancel, "Cancel");

    Node& root = scene.AddRoot("Waiting");
    auto& music = GameAudioMixer::AddMusicSource(root);
    root.AddComponent<WaitingScene>().SetParts(
        {&estimateText, &estimate.GetNode(), &cancelButton, &music});
}

void WaitingScene::Show(int estimateValue) {
    // Set before the load, so that the new scene's first Update finds it. It lives in the context
    // because no WaitingScene component need exist yet when this static method runs.
    ClientContext::Get<Estimate>().seconds = static_cast<float>(estimateValue);
    engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Single);
}

void WaitingScene::SetParts(const Parts& parts) {
    _parts = parts;
    _cancelClicked = _parts.cancelButton
                         ? _parts.cancelButton->OnClick.Subscribe([this] { OnCancelButtonClick(); })
                         : engine::Subscription();
}

void WaitingScene::OnCancelButtonClick() {
    LPClient::SendPacket(RequestCancelFindGame{});
    // The request goes out once: the button stays visible while the countdown runs but takes no
    // second click.
    if (_parts.cancelButton) _parts.cancelButton->SetInteractable(false);
}

void WaitingScene::OnEnable() {
    // Before the handler, which stops it at once when the game is already known.
    _playMusic = StartRoutine(PlayMusic());
    _gameChanged = UdbMonitor::GameChanged().Subscribe([this] { OnGameChanged(); });
    // The game may have become known before the subscription was made, so the present state is
    // looked at once by hand.
    OnGameChanged();
}

void WaitingScene::Update() {
    const bool counting = ClientContext::Get<Estimate>().seconds > 0;
    if (counting && _parts.estimateText) {
        // Rounded up, plus one: 64.2 gives 65 + 1 = 66, shown as 01:06, and 0.3 gives 00:02, after
        // which the panel disappears.
        const auto seconds =
            static_cast<std::int64_t>(std::ceil(ClientContext::Get<Estimate>().seconds)) + 1;
        _parts.estimateText->SetParameters(
            {Locale::Format("{0:D2}:{1:D2}", {seconds / 60, seconds % 60})});
    }
    // The panel and the cancel button show only while time is left, so an estimate of 0 hides both
    // from the first Update.
    if (_parts.estimatePanel) _parts.estimatePanel->SetActive(counting);
    if (_parts.cancelButton) _parts.cancelButton->GetNode().SetActive(counting);
    // Subtracted after the display, so the first frame shows the full estimate. Unscaled time
    // keeps the countdown real under any time scale, and a value fallen below zero simply keeps
    // the parts hidden.
    ClientContext::Get<Estimate>().seconds -= engine::Time::UnscaledDeltaTime();
}

void WaitingScene::OnDisable() {
    _gameChanged.Reset();
}

void WaitingScene::OnGameChanged() {
    const Udb* udb = DataBase::Udb();
    // Leaves without a game id, or when the battle is already being entered: a further change
    // while EnterBattle waits for the loading screen would otherwise start it again and repeat its
    // sound.
    if (!udb || IsEmptyGuid(udb->GameId()) || _enterBattle.IsRunning()) return;
    _enterBattle = StartRoutine(EnterBattle());
}

engine::Routine WaitingScene::PlayMusic() {
    engine::AssetRequest<SoundLibrary::ClipPointer> music =
        SoundLibrary::RenderMusic(ResourceNames::WaitingMusic);
    co_await music;
    // The source may have gone while the music was being rendered.
    if (!_parts.music) co_return;
    _parts.music->SetClip(music.Result());
    _parts.music->Play();
}

engine::Routine WaitingScene::EnterBattle() {
    // Stopped before the source is: a routine still waiting for its clip would otherwise start the
    // music after the Stop below.
    StopRoutine(_playMusic);
    if (_parts.music) _parts.music->Stop();
    SoundController::Instance().Play(SoundKey::OpponentFound, 0);
    co_await GameLoadingScreen::Show();
    // Comes last, since unloading the scene takes this component with it, and only after the
    // loading screen's routine is done.
    if (GetScene()) engine::SceneManager::Unload(*GetScene());
}
