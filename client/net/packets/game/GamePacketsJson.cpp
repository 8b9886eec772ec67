// The JSON code of the battle's requests and notifications.

#include "client/net/json/JsonCodec.h"
#include "client/net/packets/game/NotificationEmojiShown.h"
#include "client/net/packets/game/NotificationJoinedGame.h"
#include "client/net/packets/game/NotificationStateChanged.h"
#include "client/net/packets/game/NotificationTimeoutCountdown.h"
#include "client/net/packets/game/NotificationUserGameChanged.h"
#include "client/net/packets/game/RequestJoinGame.h"
#include "client/net/packets/game/RequestShowEmoji.h"
#include "client/net/packets/game/RequestSurrender.h"
#include "client/net/packets/game/RequestTurn.h"

// Each line emits Read and Write for one record, which callers that include only Json.h then link
// against. A record without such a line compiles in its callers but fails to link. Both directions
// are emitted, so every field type must be readable as well as writable.
template class Json<RequestJoinGame>;
template class Json<RequestShowEmoji>;
template class Json<RequestSurrender>;
template class Json<RequestTurn>;
template class Json<NotificationEmojiShown>;
template class Json<NotificationJoinedGame>;
template class Json<NotificationStateChanged>;
template class Json<NotificationTimeoutCountdown>;
template class Json<NotificationUserGameChanged>;
