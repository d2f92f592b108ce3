#include "economy/local_host.h"

#include <stdexcept>

#include "economy/android_ad_lib.h"
#include "engine/base/time.h"

namespace {

constexpr float kVideoSeconds = 0.6f;

}  // namespace

std::string LocalHost::CallStatic(std::string_view method, std::string_view argument) {
    if (method == "getChannel") return "Desktop";
    if (method == "showVideoAd") {
        ShowVideo(argument);
    } else if (method != "showLog") {
        throw std::runtime_error("the host has no method " + std::string(method));
    }
    return {};
}

// A real video outlasts the wait between two requests. This one skips most of its length, and that
// much of the wait with it: otherwise the player's next press would do nothing.
void LocalHost::ShowVideo(std::string_view flag) const {
    AndroidAdLib::Instance()->Timer = kVideoSeconds * Time::timeScale();
    HostBridge::SendMessage(receiver_, "OnReward", std::string(flag), kVideoSeconds);
}
