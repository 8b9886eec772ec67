/*
 * Turns the SDK's listener events into one answer per advertisement and a report to analytics.
 * Show stores the callback and starts the ad; the finished or closed event, whichever comes first,
 * reports the result and uses the callback up through Finish. An ad that cannot start is answered
 * with a failure at once.
 */
#include "client/services/ads/AppodealAd.h"

#include <utility>

AppodealAd::AppodealAd(std::string appKey, std::shared_ptr<IAnalytics> analytics)
    : _appKey(std::move(appKey)), _analytics(std::move(analytics)) {}

void AppodealAd::Initialize(bool banner, bool rewarded, bool interstitial) {
    const int adTypes = (banner ? AdSdk::Banner : 0) | (rewarded ? AdSdk::RewardedVideo : 0) |
                        (interstitial ? AdSdk::Interstitial : 0);
    _sdk.Initialize(_appKey, adTypes);
    _sdk.SetRewardedVideoCallbacks(this);
}

void AppodealAd::ShowBanner(BannerPosition position, const std::string&) {
    _sdk.Show(position == BannerPosition::Bottom ? AdSdk::BannerBottom : AdSdk::BannerTop);
}

void AppodealAd::ShowRewarded(AdFinished callback, const std::string& name) {
    // The listener events carry no placement name, so it is kept for their reports.
    _rewardedName = name;
    Show(AdSdk::RewardedVideo, std::move(callback), name);
}

void AppodealAd::ShowInterstitial(AdFinished callback, const std::string& name) {
    Show(AdSdk::Interstitial, std::move(callback), name);
}

void AppodealAd::Show(int adType, AdFinished callback, const std::string& name) {
    // Copied, not moved, because the failure path below still has to call it.
    _callback = callback;
    if (_sdk.IsLoaded(adType) && _sdk.Show(adType)) return;
    // Emptied before the failure is reported, so a new request made inside the callback is not
    // wiped afterwards.
    _callback = nullptr;
    _analytics->AdFailed(name);
    callback(false);
}

void AppodealAd::Finish(bool successfully) {
    // Cleared first: the callback may well ask for the next advertisement.
    if (AdFinished callback = std::exchange(_callback, nullptr)) callback(successfully);
}

void AppodealAd::OnRewardedVideoFinished() {
    if (!_callback) return;
    _analytics->AdCompleted(_rewardedName);
    Finish(true);
}

void AppodealAd::OnRewardedVideoClosed(bool finished) {
    // A video watched to the end has already been answered by the finished event, so its closing
    // finds no callback and is not reported a second time.
    if (!_callback) return;
    if (finished) {
        _analytics->AdCompleted(_rewardedName);
    } else {
        _analytics->AdFailed(_rewardedName);
    }
    Finish(finished);
}

void AppodealAd::OnRewardedVideoClicked() {
    _analytics->AdClicked(_rewardedName);
}
