#include "economy/local_host.h"

#include <stdexcept>

namespace {

constexpr float kVideoSeconds = 0.6f;

}  // namespace

std::string LocalHost::CallStatic(std::string_view method, std::string_view argument) {
    if (method == "getChannel") return "Desktop";
    if (method == "showVideoAd") {
        HostBridge::SendMessage(receiver_, "OnReward", std::string(argument), kVideoSeconds);
    } else if (method != "showLog") {
        throw std::runtime_error("the host has no method " + std::string(method));
    }
    return {};
}
