// The JSON code of the lobby's requests and notifications.

#include "client/net/json/JsonCodec.h"
#include "client/net/packets/lobby/NotificationAvatarChanged.h"
#include "client/net/packets/lobby/NotificationChestOpened.h"
#include "client/net/packets/lobby/NotificationChestsChanged.h"
#include "client/net/packets/lobby/NotificationDeckChanged.h"
#include "client/net/packets/lobby/NotificationGameSearchCancelled.h"
#include "client/net/packets/lobby/NotificationLookingForGame.h"
#include "client/net/packets/lobby/NotificationLootChanged.h"
#include "client/net/packets/lobby/NotificationMarketChanged.h"
#include "client/net/packets/lobby/NotificationNameChanged.h"
#include "client/net/packets/lobby/NotificationOnboardingChanged.h"
#include "client/net/packets/lobby/NotificationQuestChanged.h"
#include "client/net/packets/lobby/NotificationStrikeRewardAcquired.h"
#include "client/net/packets/lobby/NotificationUserStatus.h"
#include "client/net/packets/lobby/NotificationUserValuesChanged.h"
#include "client/net/packets/lobby/NotificationVersion.h"
#include "client/net/packets/lobby/RequestAdCompleted.h"
#include "client/net/packets/lobby/RequestBuyProduct.h"
#include "client/net/packets/lobby/RequestCancelFindGame.h"
#include "client/net/packets/lobby/RequestChangeAvatar.h"
#include "client/net/packets/lobby/RequestChangeDeck.h"
#include "client/net/packets/lobby/RequestChangeName.h"
#include "client/net/packets/lobby/RequestFindGame.h"
#include "client/net/packets/lobby/RequestOpenChest.h"
#include "client/net/packets/lobby/RequestStrikeReward.h"
#include "client/net/packets/lobby/RequestUnlockChest.h"
#include "client/net/packets/lobby/RequestUpgradeToken.h"
#include "client/net/packets/lobby/RequestUserStatus.h"
#include "client/net/packets/lobby/RequestVersion.h"

// These are explicit instantiation definitions: each line makes the compiler generate the members
// of Json for one packet in this translation unit, from the templates that JsonCodec.h brings in.
// The packet's header has to be included above, because the codec works on the complete type. The
// language permits one such definition per type in the whole program, so a packet listed here must
// not be instantiated the same way in another source file. To give a further lobby packet its code
// here, add both its include and its line.
template class Json<RequestAdCompleted>;
template class Json<RequestBuyProduct>;
template class Json<RequestCancelFindGame>;
template class Json<RequestChangeAvatar>;
template class Json<RequestChangeDeck>;
template class Json<RequestChangeName>;
template class Json<RequestFindGame>;
template class Json<RequestOpenChest>;
template class Json<RequestStrikeReward>;
template class Json<RequestUnlockChest>;
template class Json<RequestUpgradeToken>;
template class Json<RequestUserStatus>;
template class Json<RequestVersion>;
// The notifications follow the requests, but the order has no effect, since each line stands on
// its own. Just the packet structs are listed; a processor receives a packet that is already
// decoded and so needs no instantiation of its own.
template class Json<NotificationAvatarChanged>;
template class Json<NotificationChestOpened>;
template class Json<NotificationChestsChanged>;
template class Json<NotificationDeckChanged>;
template class Json<NotificationGameSearchCancelled>;
template class Json<NotificationLookingForGame>;
template class Json<NotificationLootChanged>;
template class Json<NotificationMarketChanged>;
template class Json<NotificationNameChanged>;
template class Json<NotificationOnboardingChanged>;
template class Json<NotificationQuestChanged>;
template class Json<NotificationStrikeRewardAcquired>;
template class Json<NotificationUserStatus>;
template class Json<NotificationUserValuesChanged>;
template class Json<NotificationVersion>;
