/*
 * Moves a component between its states: Refresh compares its flags with the node's activation and
 * calls the hooks that lie between.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before waking, only the flag is stored; the Refresh that wakes the component reads it.
    if (awake_) Refresh();
}

void Component::StartRoutine(Routine routine) {
    if (!node_->activeInHierarchy()) {
        Log::Error("A routine cannot start on the inactive node \"{}\"", node_->name());
        return;
    }
    hasRoutines_ = true;
    Scene::Instance()->StartRoutine(*this, std::move(routine));
}

// Any hook may change activation again, so this reads the present state after each.
void Component::Refresh() {
    if (!awake_ && node_->activeInHierarchy()) {
        awake_ = true;
        RunGuarded([this] { Awake(); });
    }
    if (hasRoutines_ && !node_->activeInHierarchy()) {
        hasRoutines_ = false;
        Scene::Instance()->StopRoutines(*this);
    }
    if (running_ == (enabled_ && node_->activeInHierarchy())) return;

    // Flipped before the hook, so that SetEnabled(false) inside OnEnable finds it true and goes on
    // to OnDisable.
    running_ = !running_;
    if (running_) {
        Scene::Instance()->Enlist(*this);
        RunGuarded([this] { OnEnable(); });
    } else {
        Scene::Instance()->Delist(*this);
        RunGuarded([this] { OnDisable(); });
    }
}
