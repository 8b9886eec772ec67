#pragma once

#include <memory>
#include <string>

#include "client/services/ads/AdSdk.h"
#include "client/services/ads/IAd.h"
#include "client/services/ads/IRewardedVideoAdListener.h"
#include "client/services/analytics/IAnalytics.h"

// Advertising through the advertising SDK under the app key it issued, reporting to analytics
// how each advertisement ended. The desktop's SDK has rewarded videos only, so banners and
// interstitials are never available there.
class AppodealAd final : public IAd, public IRewardedVideoAdListener {
public:
    AppodealAd(std::string appKey, std::shared_ptr<IAnalytics> analytics);

    void Initialize(bool banner, bool rewarded, bool interstitial) override;
    bool BannerAvailable() const override { return _sdk.IsLoaded(AdSdk::Banner); }
    void ShowBanner(BannerPosition position, const std::string& name) override;
    // There is never a banner to hide on the desktop.
    void HideBanner() override {}
    bool RewardedAvailable() const override { return _sdk.IsLoaded(AdSdk::RewardedVideo); }
    void ShowRewarded(AdFinished callback, const std::string& name) override;
    bool InterstitialAvailable() const override { return _sdk.IsLoaded(AdSdk::Interstitial); }
    void ShowInterstitial(AdFinished callback, const std::string& name) override;

    void OnRewardedVideoFinished() override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoClicked() override;

private:
    // The outcome arrives through the listener, unless the ad cannot be shown at once.
    void Show(int adType, AdFinished callback, const std::string& name);
    // Calls the pending callback once, if there is one.
    void Finish(bool successfully);

    std::string _appKey;
    std::shared_ptr<IAnalytics> _analytics;
    AdFinished _callback;
    std::string _rewardedName;
    AdSdk _sdk;
};
