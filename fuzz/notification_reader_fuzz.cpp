// Feeds any text to the notification reader under any name, through the same readers the
// packet layer looks up by name. The first line of the input is the notification's name, the
// rest its body. A body that reads must also write back to text that reads again into the same
// record. Under the name "RecordedBattle" the body is read as a recorded battle, whose states
// must read back from their own lines too.
#include <any>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "client/net/NotificationTypeInfo.h"
#include "engine/platform/Log.h"
#include "protocol/json/Json.h"
#include "protocol/packets/game/NotificationEmojiShown.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationTimeoutCountdown.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/lobby/NotificationAvatarChanged.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"
#include "protocol/packets/lobby/NotificationDeckChanged.h"
#include "protocol/packets/lobby/NotificationGameSearchCancelled.h"
#include "protocol/packets/lobby/NotificationLookingForGame.h"
#include "protocol/packets/lobby/NotificationLootChanged.h"
#include "protocol/packets/lobby/NotificationMarketChanged.h"
#include "protocol/packets/lobby/NotificationNameChanged.h"
#include "protocol/packets/lobby/NotificationOnboardingChanged.h"
#include "protocol/packets/lobby/NotificationQuestChanged.h"
#include "protocol/packets/lobby/NotificationStrikeRewardAcquired.h"
#include "protocol/packets/lobby/NotificationUserStatus.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"
#include "protocol/packets/lobby/NotificationVersion.h"
#include "protocol/records/INotificationPacket.h"
#include "protocol/replay/Replay.h"

namespace {

// Takes the body through the type-erased reader, then writes and rereads the record with `Json<T>`
// directly. A body the reader refuses is an ordinary outcome and ends the check early; only a
// record that was read has to survive the round trip.
template <INotificationPacket T>
void ReadAs(std::string_view body) {
    std::any read;
    if (!NotificationTypeInfo::Of<T>().Read(body, read).Ok()) return;
    // The reference points into `read`, which has to outlive it. The cast throws if the reader
    // stored any type other than T.
    const T& packet = std::any_cast<const T&>(read);
    // Compiled only for packets that have a `TurnHistory` member. The parsed items are dropped:
    // the call is there to run the item parser on whatever the body held.
    if constexpr (requires { packet.TurnHistory; }) {
        for (const HistoryItem& item : packet.TurnHistory)
            static_cast<void>(item.Parse());
    }
    const std::string written = Json<T>::Write(packet);
    T again;
    const JsonStatus status = Json<T>::Read(written, again);
    // Compares the two written texts, not the records, so T needs no equality operator. The
    // original body is not compared, as its spacing may differ from the writer's. The status comes
    // first, so a failed read is never written out.
    if (!status.Ok() || Json<T>::Write(again) != written) {
        std::fprintf(stderr, "%s does not read back from its own text: %s\n%s\n",
                     std::string(T::PacketName).c_str(), status.Error().c_str(), written.c_str());
        // Aborting is what makes the fuzzer count the input as a crash and keep it.
        std::abort();
    }
}

void ReadRecordedBattle(std::string_view body) {
    // The parse error is not looked at here: whatever states came out are checked, and with none
    // the loop does nothing.
    const Replay replay = Replay::Parse(body);
    for (const StateWithHistory& state : replay.States) {
        for (const HistoryItem& item : state.TurnHistory)
            static_cast<void>(item.Parse());
        const std::string line = Replay::StateLine(state);
        // The header goes in front so the single line parses as a recording of one state. Nothing
        // is put between the two.
        const Replay again = Replay::Parse(Replay::HeaderLine(replay.Header) + line);
        // The size test must stay first, since it guards the access to `States[0]`.
        if (again.States.size() != 1 || Replay::StateLine(again.States[0]) != line) {
            std::fprintf(stderr, "a recorded state does not read back from its own line: %s\n%s\n",
                         again.Error.c_str(), line.c_str());
            std::abort();
        }
    }
}

template <INotificationPacket... T>
void ReadNamed(std::string_view name, std::string_view body) {
    // The fold stops at the first matching name: if the third type matches, two comparisons fail,
    // its `ReadAs` runs and the rest are skipped. The comma turns the void call into true. An
    // unknown name reads nothing.
    static_cast<void>(
        ((name == NotificationTypeInfo::Of<T>().Name && (ReadAs<T>(body), true)) || ...));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Unknown history item kinds are logged; that would drown the fuzzer's own output.
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view name = input.substr(0, lineEnd);
    // For "A\n{}" the break is at 1, so the name is "A" and the body starts at 2. Without a break,
    // `lineEnd + 1` would wrap to 0 and pass the whole input as the body, hence the separate case.
    const std::string_view body =
        lineEnd == std::string_view::npos ? std::string_view{} : input.substr(lineEnd + 1);
    if (name == "RecordedBattle") {
        ReadRecordedBattle(body);
        return 0;
    }
    // A notification is reached only if its type is listed here.
    ReadNamed<NotificationAvatarChanged, NotificationChestOpened, NotificationChestsChanged,
              NotificationDeckChanged, NotificationGameSearchCancelled, NotificationLookingForGame,
              NotificationLootChanged, NotificationMarketChanged, NotificationNameChanged,
              NotificationOnboardingChanged, NotificationQuestChanged,
              NotificationStrikeRewardAcquired, NotificationUserStatus,
              NotificationUserValuesChanged, NotificationVersion, NotificationEmojiShown,
              NotificationJoinedGame, NotificationStateChanged, NotificationTimeoutCountdown,
              NotificationUserGameChanged>(name, body);
    return 0;
}
