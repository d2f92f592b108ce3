/*
 * Keeps constructors and receivers in maps by name, and a queue between SendMessage, which stamps
 * each message with the time it falls due, and DeliverMessages, which hands out those that are
 * due.
 */
#include "engine/host/host_bridge.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/time.h"

void HostBridge::Define(std::string className, Constructor constructor) {
    Instance()->classes_.emplace(std::move(className), std::move(constructor));
}

std::unique_ptr<HostObject> HostBridge::Construct(const std::string& className) {
    const auto& classes = Instance()->classes_;
    const auto found = classes.find(className);
    if (found == classes.end()) throw std::runtime_error("the host has no class " + className);
    return found->second();
}

void HostBridge::Listen(std::string objectName, Receiver receiver) {
    Instance()->receivers_[std::move(objectName)] = std::move(receiver);
}

void HostBridge::SendMessage(std::string objectName, std::string method, std::string argument,
                             float delay) {
    Instance()->messages_.push_back({std::move(objectName), std::move(method), std::move(argument),
                                     Time::unscaledTime() + delay});
}

void HostBridge::DeliverMessages() {
    // The list is swapped for an empty one first, so a receiver may call SendMessage during the
    // loop: its message lands in the new list and waits for the next call, even with no delay.
    // Messages not yet due go back there too.
    for (Message& message : std::exchange(messages_, {})) {
        if (message.due > Time::unscaledTime()) {
            messages_.push_back(std::move(message));
        } else if (const auto found = receivers_.find(message.objectName);
                   found != receivers_.end()) {
            RunGuarded([&] { found->second(message.method, message.argument); });
        }
    }
}
