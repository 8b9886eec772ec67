#pragma once

#include <memory>

class IAd;
class IAnalytics;
class ICloudSave;
class IPurchases;

// The game's only way to the outside services: advertising, analytics, cloud save and in-app
// purchases, each behind its interface. Built on the first use of any of them (analytics first,
// which the advertising reports to), and kept by the client context. The first use needs the engine
// and the settings store, and makes the social network's persistent object.
class Services {
public:
    static const std::shared_ptr<IAnalytics>& Analytics();
    static const std::shared_ptr<IAd>& Ad();
    static const std::shared_ptr<ICloudSave>& CloudSave();
    static const std::shared_ptr<IPurchases>& Purchases();

private:
    struct Registry;
    static const Registry& Get();
};
