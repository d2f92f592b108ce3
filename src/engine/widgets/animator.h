#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// Plays one of several motions on its node, chosen by integer parameters, which start at 0.
class Animator final : public Component {
public:
    // Poses the node, or what lies below it, for a time since the motion began.
    using Motion = std::function<void(Node& node, float seconds)>;

    // The first motion whose parameter has its value plays. One without a parameter always may.
    void AddMotion(Motion motion, std::string parameter = {}, int value = 0);

    int GetInteger(const std::string& parameter) const;
    void SetInteger(const std::string& parameter, int value) { parameters_[parameter] = value; }

    // Leaves the node in the motion's first pose.
    void OnDisable() override;
    void Update() override;

private:
    struct State {
        Motion motion;
        std::string parameter;
        int value;
    };

    int ChooseState() const;
    void Enter(int state);

    std::vector<State> states_;
    std::map<std::string, int> parameters_;
    int playing_ = -1;
    float seconds_ = 0;
};
