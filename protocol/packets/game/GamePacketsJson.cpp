// The JSON code of the battle's requests and notifications.

#include "protocol/json/JsonCodec.h"
#include "protocol/packets/game/NotificationEmojiShown.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationTimeoutCountdown.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/game/RequestShowEmoji.h"
#include "protocol/packets/game/RequestSurrender.h"
#include "protocol/packets/game/RequestTurn.h"

// Each line emits the Json members for one packet here, used or not, which needs the packet's full
// definition from its header above. RequestJoinGame and RequestSurrender have an empty Fields()
// tuple, while NotificationTimeoutCountdown has seven entries.
template class Json<RequestJoinGame>;
template class Json<RequestShowEmoji>;
template class Json<RequestSurrender>;
template class Json<RequestTurn>;
template class Json<NotificationEmojiShown>;
// Has the same three field names as NotificationStateChanged, yet is a separate type and needs its
// own line.
template class Json<NotificationJoinedGame>;
template class Json<NotificationStateChanged>;
template class Json<NotificationTimeoutCountdown>;
template class Json<NotificationUserGameChanged>;
