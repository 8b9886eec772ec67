// The JSON code of the lobby's requests and notifications.

#include "protocol/json/JsonCodec.h"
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
#include "protocol/packets/lobby/RequestAdCompleted.h"
#include "protocol/packets/lobby/RequestBuyProduct.h"
#include "protocol/packets/lobby/RequestCancelFindGame.h"
#include "protocol/packets/lobby/RequestChangeAvatar.h"
#include "protocol/packets/lobby/RequestChangeDeck.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "protocol/packets/lobby/RequestOpenChest.h"
#include "protocol/packets/lobby/RequestStrikeReward.h"
#include "protocol/packets/lobby/RequestUnlockChest.h"
#include "protocol/packets/lobby/RequestUpgradeToken.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "protocol/packets/lobby/RequestVersion.h"

// An explicit instantiation emits the members of Json<T> whose definitions are visible here, even
// those that nothing in this source file calls. The packet type must be complete at this point, so
// a new packet needs its header included above as well as its line here. The program may hold one
// such definition per type: repeating a line, here or in another source file, breaks that rule.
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
// The lines name whole packets. Records nested in them, such as ChestReward in
// NotificationChestOpened or UserToken and UserAvatar in NotificationLootChanged, have no line
// here, so Json code needed for them comes from implicit instantiation or another source file.
template class Json<NotificationAvatarChanged>;
template class Json<NotificationChestOpened>;
template class Json<NotificationChestsChanged>;
template class Json<NotificationDeckChanged>;
// Its Fields() tuple has the single entry Status, so the codec also meets packets without further
// data.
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
