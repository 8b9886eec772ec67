#pragma once

#include <functional>
#include <string>

#include "client/services/ads/BannerPosition.h"

// Called once when an advertisement ends: whether it was watched to the end.
using AdFinished = std::function<void(bool successfully)>;

// The advertising service: banners, rewarded videos and interstitials. `name` is the
// placement, reported to analytics only ("quest" for the lobby's ad quest).
class IAd {
public:
    virtual ~IAd() = default;

    virtual void Initialize(bool banner, bool rewarded, bool interstitial) = 0;
    virtual bool BannerAvailable() const = 0;
    virtual void ShowBanner(BannerPosition position, const std::string& name) = 0;
    virtual void HideBanner() = 0;
    virtual bool RewardedAvailable() const = 0;
    // Only one callback waits at a time: a second show replaces the first one's.
    virtual void ShowRewarded(AdFinished callback, const std::string& name) = 0;
    virtual bool InterstitialAvailable() const = 0;
    virtual void ShowInterstitial(AdFinished callback, const std::string& name) = 0;
};
