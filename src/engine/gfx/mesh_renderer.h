#pragma once

#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/scene/component.h"

class Batch;

// Shows a mesh at its node while it is running.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh);
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr material);
    // Values for this renderer alone, which then costs a draw call of its own.
    PropertyBlock& EditProperties();
    const PropertyBlock* properties() const { return properties_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override;

private:
    friend class Batch;
    friend class Batcher;
    friend class Mesh;

    static constexpr int kNever = -1000;

    void WatchMesh();
    void UnwatchMesh();

    MeshPtr mesh_;
    MaterialPtr material_;
    std::unique_ptr<PropertyBlock> properties_;

    // The mesh's list of running renderers.
    MeshRenderer* previousOfMesh_ = nullptr;
    MeshRenderer* nextOfMesh_ = nullptr;

    // Where the batcher keeps it.
    Batch* batch_ = nullptr;
    int slot_ = -1;
    int changedSlot_ = -1;
    int lastChangeFrame_ = kNever;
};
