/*
 * Covers what players choose about themselves: name, avatar and decks. The name rule is tested on
 * its own as a plain function, the rest through requests to the lobby service. A refused change is
 * answered with IncorrectInput together with the values still in force, so the tests check both
 * the status and the unchanged data. Decks travel as one flat list of 18 token ids, six slots for
 * each of three decks, with an empty string for a free slot.
 */
#include <gtest/gtest.h>

#include "protocol/packets/lobby/NotificationAvatarChanged.h"
#include "protocol/packets/lobby/NotificationDeckChanged.h"
#include "protocol/packets/lobby/NotificationNameChanged.h"
#include "protocol/packets/lobby/RequestChangeAvatar.h"
#include "protocol/packets/lobby/RequestChangeDeck.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "server/game/lobby/PlayerName.h"
#include "tests/server/lobby/LobbyFixture.h"

namespace {

using server::PlayerName;

class LobbyProfileTest : public LobbyFixture {
protected:
    LobbyProfileTest() {
        Join("alice");
        // Adds tokens to those a new user starts with. The internal TUT_Recruit is owned and
        // gathered on purpose, so that a deck holding it can be refused only for being internal.
        Edit("alice", [](server::LobbyUser& user) {
            user.OwnedTokens.push_back({"NRT_Yeti", 0, 2});
            user.OwnedTokens.push_back({"FRS_Crab", 0, 1});
            user.OwnedTokens.push_back({"TUT_Recruit", 0, 1});
        });
    }

    // Deck 0 and 1 as given, padded with empty slots; deck 2 empty.
    static std::vector<std::string> Decks(std::vector<std::string> first,
                                          std::vector<std::string> second = {}) {
        // resize pads with empty strings up to six slots, so the second deck starts at index 6
        // whatever the length of the first.
        first.resize(6);
        second.resize(6);
        first.insert(first.end(), second.begin(), second.end());
        // Appends the six empty slots of deck 2.
        first.resize(18);
        return first;
    }
};

TEST(PlayerNameTest, AcceptsLettersOfAnyScriptDigitsAndAFewSigns) {
    // The limit is 20 characters, not bytes: twenty times Å takes 40 bytes in UTF-8 and is still
    // accepted.
    const std::string valid[] = {
        "Player#1a2b", "A",         "Åsa Öberg",          "Иван_Петров",
        "สมชาย",       "Kō-ichi 2", std::string(20, 'x'), "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ"};
    for (const std::string& name : valid)
        EXPECT_TRUE(PlayerName::IsValid(name)) << name;

    // Besides length and outer spaces, this covers control characters, signs outside the allowed
    // few, and invisible characters that could disguise a name. The last four are broken UTF-8: a
    // lead byte with nothing after it, an overlong form, an encoded surrogate, and a byte that
    // never occurs. The NUL case passes its length of 5, as the string would otherwise end at the
    // NUL.
    const std::string invalid[] = {"",
                                   " ",
                                   " Lead",
                                   "Trail ",
                                   std::string(21, 'x'),
                                   "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ",
                                   "tab\there",
                                   "line\nbreak",
                                   std::string("nul\0l", 5),
                                   "O'Brien",
                                   "<b>bold</b>",
                                   "zero\u200Bwidth",
                                   "right\u202Eleft",
                                   "\xC3",
                                   "\xC0\xAF",
                                   "\xED\xA0\x80",
                                   "\xFF"};
    for (const std::string& name : invalid)
        EXPECT_FALSE(PlayerName::IsValid(name)) << name;
}

TEST_F(LobbyProfileTest, ANameIsKeptOnlyWhenItFollowsTheRule) {
    const auto accepted = Find<NotificationNameChanged>(Send("alice", RequestChangeName{"Åsa"}));
    EXPECT_EQ(accepted.Status, NotificationStatus::Ok);
    EXPECT_EQ(accepted.Name, "Åsa");

    const auto refused =
        Find<NotificationNameChanged>(Send("alice", RequestChangeName{std::string(21, 'x')}));
    EXPECT_EQ(refused.Status, NotificationStatus::IncorrectInput);
    // The answer to a refused name carries the stored one, which lets the client put its display
    // right.
    EXPECT_EQ(refused.Name, "Åsa");
    EXPECT_EQ(Stored("alice").Name, "Åsa");
}

TEST_F(LobbyProfileTest, OnlyAnOwnedAvatarCanBeChosen) {
    const auto accepted =
        Find<NotificationAvatarChanged>(Send("alice", RequestChangeAvatar{"AVA_Forest"}));
    EXPECT_EQ(accepted.Status, NotificationStatus::Ok);
    EXPECT_EQ(accepted.AvatarId, "AVA_Forest");

    const auto refused =
        Find<NotificationAvatarChanged>(Send("alice", RequestChangeAvatar{"AVA_Unknown"}));
    EXPECT_EQ(refused.Status, NotificationStatus::IncorrectInput);
    EXPECT_EQ(refused.AvatarId, "AVA_Forest");
}

TEST_F(LobbyProfileTest, DecksOfGatheredTokensAreStored) {
    // Deck 0 is active and has five tokens, deck 1 just one. The Yeti is in both, as a token may
    // be repeated across decks but not within one.
    const auto decks =
        Decks({"NRT_Yeti", "FRS_Crab", "FRS_Boar", "BNY_Ghoul", "NRT_Spearman"}, {"NRT_Yeti"});
    const auto answer = Find<NotificationDeckChanged>(Send("alice", RequestChangeDeck{0, decks}));
    EXPECT_EQ(answer.Status, NotificationStatus::Ok);
    EXPECT_EQ(answer.DeckTokenIds, decks);
    EXPECT_EQ(Stored("alice").DeckTokenIds, decks);

    // Missing slots at the end are empty ones; a deck that is not active may be short.
    const std::vector<std::string> shortList(decks.begin(), decks.begin() + 7);
    const auto padded =
        Find<NotificationDeckChanged>(Send("alice", RequestChangeDeck{0, shortList}));
    EXPECT_EQ(padded.Status, NotificationStatus::Ok);
    EXPECT_EQ(padded.DeckTokenIds, decks);
}

TEST_F(LobbyProfileTest, InvalidDecksAreRefusedWithTheUnchangedDecks) {
    // The starting decks; each refused request must leave exactly these.
    const std::vector<std::string> before = Stored("alice").DeckTokenIds;
    // Four tokens are enough for an active deck, as three are refused below. All four are usable,
    // so this list is the valid base for the cases.
    const std::vector<std::string> four{"NRT_Spearman", "NRT_Shieldmaiden", "FRS_Boar",
                                        "BNY_Ghoul"};
    // Adds a fifth token to the valid four, so that the extra one is the only reason for a
    // refusal.
    const auto with = [&](std::string extra) {
        auto deck = four;
        deck.push_back(std::move(extra));
        return Decks(deck);
    };
    struct Case {
        const char* what;
        int activeDeck;
        std::vector<std::string> decks;
    };
    const Case cases[] = {
        {"active deck out of range", 3, Decks(four)},
        {"negative active deck", -1, Decks(four)},
        {"active deck too small", 0, Decks({"NRT_Spearman", "FRS_Boar", "BNY_Ghoul"})},
        {"empty deck made active", 1, Decks(four)},
        {"token not owned", 0, with("NRT_Chieftain")},
        {"token not gathered", 0, with(Design().Consts.IncompleteTokenId)},
        {"internal token", 0, with("TUT_Recruit")},
        {"unknown token", 0, with("NRT_Nobody")},
        {"token twice in a deck", 0, with("FRS_Boar")},
        {"more than 18 slots", 0,
         [&] {
             // Decks returns 18 entries, so this makes 19, with a token that would be fine in an
             // earlier slot.
             auto decks = Decks(four);
             decks.push_back("FRS_Crab");
             return decks;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer =
            Find<NotificationDeckChanged>(Send("alice", RequestChangeDeck{c.activeDeck, c.decks}));
        EXPECT_EQ(answer.Status, NotificationStatus::IncorrectInput);
        // Deck 0 stays active even when the request named another one.
        EXPECT_EQ(answer.ActiveDeck, 0);
        EXPECT_EQ(answer.DeckTokenIds, before);
        EXPECT_EQ(Stored("alice").DeckTokenIds, before);
    }
}

TEST_F(LobbyProfileTest, TheBattleSideGetsTheActiveDeckWithLevels) {
    // Deck 0 may be empty here because deck 1 is the one made active.
    Send("alice",
         RequestChangeDeck{1, Decks({}, {"FRS_Crab", "NRT_Yeti", "FRS_Boar", "BNY_Ghoul"})});
    const std::vector<UserToken> tokens = Service->ActiveDeckTokens("alice");
    // The two free slots of the deck are left out, so four tokens come back and not six, in deck
    // order. Stops here on another count, as the elements are indexed next.
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].TokenId, "FRS_Crab");
    EXPECT_EQ(tokens[1].TokenId, "NRT_Yeti");
    // The level comes from the tokens alice owns, set to 2 in the constructor; the deck itself
    // holds only ids.
    EXPECT_EQ(tokens[1].Level, 2);
    EXPECT_EQ(tokens[3].TokenId, "BNY_Ghoul");
}

}  // namespace
