#pragma once

#include <string>

#include "client/services/ads/IRewardedVideoAdListener.h"
#include "engine/core/Handle.h"

class RewardedVideoOverlay;

// Stands in for the advertising SDK on the desktop. Its only ads are rewarded videos, simulated
// by a full-screen overlay that counts down; it has no banners or interstitials. A video is
// ready once the SDK is initialised for rewarded videos with a well-formed app key (48
// hexadecimal digits), and again after each one closes.
class AdSdk {
public:
    // Ad kinds, combined as flags; the banner positions are show styles of a banner.
    static constexpr int Interstitial = 1;
    static constexpr int Banner = 2;
    static constexpr int RewardedVideo = 4;
    static constexpr int BannerTop = 8;
    static constexpr int BannerBottom = 16;

    static constexpr float VideoSeconds = 5;

    AdSdk() = default;
    // Closes a video still showing, without telling the listener.
    ~AdSdk();
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    void Initialize(const std::string& appKey, int adTypes);
    // The listener must outlive this SDK or be replaced first.
    void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) { _listener = listener; }
    bool IsLoaded(int adType) const;
    // Whether the ad of that kind or show style is now showing.
    bool Show(int showStyle);

private:
    void Closed(bool finished);

    int _adTypes = 0;
    IRewardedVideoAdListener* _listener = nullptr;
    // Empty while no video shows.
    engine::Handle<RewardedVideoOverlay> _overlay;
};
