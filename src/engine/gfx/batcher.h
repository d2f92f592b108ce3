#pragma once

#include <map>
#include <vector>

#include "engine/base/sole_instance.h"
#include "engine/gfx/batch.h"

// Sorts the running mesh renderers into batches by material and region. They report their own
// changes, so a frame in which nothing changed walks no scene tree.
class Batcher : public SoleInstance<Batcher> {
public:
    void MarkChanged(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);

    // Takes in what has changed. The lists below are only true right after it.
    void Refresh();
    std::map<Batch::Key, Batch>& batches() { return batches_; }
    // Those that are drawn by themselves.
    const std::vector<MeshRenderer*>& loners() const { return loners_; }
    // Rises whenever a mesh that casts a shadow comes or goes.
    int shadowRevision() const { return shadowRevision_; }

private:
    void Place(MeshRenderer& renderer, bool moving);
    void Unplace(MeshRenderer& renderer);
    void SettleResting();

    std::vector<MeshRenderer*> changed_, loners_;
    std::map<Batch::Key, Batch> batches_;
    int shadowRevision_ = 0;
};
