#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/net/INotificationProcessor.h"
#include "client/net/NotificationTypeInfo.h"
#include "engine/core/Subscription.h"
#include "protocol/records/INotificationPacket.h"

// What the client's configuration sees of the connection: the server URL, the network state,
// the error event and the registry of notifications and their processors.
class IConfigurableClient {
public:
    using ErrorHandler = std::function<void(const std::string& text)>;

    virtual ~IConfigurableClient() = default;

    virtual void SetUrl(std::string url) = 0;
    virtual bool InvalidNetworkState() const = 0;
    // The handler hears the first error after a good state, for as long as the subscription
    // lives.
    [[nodiscard]] virtual engine::Subscription SubscribeErrorOccured(ErrorHandler handler) = 0;

    // A notification of type T is read from now on; a later registration under the same name
    // replaces the earlier.
    template <INotificationPacket T>
    void RegisterNotification() {
        RegisterNotificationType(NotificationTypeInfo::Of<T>());
    }
    // Also registers the type.
    template <INotificationPacket T>
    void RegisterNotificationProcessor(std::function<void(T)> callback) {
        RegisterNotificationCallback(NotificationTypeInfo::Of<T>(),
                                     [callback = std::move(callback)](std::any& packet) {
                                         callback(std::any_cast<T>(std::move(packet)));
                                     });
    }
    template <INotificationPacket T>
    void RegisterNotificationProcessor(std::shared_ptr<INotificationProcessor<T>> processor) {
        RegisterNotificationProcessor<T>([processor = std::move(processor)](T packet) {
            processor->Process(std::move(packet));
        });
    }

protected:
    virtual void RegisterNotificationType(const NotificationTypeInfo& type) = 0;
    // Also registers the type.
    virtual void RegisterNotificationCallback(const NotificationTypeInfo& type,
                                              std::function<void(std::any& packet)> callback) = 0;
};
