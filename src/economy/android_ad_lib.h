#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/sole_instance.h"
#include "engine/host/host_bridge.h"
#include "engine/scene/component.h"

// Starts the advertising host and the analytics client, and asks for adverts.
class AndroidAdLib final : public UniqueComponent, public SoleInstance<AndroidAdLib> {
public:
    static constexpr const char* kHostClass = "com.pellwick.host.PellCompat";
    // The preference that holds the analytics service's application key.
    static constexpr std::string_view kAppKeySetting = "AnalyticsAppKey";

    // Null when the host could not be started; the game then runs without adverts.
    std::unique_ptr<HostObject> adLib;
    // The one pending reward, which the next watched video pays.
    std::function<void()> action;
    // Seconds until a video may be asked for again.
    float Timer = 0;

    // Makes `reward` the pending one, and asks for a video if there is a network.
    static void WatchVideo(std::function<void()> reward);
    void AdShowReward(std::string_view flag);
    // A full-screen advert.
    void AdShowFailed();
    // An analytics event. A failure to send it is ignored.
    static void GameFull(std::string_view eventName);

    void Start() override;
    void Update() override;
};

// Receives the host's answers, which are sent to the name of its node.
class AndroidCustomAPI final : public UniqueComponent {
public:
    void OnReward(const std::string& rewardFlag);
    void OnFailure(const std::string& rewardFlag);
    void OnTestCall();

    void Awake() override;

private:
    void Set_Ads(int shopColor);
};
