/*
 * Expands one macro list twice: into a struct with a string per key, and into a constant table
 * pairing each key's spelling with a pointer to its member. A language is one filled LocaleTexts.
 * A caller that knows the key at compile time reads the member directly, while one holding the key
 * as text can search the table and apply the member pointer to whichever language it wants. To add
 * a key, put it in the list and then, at the same place, in each language.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

// The texts of one locale, one member per text key, and the list of keys they are made of.
// That one list, in table order, also makes the lookup by name and Locale's accessors, so
// the three cannot drift apart.

// clang-format off
#define LOCALE_KEYS(KEY) \
    KEY(LocaleName) \
    KEY(Title) \
    KEY(Loading) \
    KEY(Starting_Tutorial) \
    KEY(Connecting) \
    KEY(Searching_For_Opponent) \
    KEY(Estimate_Time) \
    KEY(Error) \
    KEY(Cannot_Connect_To_Server) \
    KEY(Connection_Lost) \
    KEY(Server_Error) \
    KEY(No_Servers_Available) \
    KEY(Update_Required) \
    KEY(Not_Enough_Tokens) \
    KEY(There_are_no_players_with_this_login) \
    KEY(Wrong_Password) \
    KEY(Matchmaking_Failed) \
    KEY(End_Turn) \
    KEY(Victory) \
    KEY(Defeat) \
    KEY(Draw) \
    KEY(Your_Turn) \
    KEY(Enemy_Turn) \
    KEY(Turn_Skip) \
    KEY(You_Are_First) \
    KEY(You_Are_Second) \
    KEY(Scores) \
    KEY(Tokens) \
    KEY(Tutorial) \
    KEY(Welcome_To_Vestrik) \
    KEY(Let_Me_Show_You_Few_Main_Game_Controls) \
    KEY(Drag_Unit_Here) \
    KEY(Drag_Spell_Here) \
    KEY(Attack_Captured_Tile_Along_The_Direction_Arrow) \
    KEY(Rotate_Unit_To_Capture_Both_Tiles) \
    KEY(This_Is_Mana) \
    KEY(You_Get_It_Each_Time_You_Capture_A_Tile) \
    KEY(This_Is_Score_Points) \
    KEY(Every_Tile_Has_Score_Points) \
    KEY(Players_Get_Scores_From_Captured_Tiles) \
    KEY(The_Game_Ends_When_Both_Players_Have_No_Tokens_Left_Or_No_Remaining_Uncaptured_Tiles_On_The_Map) \
    KEY(Switch_To_Deck) \
    KEY(You) \
    KEY(Enemy) \
    KEY(Empty_ability) \
    KEY(Northerners) \
    KEY(Viking_name) \
    KEY(Viking_ability) \
    KEY(Chieftain_name) \
    KEY(Chieftain_ability) \
    KEY(Berserker_name) \
    KEY(Berserker_ability) \
    KEY(Yeti_name) \
    KEY(Yeti_ability) \
    KEY(SnowWolf_name) \
    KEY(SnowWolf_ability) \
    KEY(BattleTrance_name) \
    KEY(BattleTrance_ability) \
    KEY(TacticalPlans_name) \
    KEY(TacticalPlans_ability) \
    KEY(Forest) \
    KEY(Spider_name) \
    KEY(Spider_ability) \
    KEY(Crab_name) \
    KEY(Crab_ability) \
    KEY(Bear_name) \
    KEY(Bear_ability) \
    KEY(DarkWolf_name) \
    KEY(DarkWolf_ability) \
    KEY(Wasp_name) \
    KEY(Wasp_ability) \
    KEY(Larva_name) \
    KEY(Larva_ability) \
    KEY(Lightning_name) \
    KEY(Lightning_ability) \
    KEY(Boneyard) \
    KEY(Necromash_name) \
    KEY(Necromash_ability) \
    KEY(Skeleton_name) \
    KEY(Skeleton_ability) \
    KEY(Necromancer_name) \
    KEY(Necromancer_ability) \
    KEY(Lich_name) \
    KEY(Lich_ability) \
    KEY(Sacrifice_name) \
    KEY(Sacrifice_ability) \
    KEY(Curse_name) \
    KEY(Curse_ability) \
    KEY(Disembodiment_name) \
    KEY(Disembodiment_ability) \
    KEY(Northerners1) \
    KEY(Northerners2) \
    KEY(Northerners3) \
    KEY(Forest1) \
    KEY(Forest2) \
    KEY(Forest3) \
    KEY(Boneyard1) \
    KEY(Boneyard2) \
    KEY(Boneyard3) \
    KEY(Arena1) \
    KEY(Arena2) \
    KEY(Music) \
    KEY(Sound) \
    KEY(Surrender) \
    KEY(ON) \
    KEY(OFF) \
    KEY(Exit) \
    KEY(Invite_From_Facebook) \
    KEY(Upgrade) \
    KEY(Gather) \
    KEY(Info) \
    KEY(Use) \
    KEY(Completed) \
    KEY(Fame_Required) \
    KEY(Rarity) \
    KEY(Fame) \
    KEY(Common) \
    KEY(Rare) \
    KEY(Epic) \
    KEY(Legendary) \
    KEY(Camp) \
    KEY(Status) \
    KEY(NotOwned) \
    KEY(Owned) \
    KEY(Upgraded) \
    KEY(Requires_X_Fame_to_get_shards) \
    KEY(Treasury) \
    KEY(FameLevel) \
    KEY(TapToChooseAName) \
    KEY(Fight) \
    KEY(WoodenChest) \
    KEY(BronzeChest) \
    KEY(SilverChest) \
    KEY(GoldChest) \
    KEY(Hours) \
    KEY(Countdown) \
    KEY(OpenNow) \
    KEY(Open) \
    KEY(Unlock) \
    KEY(Update) \
    KEY(Ok) \
    KEY(Grab) \
    KEY(EssenceShop) \
    KEY(CoinsShop) \
    KEY(SpecialShop) \
    KEY(ChestShop) \
    KEY(ShardsInChest) \
    KEY(xN) \
    KEY(ContainsAtLeast) \
    KEY(UnlockingTakes) \
    KEY(Essence1) \
    KEY(Essence2) \
    KEY(Essence3) \
    KEY(Essence4) \
    KEY(Essence5) \
    KEY(Coins1) \
    KEY(Coins2) \
    KEY(Coins3) \
    KEY(Coins4) \
    KEY(Coins5) \
    KEY(Language) \
    KEY(Settings) \
    KEY(PrivacyPolicy) \
    KEY(ChestSlot) \
    KEY(MainScreen) \
    KEY(DeckScreen) \
    KEY(MarketScreen) \
    KEY(Cancel) \
    KEY(OpenAll) \
    KEY(TapToOpenChest) \
    KEY(OpenYourDeckScreen) \
    KEY(UseTutorial) \
    KEY(UnlockImmediately) \
    KEY(Recharging) \
    KEY(WinStrike) \
    KEY(GetReward) \
    KEY(EsenceDrop) \
    KEY(Claim) \
    KEY(Local_Server_Not_Answering) \
    KEY(Account_Restored_From_Cloud) \
    KEY(Saved_Account_Refused) \
    KEY(Try_Again) \
    KEY(New_Player) \
    KEY(Settings_Not_Saved) \
    KEY(Account_Cannot_Be_Kept) \
    KEY(Local_Server_Cannot_Start) \
    KEY(OwnerMarks) \
    KEY(Purchase_Not_Accepted)
// clang-format on

// Each language fills its texts in with designated initializers, so a misspelt key, or one
// out of table order, does not compile.
struct LocaleTexts {
// The list puts nothing between its entries, so the semicolon has to be part of the macro:
// KEY(Title) becomes std::string Title; here. A key must therefore be a valid identifier, and
// listing one twice fails to compile as a repeated member.
#define LOCALE_TEXT(key) std::string key;
    // Members are declared in list order, and designated initializers must follow that order, so
    // moving a key in the list means moving it in each language too. Leaving a key out of an
    // initializer still compiles: that member is then an empty string.
    LOCALE_KEYS(LOCALE_TEXT)
#undef LOCALE_TEXT

    struct Key {
        // Views a string literal, which lives as long as the program, so the name can be copied
        // and kept freely.
        std::string_view name;
        // A pointer to member names a field and not a string, so one table serves all the
        // languages: given texts and a Key k, texts.*k.text is that language's string.
        std::string LocaleTexts::*text;
    };

    // Every key with its member, in table order.
    static constexpr auto Keys() {
// The # turns the key into its exact spelling, so Title gives Key{"Title", &LocaleTexts::Title},
// with the comma that separates it from the next entry. The name therefore matches by case and
// underscores.
#define LOCALE_KEY(key) Key{#key, &LocaleTexts::key},
        // std::array deduces its length from the entries, so a new key needs no count changed. The
        // comma after the last entry is allowed in a braced list.
        return std::array{LOCALE_KEYS(LOCALE_KEY)};
#undef LOCALE_KEY
    }

    // Returns a reference because Locale's accessors return references to single members: with a
    // copy, those would refer to a temporary already destroyed.
    static const LocaleTexts& English();
    static const LocaleTexts& Russian();
    static const LocaleTexts& Thai();
};
