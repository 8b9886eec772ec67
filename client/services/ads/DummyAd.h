#pragma once

#include <stdexcept>
#include <string>

#include "client/services/ads/IAd.h"

// Advertising for builds without an advertising service: nothing is ever available, and a
// rewarded video never ends. Banners and interstitials are not implemented.
class DummyAd final : public IAd {
public:
    void Initialize(bool, bool, bool) override {}
    bool BannerAvailable() const override { return false; }
    void ShowBanner(BannerPosition, const std::string&) override { NotImplemented(); }
    void HideBanner() override { NotImplemented(); }
    bool RewardedAvailable() const override { return false; }
    void ShowRewarded(AdFinished, const std::string&) override {}
    bool InterstitialAvailable() const override { return false; }
    void ShowInterstitial(AdFinished, const std::string&) override { NotImplemented(); }

private:
    [[noreturn]] static void NotImplemented() { throw std::logic_error("Not implemented"); }
};
