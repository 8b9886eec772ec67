#pragma once

// What the advertising SDK tells about the rewarded video it shows.
class IRewardedVideoAdListener {
public:
    virtual ~IRewardedVideoAdListener() = default;

    // Watched to the end: the reward is earned.
    virtual void OnRewardedVideoFinished() = 0;
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoClicked() = 0;
};
