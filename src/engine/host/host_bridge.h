#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/sole_instance.h"

// An object on the host's side of the bridge.
class HostObject {
public:
    virtual ~HostObject() = default;
    // The result is empty for a method that has none. Throws for one that fails or does not exist.
    virtual std::string CallStatic(std::string_view method, std::string_view argument) = 0;
};

// The way to the classes of the application that hosts the game, and their way back. Whoever stands
// in for the host defines its classes here.
class HostBridge : public SoleInstance<HostBridge> {
public:
    using Constructor = std::function<std::unique_ptr<HostObject>()>;
    using Receiver = std::function<void(std::string_view method, const std::string& argument)>;

    // The handle of the host's window, which some of its methods want.
    static constexpr std::string_view currentActivity = "currentActivity";

    // The first definition of a name stands, so a test can come before the game.
    static void Define(std::string className, Constructor constructor);
    // Throws std::runtime_error when there is no such class.
    static std::unique_ptr<HostObject> Construct(const std::string& className);

    // Takes the messages that are sent to a scene object of that name.
    static void Listen(std::string objectName, Receiver receiver);
    // For the host. Delivered early in a later frame, after `delay` unscaled seconds; dropped when
    // nobody listens.
    static void SendMessage(std::string objectName, std::string method, std::string argument,
                            float delay = 0);

private:
    friend class Engine;

    struct Message {
        std::string objectName, method, argument;
        float due;
    };

    void DeliverMessages();

    std::map<std::string, Constructor> classes_;
    std::map<std::string, Receiver> receivers_;
    std::vector<Message> messages_;
};
