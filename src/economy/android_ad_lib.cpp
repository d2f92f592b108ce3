/*
 * Asks the host for adverts, pays for watched videos and starts analytics. WatchVideo stores the
 * reward and AdShowReward passes the request to the host, whose answer reaches OnReward through
 * the listener set up in Awake. OnReward pays the stored reward and then unlocks the colours whose
 * video count has reached their price. Until Start has built adLib, advert requests do nothing.
 */
#include "economy/android_ad_lib.h"

#include <utility>

#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "economy/prices.h"
#include "economy/shop_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/host/analytics.h"
#include "engine/storage/preferences.h"

namespace {

constexpr float kSecondsBetweenVideos = 5;

}  // namespace

void AndroidAdLib::WatchVideo(std::function<void()> reward) {
    // Stored before the request, so that it is in place however soon the host answers. A newer
    // reward replaces one still waiting.
    Instance()->action = std::move(reward);
    if (GameManager::Get_NetAvailable()) Instance()->AdShowReward("");
}

void AndroidAdLib::AdShowReward(std::string_view flag) {
    // A refused request leaves the timer alone, so repeated taps do not lengthen the wait.
    if (Timer > 0 || !adLib) return;
    Timer = kSecondsBetweenVideos;
    Log::Info("调了激励视频，传入参数是{}", flag);
    adLib->CallStatic("showVideoAd", flag);
}

void AndroidAdLib::AdShowFailed() {
    if (!adLib) return;
    Log::Info("调了插屏");
    // Nobody asked for this advert, so its failure must not end what they did ask for.
    RunGuarded([this] { adLib->CallStatic("showLog", ""); });
}

void AndroidAdLib::GameFull(std::string_view eventName) {
    try {
        Analytics::client().SendEvent(eventName);
    } catch (const std::exception&) {
        // Counting is of no concern to the player.
    }
}

void AndroidAdLib::Start() {
    try {
        // Assigned before the analytics steps, so if one of those throws, adverts still work; if
        // the construction itself throws, adLib stays null.
        adLib = HostBridge::Construct(kHostClass);
        Log::Info("安卓2.0sdk反射成功");
        const std::string channel = adLib->CallStatic("getChannel", HostBridge::currentActivity);
        AnalyticsClient& analytics = Analytics::client();
        analytics.Start(Preferences::GetString(kAppKeySetting), channel.empty() ? "Not" : channel);
        analytics.SetLogging(false);
        Log::Info("The analytics client has started.");
    } catch (const std::exception& failure) {
        Log::Info("反射异常：{}", failure.what());
    }
}

void AndroidAdLib::Update() {
    if (Timer >= 0) Timer -= Time::deltaTime();
}

void AndroidCustomAPI::Awake() {
    HostBridge::Listen(node().name(), [this](std::string_view method, const std::string& argument) {
        if (method == "OnReward") OnReward(argument);
        if (method == "OnFailure") OnFailure(argument);
        if (method == "OnTestCall") OnTestCall();
    });
}

void AndroidCustomAPI::OnReward(const std::string& rewardFlag) {
    Log::Info("激励回调成功，可发放奖励，param：{}", rewardFlag);
    // The action is cleared before it runs. A second answer therefore pays nothing, and a reward
    // that asks for another video keeps the new action it stores.
    if (const auto reward = std::exchange(AndroidAdLib::Instance()->action, nullptr)) reward();
    for (int color = kFirstVideoColor; color < kShopColorCount; ++color) {
        const int watched = GameManager::Instance()->Get_Ads(color - kFirstVideoColor);
        if (watched == ColorPrice[color]) Set_Ads(color);
    }
}

// Leaves the pending reward in place, for a later video to pay or WatchVideo to replace.
void AndroidCustomAPI::OnFailure(const std::string& rewardFlag) {
    Log::Info("激励回调成功，不可发放奖励，param：{}", rewardFlag);
}

void AndroidCustomAPI::OnTestCall() {
    Log::Info("succes testing");
}

void AndroidCustomAPI::Set_Ads(int shopColor) {
    GameManager& game = *GameManager::Instance();
    // The count can still equal the price at later answers, so this check keeps the unlock message
    // from showing again.
    if (game.Get_ColorPrefs(shopColor)) return;
    game.UnlockColor(shopColor);
    HintManager::Instance()->ShowColor(shopColor, Message::Unlock);
    ShopManager::Refresh();
}
