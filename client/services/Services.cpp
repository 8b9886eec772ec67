/*
 * Chooses the implementation behind each service interface and hands the services out. The public
 * getters go through Get, which asks the client context for the one Registry; its member
 * initialisers do the wiring when it is first made. Analytics is a group that includes the social
 * network's forwarder, and advertising shares that same group to report to.
 */
#include "client/services/Services.h"

#include <string>

#include "client/context/ClientContext.h"
#include "client/services/ads/AppodealAd.h"
#include "client/services/analytics/DevtodevAnalytics.h"
#include "client/services/analytics/FacebookAnalytics.h"
#include "client/services/analytics/MultiAnalytics.h"
#include "client/services/cloudsave/DummyCloudSave.h"
#include "client/services/purchases/StorePurchases.h"
#include "client/services/purchases/TestStore.h"
#include "engine/platform/Storage.h"

namespace {

// The provider-issued values, settings of the build.
constexpr const char* AnalyticsAppId = VESTRIK_ANALYTICS_APP_ID;
constexpr const char* AnalyticsAppSecret = VESTRIK_ANALYTICS_APP_SECRET;
constexpr const char* AdAppKey = VESTRIK_AD_APP_KEY;

// The social network's analytics as the registry holds it: whatever FacebookAnalytics
// instance exists when an event comes, so that a registry kept for the whole process never
// reaches an object gone with an earlier engine.
class FacebookAnalyticsInstance final : public IAnalytics {
public:
    // Called for its effect alone: it makes the persistent object now, and that object's Awake
    // reports the activation, instead of leaving this to the first event.
    FacebookAnalyticsInstance() { FacebookAnalytics::Instance(); }

    void SetClientId(const std::string& value) override {
        // The id is kept in the instance, so one made later has an empty id until this is called
        // again.
        FacebookAnalytics::Instance().SetClientId(value);
    }
    // FacebookAnalytics leaves this and the event methods below empty, so forwarding them does no
    // more than make the object if there is none.
    void Init() override { FacebookAnalytics::Instance().Init(); }
    void SendTutorialEvent(int phase) override {
        FacebookAnalytics::Instance().SendTutorialEvent(phase);
    }
    void SendGameStarted(const std::string& id) override {
        FacebookAnalytics::Instance().SendGameStarted(id);
    }
    void SendGameCompleted(const std::string& id, const std::string& reason) override {
        FacebookAnalytics::Instance().SendGameCompleted(id, reason);
    }
    void AdCompleted(const std::string& type) override {
        FacebookAnalytics::Instance().AdCompleted(type);
    }
    void AdFailed(const std::string& type) override {
        FacebookAnalytics::Instance().AdFailed(type);
    }
    void AdClicked(const std::string& type) override {
        FacebookAnalytics::Instance().AdClicked(type);
    }
    void SendLevelUp(int level) override { FacebookAnalytics::Instance().SendLevelUp(level); }
};

// Read while the registry is being built, so a setting changed later is not picked up here until a
// new registry is made.
std::string ReceiptKey() {
    return engine::Storage::Settings().GetString(TestStore::ReceiptKeySetting,
                                                 TestStore::DefaultReceiptKey);
}

}  // namespace

// Defined here and only declared in the header, so users of Services need not include the
// implementations.
struct Services::Registry {
    static constexpr auto Lives = ClientContext::Lifetime::Context;
    std::shared_ptr<IAnalytics> analytics =
        std::make_shared<MultiAnalytics>(std::vector<std::shared_ptr<IAnalytics>>{
            std::make_shared<DevtodevAnalytics>(AnalyticsAppId, AnalyticsAppSecret),
            std::make_shared<FacebookAnalyticsInstance>(), std::make_shared<MultiAnalytics>()});
    // Members are initialised in the order of their declaration, so this must stay below
    // analytics, or it would copy a pointer not yet constructed.
    std::shared_ptr<IAd> ad = std::make_shared<AppodealAd>(AdAppKey, analytics);
    std::shared_ptr<ICloudSave> cloudSave = std::make_shared<DummyCloudSave>();
    std::shared_ptr<IPurchases> purchases =
        std::make_shared<StorePurchases>(std::make_unique<TestStore>(ReceiptKey()));
};

const Services::Registry& Services::Get() {
    return ClientContext::Get<Registry>();
}

// This and the getters below return references into the registry; copy the shared pointer to keep
// a service beyond the registry's life.
const std::shared_ptr<IAnalytics>& Services::Analytics() {
    return Get().analytics;
}

const std::shared_ptr<IAd>& Services::Ad() {
    return Get().ad;
}

const std::shared_ptr<ICloudSave>& Services::CloudSave() {
    return Get().cloudSave;
}

const std::shared_ptr<IPurchases>& Services::Purchases() {
    return Get().purchases;
}
