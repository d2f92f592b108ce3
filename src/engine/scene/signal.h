#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

// A list of handlers, called in the order they were added.
//
// A copy keeps what the layout bound, and Relink points that at the copied components. What code
// subscribed is not copied, because it would go on talking to the template.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal& other) {
        for (const Handler& handler : other.handlers_) {
            if (handler.target) handlers_.push_back(handler);
        }
    }
    Signal& operator=(const Signal&) = delete;

    // Returns a ticket for Unsubscribe.
    int Subscribe(std::function<void(Args...)> handler) {
        auto call = [handler = std::move(handler)](Component*, Args... args) { handler(args...); };
        handlers_.push_back({nullptr, std::move(call), ++lastTicket_});
        return lastTicket_;
    }

    void Unsubscribe(int ticket) {
        std::erase_if(handlers_, [&](const Handler& h) { return !h.target && h.ticket == ticket; });
    }

    // `method` is a member of T or a function of a T&. It may ignore the signal's arguments.
    template <std::derived_from<Component> T, class Method>
    void Bind(T& target, Method method) {
        auto call = [method](Component* component, [[maybe_unused]] Args... args) {
            if constexpr (std::invocable<Method, T&, Args...>) {
                std::invoke(method, static_cast<T&>(*component), args...);
            } else {
                std::invoke(method, static_cast<T&>(*component));
            }
        };
        handlers_.push_back({&target, std::move(call)});
    }

    // Handlers may subscribe and unsubscribe meanwhile; that counts from the next call.
    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(handlers_)) handler.call(handler.target, args...);
    }

    void Relink(const CopyMap& copies) {
        for (Handler& handler : handlers_) copies.Relink(handler.target);
    }

private:
    struct Handler {
        Component* target;  // null for a subscription
        std::function<void(Component*, Args...)> call;
        int ticket = 0;
    };

    std::vector<Handler> handlers_;
    int lastTicket_ = 0;
};
