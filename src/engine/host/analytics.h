#pragma once

#include <memory>
#include <string_view>

#include "engine/base/sole_instance.h"

// A service that counts named events. This one sends nothing anywhere; another may throw.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void Start(std::string_view /*applicationKey*/, std::string_view /*channel*/) {}
    virtual void SetLogging(bool /*on*/) {}
    virtual void SendEvent(std::string_view /*name*/) {}
};

class Analytics : public SoleInstance<Analytics> {
public:
    static AnalyticsClient& client() { return *Instance()->client_; }
    static void Replace(std::unique_ptr<AnalyticsClient> client) {
        Instance()->client_ = std::move(client);
    }

private:
    std::unique_ptr<AnalyticsClient> client_ = std::make_unique<AnalyticsClient>();
};
