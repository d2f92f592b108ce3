#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/sole_instance.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

// Everything that is loaded: the named scenes side by side, the templates, and the lists of who is
// called in a frame. Scenes are only ever added, so every node lives through every load.
class Scene : public SoleInstance<Scene> {
public:
    // Builds a scene's tree under a dormant root. Its components wake together afterwards, in
    // hierarchy order.
    using Builder = std::function<void(Node& root)>;

    Scene();
    ~Scene();

    // Above all loaded scenes; what is added here is live at once.
    Node& root() { return root_; }

    void Define(std::string name, Builder builder);
    Node& Load(const std::string& name);
    // Loads before the next frame's steps.
    void LoadAsync(std::string name);
    bool IsLoaded(std::string_view name) const;

    // A dormant root to build a template in, kept for as long as the scene. One with a path such as
    // "Prefabs/Dialog" is named after the path's last part and can be found again.
    Node& AddTemplate(std::string path = {});
    // Null when there is none.
    Node* FindTemplate(std::string_view path) const;

    // Keeps an asset that components point to until after the last of them is gone.
    template <class T, class... Args>
    T& AddAsset(Args&&... args) {
        auto asset = std::make_shared<T>(std::forward<Args>(args)...);
        assets_.push_back(asset);
        return *asset;
    }

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    struct RunningRoutine {
        Component* owner;  // null once stopped
        Routine routine;
        int startFrame;

        bool over() const { return !owner || routine.done(); }
    };

    void BeginFrame();
    void RunStarts();
    void RunStep(ComponentType::Step step);
    void RunRoutines();
    void NotifyQuit();

    void Enlist(Component& component);
    void Delist(Component& component);
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);

    std::vector<std::shared_ptr<void>> assets_;
    std::map<std::string, Builder> builders_;
    std::vector<std::string> pendingLoads_;
    std::vector<std::pair<std::string, std::unique_ptr<Node>>> templates_;
    Node root_;
    std::vector<Component*> unstarted_;
    // A component that leaves makes a gap, so that a list may change while it is walked.
    std::array<std::vector<Component*>, ComponentType::kStepCount> steps_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};
