#pragma once

#include <string>

#include "engine/host/host_bridge.h"

// The advertising host of a machine that has none. It shows nothing, and reports every rewarded
// video as watched a moment later, so that all rewards can be earned.
class LocalHost final : public HostObject {
public:
    // `receiver` is the name of the node that takes the answers.
    explicit LocalHost(std::string receiver) : receiver_(std::move(receiver)) {}

    std::string CallStatic(std::string_view method, std::string_view argument) override;

private:
    void ShowVideo(std::string_view flag) const;

    std::string receiver_;
};
