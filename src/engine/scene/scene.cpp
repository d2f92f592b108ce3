/*
 * Holds the loaded scenes and calls their components frame by frame. BeginFrame builds the pending
 * scenes and runs Start hooks, RunStep walks the list of one step, and RunRoutines resumes the
 * coroutines. Component::Refresh enters and removes components through Enlist and Delist.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/time.h"

Scene::Scene() {
    root_.activeInHierarchy_ = true;
}

Scene::~Scene() = default;

void Scene::Define(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

Node& Scene::Load(const std::string& name) {
    Node& scene = root_.AddChild(name);
    // AddChild made the node active under the live root; without this, components would wake while
    // the builder still runs.
    scene.SetActive(false);
    builders_.at(name)(scene);
    scene.SetActive(true);
    return scene;
}

void Scene::LoadAsync(std::string name) {
    pendingLoads_.push_back(std::move(name));
}

bool Scene::IsLoaded(std::string_view name) const {
    return root_.Find(name) != nullptr;
}

Node& Scene::AddTemplate(std::string path) {
    // With no slash, npos + 1 wraps to 0 and the whole path becomes the name.
    auto root = std::make_unique<Node>(path.substr(path.rfind('/') + 1));
    return *templates_.emplace_back(std::move(path), std::move(root)).second;
}

Node* Scene::FindTemplate(std::string_view path) const {
    for (const auto& [templatePath, root] : templates_) {
        if (templatePath == path) return root.get();
    }
    return nullptr;
}

// Not guarded: a game whose scene cannot be built has to say so and end.
void Scene::BeginFrame() {
    // The list is taken out first, so a LoadAsync made during a load waits for the next frame.
    for (const std::string& name : std::exchange(pendingLoads_, {})) Load(name);
    RunStarts();
}

void Scene::RunStarts() {
    // A Start may set further components running, so this repeats until none are queued.
    while (!unstarted_.empty()) {
        for (Component* component : std::exchange(unstarted_, {})) {
            // One disabled and enabled again before its Start is queued twice; one no longer
            // running is queued again when it next runs.
            if (!component->running_ || component->started_) continue;
            // Must precede Enlist, which would otherwise put the component back in the queue.
            component->started_ = true;
            Enlist(*component);
            RunGuarded([component] { component->Start(); });
        }
    }
}

void Scene::RunStep(ComponentType::Step step) {
    static constexpr std::array kHooks{&Component::FixedUpdate, &Component::Update,
                                       &Component::LateUpdate};
    RunStarts();
    std::vector<Component*>& list = steps_[step];
    std::erase(list, nullptr);
    const int count = static_cast<int>(list.size());
    // Closing gaps moves entries: in A, gap, B the slot of B goes from 2 to 1, and Delist needs
    // the new one.
    for (int slot = 0; slot < count; ++slot) list[slot]->stepSlots_[step] = slot;

    // Those that join meanwhile wait for the next walk.
    for (int slot = 0; slot < count; ++slot) {
        if (Component* component = list[slot]) RunGuarded([&] { (component->*kHooks[step])(); });
    }
}

void Scene::Enlist(Component& component) {
    if (component.type_->hasStart && !component.started_) {
        unstarted_.push_back(&component);
        return;
    }
    for (int step = 0; step < ComponentType::kStepCount; ++step) {
        if (!component.type_->hasStep[step]) continue;
        component.stepSlots_[step] = static_cast<int>(steps_[step].size());
        steps_[step].push_back(&component);
    }
}

void Scene::Delist(Component& component) {
    for (int step = 0; step < ComponentType::kStepCount; ++step) {
        // The slot is -1 for a component still waiting for its Start.
        const int slot = std::exchange(component.stepSlots_[step], -1);
        if (slot >= 0) steps_[step][slot] = nullptr;
    }
}

void Scene::StartRoutine(Component& owner, Routine routine) {
    // Held by pointer, so that references to a routine survive growth of the list. The frame
    // number keeps RunRoutines from stepping it twice in its first frame.
    routines_.push_back(std::make_unique<RunningRoutine>(
        RunningRoutine{&owner, std::move(routine), Time::frameCount()}));
    const Routine& started = routines_.back()->routine;
    RunGuarded([&] { started.Step(); });
}

void Scene::StopRoutines(const Component& owner) {
    for (const auto& running : routines_) {
        // Only marked, because the routine may be the one now executing; RunRoutines erases it
        // after its walk.
        if (running->owner == &owner) running->owner = nullptr;
    }
}

void Scene::RunRoutines() {
    // NOLINTNEXTLINE(modernize-loop-convert): a routine may start another, which grows the list
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        const RunningRoutine& running = *routines_[i];
        if (running.over() || running.startFrame == Time::frameCount()) continue;
        RunGuarded([&] { running.routine.Step(); });
    }
    std::erase_if(routines_, [](const auto& running) { return running->over(); });
}

void Scene::NotifyQuit() {
    // Gathered first, so that hooks may rearrange the tree.
    std::vector<Component*> components;
    root_.CollectInChildren(components);
    for (Component* component : components) {
        if (component->awake_) RunGuarded([component] { component->OnApplicationQuit(); });
    }
}
