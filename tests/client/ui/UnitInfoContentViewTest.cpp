/*
 * Compares the information dialog of a token with the token's record and with what the user owns.
 * The fixture fills the design database with three tokens and the shard and fame tables, and gives
 * the process a fresh user. A test changes that user first, then builds a new dialog for a token
 * and reads its parts by node name. The same token can thus show other counts, status and looks
 * from one dialog to the next.
 */
#include "client/ui/UnitInfoContentView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/data/DataBase.h"
#include "tests/client/ui/DialogFixture.h"

namespace {

// The pairs are values by level: the first holds for a token not yet owned or at level 1, the
// second from level 2 on. A test therefore sees health go from 2 to 3 and the arrows from 1 to 5
// on an upgrade.
LdbToken Token(std::string id, Ability ability, Rarity rarity, Camp camp, FameLevel fameLevel) {
    LdbToken token;
    token.Id = std::move(id);
    token.Health = {2, 3};
    token.Arrows = {1, 5};
    token.Walls = {0, 0};
    token.Ability = ability;
    token.Rarity = rarity;
    token.Camp = camp;
    token.FameLevel = fameLevel;
    return token;
}

// Viking has an ability, a rarity above common and a fame level to reach, so most checks use it.
// Spearman covers the bare case with no ability at the first fame level, and Lightning the spell.
const LdbToken Viking =
    Token("NRT_Viking", Ability::Viking, Rarity::Rare, Camp::Northerners, FameLevel::FameLevel3);
const LdbToken Spearman =
    Token("NRT_Spearman", Ability::None, Rarity::Common, Camp::Northerners, FameLevel::FameLevel1);
const LdbToken Lightning =
    Token("FRS_Lightning", Ability::Lightning, Rarity::Epic, Camp::Forest, FameLevel::FameLevel2);

}  // namespace

// A token's information dialog, with the design database's constants and a signed-in user.
class UnitInfoContentViewTest : public DialogFixture {
protected:
    UnitInfoContentViewTest() {
        Ldb ldb;
        // One entry for each rarity, common first. A rare token takes the second: 3 shards to
        // collect it, 6 to upgrade it.
        ldb.Consts.ShardsToCollectToken = {2, 3, 4, 5};
        ldb.Consts.ShardsToUpgradeToken = {4, 6, 8, 10};
        ldb.Consts.FameSteps = {100, 300, 600, 1000};
        ldb.Tokens = {Viking, Spearman, Lightning};
        DataBase::SetLdb(std::move(ldb));
        DataBase::SetUdb(std::make_unique<Udb>("player"));
    }

    UnitInfoContentView& Show(const LdbToken& token) {
        // Every call makes new content and opens another dialog, so a test must read the view
        // returned last; one from an earlier call belongs to an earlier dialog.
        engine::Node& content = Make(DialogTemplates::UnitInfoContent());
        auto& view = *content.GetComponent<UnitInfoContentView>();
        view.Initialize(token);
        Open(DialogTemplates::Frame::Large, content, "Info");
        return view;
    }

    static void Own(std::vector<UserToken> tokens) {
        DataBase::Udb()->SetOwnedTokens(std::move(tokens));
    }

    static engine::Node& Part(UnitInfoContentView& view, const char* name) {
        // Searched at any depth and dereferenced unchecked, so the name must exist in the
        // template.
        return *view.GetNode().FindInChildren(name);
    }
    static std::string TextOf(UnitInfoContentView& view, const char* name) {
        return Part(view, name).GetComponent<engine::Text>()->GetText();
    }
    static std::string PathOf(engine::Node& node) {
        return node.GetComponent<LootSprite>()->ResourcePath();
    }
    static std::string IconOf(UnitInfoContentView& view, const char* row) {
        return PathOf(*Part(view, row).FindChild("Icon"));
    }
    static std::string ValueOf(UnitInfoContentView& view, const char* row) {
        return Part(view, row).FindChild("Value")->GetComponent<engine::Text>()->GetText();
    }
    static float BarEnd(UnitInfoContentView& view) {
        // The fill's right edge is its anchor, a share of the bar's width: 0 is empty, 1 is full.
        return Part(view, "Fill").GetComponent<engine::RectTransform>()->AnchorMax().x;
    }
};

TEST_F(UnitInfoContentViewTest, ShardsAndStatusFollowTheUsersTokenOfEachLevel) {
    struct Case {
        const char* what;
        // An entry is the token's id, its shards and its level, where level 0 means shards without
        // the token.
        std::vector<UserToken> owned;
        std::string shards;
        float barEnd;
        std::string status;
        const char* statusIcon;
        int32_t health;
        DirectionMask arrows;
    };
    // At level 0 the shards count towards the 3 that collect the token, from level 1 on towards
    // the 6 that upgrade it. So 2 shards fill 2/3 of the bar and 3 at level 1 fill half, while 9
    // of 6 keep their text but stop the bar at 1. Level 3 has no values of its own and shows those
    // of level 2.
    const std::vector<Case> cases{
        {"not owned",
         {},
         "0/3",
         0,
         Locale::NotOwned(),
         "art/icons/STATUS_NotOwned",
         2,
         DirectionMask(1)},
        {"shards only",
         {{"NRT_Viking", 2, 0}},
         "2/3",
         2.0f / 3,
         Locale::NotOwned(),
         "art/icons/STATUS_NotOwned",
         2,
         DirectionMask(1)},
        {"owned",
         {{"NRT_Viking", 3, 1}},
         "3/6",
         0.5f,
         Locale::Owned(),
         "art/icons/STATUS_Owned",
         2,
         DirectionMask(1)},
        {"upgraded",
         {{"NRT_Viking", 9, 2}},
         "9/6",
         1,
         Locale::Upgraded(),
         "art/icons/STATUS_Upgraded",
         3,
         DirectionMask(5)},
        {"beyond the last look",
         {{"NRT_Viking", 0, 3}},
         "0/6",
         0,
         Locale::Upgraded(),
         "art/icons/STATUS_Upgraded",
         3,
         DirectionMask(5)},
        {"another token owned",
         {{"NRT_Spearman", 4, 2}},
         "0/3",
         0,
         Locale::NotOwned(),
         "art/icons/STATUS_NotOwned",
         2,
         DirectionMask(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the user's whole list, so the last case no longer has the Viking of the case
        // before it.
        Own(c.owned);
        UnitInfoContentView& view = Show(Viking);
        EXPECT_EQ(Part(view, "Shards").FindChild("Value")->GetComponent<engine::Text>()->GetText(),
                  c.shards);
        EXPECT_FLOAT_EQ(BarEnd(view), c.barEnd);
        EXPECT_EQ(ValueOf(view, "Status"), c.status);
        EXPECT_EQ(IconOf(view, "Status"), c.statusIcon);
        // The token of the level the user has, on the popup's layer.
        ASSERT_NE(view.TokenView(), nullptr);
        EXPECT_EQ(view.TokenView()->Type(), TokenViewType::Unit);
        EXPECT_EQ(view.TokenView()->Health(), c.health);
        EXPECT_EQ(view.TokenView()->ArrowMask(), c.arrows);
        EXPECT_EQ(view.TokenView()->Basement()->SpriteRenderer()->SortingLayerName(),
                  C::SortingLayer_TokenOnPopup);
    }
}

TEST_F(UnitInfoContentViewTest, ShowsTheTokensRarityCampFameAndAbility) {
    UnitInfoContentView& view = Show(Viking);
    EXPECT_EQ(view.TokenView()->Image()->ResourcePath(), "NRT_Viking");
    // The dialog's token never turns: its stand is its first frame alone.
    EXPECT_EQ(view.TokenView()->Basement()->ResourcePath(), "BAS_Default.base#0");
    EXPECT_EQ(TextOf(view, "Name"), "Viking");
    EXPECT_EQ(ValueOf(view, "Rarity"), Locale::Rare());
    EXPECT_EQ(IconOf(view, "Rarity"), "art/icons/RAR_Rare");
    EXPECT_EQ(ValueOf(view, "Camp"), Locale::Northerners());
    EXPECT_EQ(IconOf(view, "Camp"), "art/icons/CAMP_Northerners");
    // Fame level III is reached at the second step.
    EXPECT_EQ(ValueOf(view, "Fame"), "300");
    EXPECT_EQ(TextOf(view, "Level"), "III");
    EXPECT_TRUE(Part(view, "Ability").ActiveSelf());
    EXPECT_EQ(TextOf(view, "Description"), Locale::Viking_ability());
    EXPECT_EQ(PathOf(*Part(view, "Ability").FindChild("Icon")), "art/icons/ABL_Viking");
}

TEST_F(UnitInfoContentViewTest, TheFameNeededIsShownOnlyToAUserBelowIt) {
    UnitInfoContentView& view = Show(Viking);
    // The fixture's user has not reached level III, so the line is there.
    ASSERT_TRUE(Part(view, "Fame Required").ActiveSelf());
    EXPECT_EQ(TextOf(view, "Fame Required"),
              Locale::Format(Locale::Requires_X_Fame_to_get_shards(), {std::string("III")}));

    DataBase::Udb()->SetFame(400);
    // The user's level counts from 0: 400 lies between the steps 300 and 600, which gives 2, the
    // level written as III.
    ASSERT_EQ(DataBase::Udb()->FameLevel(), 2);
    // Asked of a newly made dialog; the one opened before the fame changed is not expected to
    // follow.
    EXPECT_FALSE(Part(Show(Viking), "Fame Required").ActiveSelf());
}

TEST_F(UnitInfoContentViewTest, ATokenWithoutAnAbilityShowsNoAbilityAndItsOwnName) {
    UnitInfoContentView& view = Show(Spearman);
    EXPECT_FALSE(Part(view, "Ability").ActiveSelf());
    EXPECT_EQ(TextOf(view, "Description"), "");
    // With no ability to name it, the token goes by its id after the prefix.
    EXPECT_EQ(TextOf(view, "Name"), "Spearman");
    EXPECT_EQ(ValueOf(view, "Fame"), "0");
    EXPECT_EQ(TextOf(view, "Level"), "I");
    EXPECT_FALSE(Part(view, "Fame Required").ActiveSelf());
}

TEST_F(UnitInfoContentViewTest, ASpellShowsItsManaCost) {
    UnitInfoContentView& view = Show(Lightning);
    ASSERT_NE(view.TokenView(), nullptr);
    EXPECT_EQ(view.TokenView()->Type(), TokenViewType::Spell);
    EXPECT_EQ(view.TokenView()->Orb()->ResourcePath(), "ORB_Default");
    EXPECT_EQ(view.TokenView()->Mana(), 2);
    // A spell has the mana panel in the place of a unit's hearts, so exactly one of the two is
    // active.
    EXPECT_TRUE(view.TokenView()->ManaPanel()->ActiveSelf());
    EXPECT_FALSE(view.TokenView()->HeartsPanel()->ActiveSelf());
    EXPECT_EQ(TextOf(view, "Name"), Locale::Lightning_name());
}

TEST_F(UnitInfoContentViewTest, ScreenshotOfATokensInformation) {
    // At level 1 a rare token counts towards its upgrade, hence the 4/6 and the status Owned among
    // the texts.
    Own({{"NRT_Viking", 4, 1}});
    Show(Viking);
    RunUntilDrawn();
    Screenshot("unit-info", {"Viking", "4/6", "Rare", "Northerners", "Owned", "300", "III",
                             "Requires Fame level III to get shards",
                             "Its attacks deal 2 damage instead of 1."});
    // The token stands on the stage above the name: its hearts (pink, and nothing else on the
    // dialog is) and its picture's portrait.
    int heart = 0;
    for (int y = 200; y < 520; ++y) {
        for (int x = 200; x < 520; ++x) {
            const engine::Color32 c = renderer.ReadPixel(x, y);
            heart += c.r > 200 && c.g < 120 && c.b > 70 && c.b < 170 ? 1 : 0;
        }
    }
    EXPECT_GT(heart, 300);
}
