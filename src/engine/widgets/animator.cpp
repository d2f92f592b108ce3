/*
 * Each Update picks the first state that matches the parameters, switches to it if it is not yet
 * playing, poses the node and then advances the clock, so a motion begins at exactly 0 seconds.
 */
#include "engine/widgets/animator.h"

#include <algorithm>

#include "engine/base/time.h"

void Animator::AddMotion(Motion motion, std::string parameter, int value) {
    states_.push_back({std::move(motion), std::move(parameter), value});
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

int Animator::ChooseState() const {
    const auto found = std::ranges::find_if(states_, [this](const State& state) {
        return state.parameter.empty() || GetInteger(state.parameter) == state.value;
    });
    return found == states_.end() ? -1 : static_cast<int>(found - states_.begin());
}

void Animator::Enter(int state) {
    if (state == playing_) return;
    // The old motion's first pose is put back before another one takes over.
    if (playing_ >= 0) states_[playing_].motion(node(), 0);
    playing_ = state;
    seconds_ = 0;
}

void Animator::OnDisable() {
    Enter(-1);
}

void Animator::Update() {
    Enter(ChooseState());
    if (playing_ < 0) return;
    states_[playing_].motion(node(), seconds_);
    seconds_ += Time::deltaTime();
}
