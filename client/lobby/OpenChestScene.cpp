/*
 * Plays the opening of a chest on top of the lobby, from the burst of shards to the fade that
 * closes it. Show stores the chest type and shuffled rewards in the client context and loads the
 * scene additively; Build lays out the nodes, and Open later reads the stored values back. Open
 * deals the rewards to ready-made shard views, runs the chest animation and then waits until the
 * count of opened shards reaches the number in use. Only then does the Grab button appear, and its
 * routine fades the canvas and unloads the scene.
 */
#include "client/lobby/OpenChestScene.h"

#include <random>
#include <string>
#include <utility>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "brask/types/BSpline2.h"
#include "client/data/DataBase.h"
#include "client/lobby/LobbyTemplates.h"
#include "client/ui/Locale.h"
#include "client/ui/TokenView.h"
#include "client/ui/UiLayout.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/model/C.h"

namespace {

using engine::Node;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

constexpr engine::Color Shade{0.04f, 0.03f, 0.08f, 0.86f};
constexpr engine::Color Cream{1.0f, 0.97f, 0.90f};
constexpr engine::Color Gold{1.0f, 0.83f, 0.30f};
// Above the lobby's header and its dialogs.
constexpr int SortingOrder = 100;
constexpr int ShardColumns = 4;
constexpr int ShardRows = 2;
constexpr Vector2 ShardSize{150, 206};

void BuildShard(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(ShardSize);
    RectTransform& effectRect = UiLayout::Fill(root, "Effect");
    // The burst's art is drawn for a card of twice this size.
    effectRect.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto& effect = effectRect.GetNode().AddComponent<Armature>();
    // The card is scaled by width alone to keep its proportions: 150 / 86 is about 1.74, which
    // turns the height of 118 into about 206, the height of ShardSize. Changing one of the two
    // sizes alone would make the card and its cover differ.
    Node& card = LobbyTemplates::DeckCard().Instantiate(&root);
    card.GetTransform().SetLocalScale(
        {ShardSize.x / LobbyTemplates::CardSize.x, ShardSize.x / LobbyTemplates::CardSize.x, 1});
    // Shown larger than on the deck page, the shard's token is drawn at its art's full size.
    if (auto* token = card.GetComponentInChildren<TokenView>(true)) token->SetArtScale(1);
    Node& cover = UiLayout::Fill(root, "Cover").GetNode();
    UiLayout::Art(UiLayout::Fill(cover, "Back"), LobbyTemplates::ChestArt("ShardCover"), true);
    auto& button = root.AddComponent<engine::Button>();
    root.AddComponent<ShardView>().SetParts(
        {&button, &cover, card.GetComponent<DeckTokenView>(), &effect});
}

// A shard view and its way from the chest to its place.
struct Flight {
    // A handle rather than a pointer, because the flight lasts over many frames and the view is
    // tested again on each of them.
    engine::Handle<ShardView> view;
    brask::BSpline2 curve;
};

// Every shard flies along its curve, growing to its full size.
engine::Routine FlyOut(std::vector<Flight> flights) {
    co_await brask::Tweener(
        OpenChestScene::FlightSeconds,
        [&flights](float p) {
            // Goes from StartScale at p = 0 to exactly 1 at p = 1, so a shard lands at its normal
            // size.
            const float scale = OpenChestScene::StartScale + (1 - OpenChestScene::StartScale) * p;
            for (const Flight& flight : flights) {
                if (!flight.view) continue;
                engine::Transform& transform = flight.view->GetNode().GetTransform();
                transform.SetPosition(flight.curve.GetPoint(p));
                transform.SetLocalScale({scale, scale, 1});
            }
        },
        brask::Easing::CircEaseOut);
}

}  // namespace

std::string OpenChestScene::AnimationName(ChestType chestType, const char* animation) {
    // Chest numbers in animation names start at 1 while the enum is cast as it is, so a type of
    // value 0 gives 1. Open builds the art path with the same shift, and the two have to stay in
    // step.
    return Locale::Format(AnimationPattern, {static_cast<int>(chestType) + 1, animation});
}

ChestType OpenChestScene::ShownType() {
    return ClientContext::Get<Shown>().chestType;
}

const std::vector<ChestReward>& OpenChestScene::ShownRewards() {
    return ClientContext::Get<Shown>().rewards;
}

void OpenChestScene::Show(ChestType chestType, std::vector<ChestReward> rewards) {
    Shown& shown = ClientContext::Get<Shown>();
    // The tutorial chest has no look of its own here and is shown as a bronze one.
    shown.chestType = chestType == ChestType::Tutorial ? ChestType::Bronze : chestType;
    static std::mt19937 random{std::random_device{}()};
    // Mixes the order in which rewards are dealt to the shard places. With no rewards the loop
    // body is not entered, so size() - 1 cannot wrap around.
    for (size_t i = 0; i < rewards.size(); ++i) {
        std::uniform_int_distribution<size_t> any(0, rewards.size() - 1);
        std::swap(rewards[i], rewards[any(random)]);
    }
    // Has to be stored before the load below, since the scene takes its rewards from the context
    // and not from a parameter.
    shown.rewards = std::move(rewards);
    engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
}

void OpenChestScene::Build(engine::Scene& scene) {
    Node& root = scene.AddRoot("Open Chest Canvas");
    engine::Canvas& canvas = UiLayout::ScaledCanvas(root);
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName(std::string(C::SortingLayer_FrontUI));
    canvas.SetSortingOrder(SortingOrder);
    // Sits on the root so that Grab can fade the shade, chest, shards and buttons with a single
    // alpha.
    auto& group = root.AddComponent<engine::CanvasGroup>();
    UiLayout::Fill(root, "Shade").GetNode().AddComponent<engine::Image>().SetColor(Shade);

    RectTransform& chest = UiLayout::Place(root, "Chest", {0.5f, 0.5f}, {320, 320}, {0, -300});
    auto& armature = chest.GetNode().AddComponent<Armature>();

    Parts parts;
    Node& shards = UiLayout::Place(root, "Shards", {0.5f, 0.5f}, {720, 460}, {0, 170}).GetNode();
    static const engine::Template shard("Shard", BuildShard);
    // All eight places are built up front, whatever the chest holds; Open fills as many as it
    // needs and hides the rest.
    for (int i = 0; i < ShardColumns * ShardRows; ++i) {
        const int column = i % ShardColumns;
        const int row = i / ShardColumns;
        Node& view = shard.Instantiate(&shards);
        auto& rect = *view.GetComponent<RectTransform>();
        // Centres the grid on its parent: columns fall at -252, -84, 84 and 252, rows at 112 and
        // -112. The steps of 168 and 224 leave gaps of 18 between shards of 150 by 206.
        rect.SetAnchoredPosition(
            {(static_cast<float>(column) - 1.5f) * 168, (0.5f - static_cast<float>(row)) * 224});
        view.SetName("Shard " + std::to_string(i));
        parts.shards.emplace_back(view.GetComponent<ShardView>());
    }

    RectTransform& coins = UiLayout::Place(root, "Coins Reward", {0.5f, 0.5f}, {260, 64}, {0, -80});
    UiLayout::Art(UiLayout::Place(coins.GetNode(), "Icon", {0, 0.5f}, {56, 56}, {40, 0}),
                  LobbyTemplates::Icon("CUR_Coins"));
    engine::Text& coinsValue =
        UiLayout::Label(UiLayout::Fill(coins.GetNode(), "Value", 76, 0, 0, 0), 44, Gold,
                        engine::TextAnchor::MiddleLeft);

    RectTransform& showAll = UiLayout::Place(root, "Show All", {0.5f, 0}, {300, 100}, {0, 110});
    engine::Button& showAllButton =
        UiLayout::ArtButton(showAll, UiLayout::ThreeLooks("art/dialogs/Button_Teal"));
    UiLayout::Translated(UiLayout::Fill(showAll.GetNode(), "Caption", 14, 14, 6, 12), "OpenAll", 34,
                         Cream);
    // Takes the very same place as Show All; Open keeps one of the two hidden at a time.
    RectTransform& grab = UiLayout::Place(root, "Grab", {0.5f, 0}, {300, 100}, {0, 110});
    engine::Button& grabButton =
        UiLayout::ArtButton(grab, UiLayout::ThreeLooks("art/dialogs/Button_Green"));
    UiLayout::Translated(UiLayout::Fill(grab.GetNode(), "Caption", 14, 14, 6, 12), "Grab", 34,
                         Cream);

    parts.canvas = &canvas;
    parts.chestArmature = &armature;
    parts.grabButton = &grabButton;
    parts.showAllButton = &showAllButton;
    parts.canvasGroup = &group;
    parts.coinsRewardObject = &coins.GetNode();
    parts.coinsRewardValue = &coinsValue;
    // Awake subscribes only to the buttons it finds in the parts, so they must be set before it
    // runs.
    root.AddComponent<OpenChestScene>().SetParts(std::move(parts));
}

void OpenChestScene::Awake() {
    if (_parts.showAllButton)
        _subscriptions.push_back(
            _parts.showAllButton->OnClick.Subscribe([this] { OnShowAllClick(); }));
    if (_parts.grabButton)
        _subscriptions.push_back(_parts.grabButton->OnClick.Subscribe([this] { OnGrabClick(); }));
}

void OpenChestScene::Start() {
    StartRoutine(Open());
}

engine::Routine OpenChestScene::Open() {
    if (_parts.canvas) {
        _parts.canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        _parts.canvas->SetWorldCamera(engine::Camera::Main());
        // The flights start from where the canvas now puts the chest and the shards.
        _parts.canvas->UpdatePlacement();
    }
    if (_parts.grabButton) _parts.grabButton->GetNode().SetActive(false);
    if (_parts.coinsRewardObject) _parts.coinsRewardObject->SetActive(false);
    const Vector3 c = _parts.chestArmature
                          ? _parts.chestArmature->GetNode().GetTransform().Position()
                          : Vector3::Zero();

    std::vector<Flight> flights;
    size_t next = 0;
    for (const ChestReward& reward : ShownRewards()) {
        // An empty token id marks a plain coins reward, which goes to the coins label and uses up
        // no shard.
        if (IsEmptyGuid(reward.ShardForTokenId)) {
            if (_parts.coinsRewardObject) _parts.coinsRewardObject->SetActive(true);
            if (_parts.coinsRewardValue)
                _parts.coinsRewardValue->SetText("+" + std::to_string(reward.Coins));
            continue;
        }
        // Continues instead of leaving the loop, so that a coins reward further on is still shown
        // when the shards have run out.
        if (next >= _parts.shards.size()) continue;
        const LdbToken* token = DataBase::Ldb().FindToken(reward.ShardForTokenId);
        // An unknown token is passed over before a view is taken, which leaves no hole in the
        // grid.
        if (!token) continue;
        ShardView* view = _parts.shards[next++].Get();
        if (!view) continue;
        view->Initialize(*token, reward.ConvertToCoins, reward.Coins);
        // The view still stands at its final place here, so this is where the flight ends.
        const Vector3 v = view->GetNode().GetTransform().Position();
        // The middle point lies straight above or below the chest at the shard's height: from a
        // chest at (0, -3) to a shard at (2, 1) it is (0, 1). The shard thus leaves vertically and
        // bends sideways.
        flights.push_back({view, brask::BSpline2(c, {c.x, v.y, v.z}, v)});
        // Keeps the shard out of sight until FlyOut gives it a scale.
        view->GetNode().GetTransform().SetLocalScale({0, 0, 0});
        _subscriptions.push_back(view->Opened.Subscribe([this] { ++_openedShards; }));
    }
    // Counted from the flights, so skipped rewards are not waited for, and taken before the vector
    // is moved away below.
    _usedShards = static_cast<int>(flights.size());
    for (size_t i = next; i < _parts.shards.size(); ++i) {
        if (_parts.shards[i]) _parts.shards[i]->GetNode().SetActive(false);
    }

    const std::string open = AnimationName(ShownType(), AnimationOpen);
    const std::string wait = AnimationName(ShownType(), AnimationWait);
    // The raw pointer is used only up to the first co_await; after that the handle is checked each
    // time, as the chest may be gone when the routine resumes.
    Armature* chest = _parts.chestArmature.Get();
    if (chest) {
        const std::string number = std::to_string(static_cast<int>(ShownType()) + 1);
        const std::string art = "art/chests/";
        chest->Load(art + "Chest" + number + "_", {"rays", "base", "glow", "lid"},
                    {{art + open + ".anim.json", open},
                     // The chest waits in an endless loop once it is open.
                     {art + wait + ".anim.json", wait, true}});
        co_await engine::WaitUntil(
            [chest = _parts.chestArmature] { return !chest || chest->Loaded(); });
        if (_parts.chestArmature) {
            _parts.chestArmature->Play(open);
            _parts.chestArmature->Stop();
        }
    }
    co_await engine::Seconds(0.5f);
    if (_parts.chestArmature) _parts.chestArmature->Play(open);
    co_await engine::Seconds(0.25f);

    // Started without waiting, so the shards fly while the lid animation is still running.
    StartRoutine(FlyOut(std::move(flights)));

    // Ends only because the opening animation does not loop; the waiting one, started next, does.
    while (_parts.chestArmature && _parts.chestArmature->IsPlaying())
        co_await engine::NextFrame();
    if (_parts.chestArmature) _parts.chestArmature->Play(wait);
    // Passes at once when the chest gave no shards, so a chest of coins alone can be grabbed
    // straight away.
    co_await engine::WaitUntil([this] { return _openedShards >= _usedShards; });
    if (_parts.grabButton) _parts.grabButton->GetNode().SetActive(true);
    if (_parts.showAllButton) _parts.showAllButton->GetNode().SetActive(false);
}

void OpenChestScene::OnShowAllClick() {
    // Stops a second click from starting another ShowAll beside the running one.
    if (_parts.showAllButton) _parts.showAllButton->SetInteractable(false);
    StartRoutine(ShowAll());
}

engine::Routine OpenChestScene::ShowAll() {
    for (const auto& shard : _parts.shards) {
        // Leaves out the places that Open switched off for want of a reward.
        if (!shard || !shard->GetNode().ActiveInHierarchy()) continue;
        // Checked right before each turn, since the player may have opened this shard by hand
        // during the pauses.
        if (shard->Flipped()) continue;
        shard->OnClick();
        co_await engine::Seconds(ShowAllInterval);
    }
}

void OpenChestScene::OnGrabClick() {
    if (_parts.grabButton) _parts.grabButton->SetInteractable(false);
    StartRoutine(Grab());
}

engine::Routine OpenChestScene::Grab() {
    co_await brask::Tweener(FadeSeconds, [group = _parts.canvasGroup](float p) {
        if (group) group->SetAlpha(1 - p);
    });
    // Comes last because it removes the scene this component belongs to; nothing here may touch
    // the members afterwards.
    co_await engine::SceneManager::Unload(*GetScene());
}
