/*
 * Simulates rewarded videos with an overlay and passes its events on to one listener. Initialize
 * records the ad kinds, IsLoaded checks them and that no video is open, and Show opens the
 * overlay, whose handle marks the SDK as busy until Closed clears it.
 */
#include "client/services/ads/AdSdk.h"

#include <algorithm>
#include <cctype>

#include "client/services/ads/RewardedVideoOverlay.h"
#include "engine/platform/Log.h"

namespace {

bool WellFormedKey(const std::string& appKey) {
    // The cast matters: isxdigit is undefined for negative char values.
    return appKey.size() == 48 && std::all_of(appKey.begin(), appKey.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

}  // namespace

AdSdk::~AdSdk() {
    if (RewardedVideoOverlay* overlay = _overlay.Get()) overlay->Dismiss();
}

void AdSdk::Initialize(const std::string& appKey, int adTypes) {
    if (!WellFormedKey(appKey)) {
        engine::Log::Warning("Advertising not initialised: malformed app key");
        return;
    }
    _adTypes = adTypes;
}

bool AdSdk::IsLoaded(int adType) const {
    return adType == RewardedVideo && (_adTypes & RewardedVideo) != 0 && !_overlay;
}

bool AdSdk::Show(int showStyle) {
    // The banner styles 8 and 16 are refused here as well, since only the rewarded kind ever
    // counts as loaded.
    if (!IsLoaded(showStyle)) return false;
    _overlay = &RewardedVideoOverlay::Open(
        VideoSeconds, {
                          .finished =
                              [this] {
                                  if (_listener) _listener->OnRewardedVideoFinished();
                              },
                          .closed = [this](bool finished) { Closed(finished); },
                          .clicked =
                              [this] {
                                  if (_listener) _listener->OnRewardedVideoClicked();
                              },
                      });
    return true;
}

void AdSdk::Closed(bool finished) {
    // Cleared before the listener is told, so that it can show the next video from within its
    // callback.
    _overlay = nullptr;
    if (_listener) _listener->OnRewardedVideoClosed(finished);
}
