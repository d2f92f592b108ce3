/*
 * Keeps a running renderer entered in two places: its mesh's linked list of renderers and the
 * batcher. Changes to the mesh, the material or the presence of a property block end in
 * OnNodeChanged, which reaches the batcher only while the renderer runs. The list holds bare
 * pointers, so a renderer must unlink itself before it is destroyed or takes another mesh.
 */
#include "engine/gfx/mesh_renderer.h"

#include <utility>

#include "engine/gfx/batcher.h"

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh_(std::move(mesh)), material_(std::move(material)) {}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), mesh_(other.mesh_), material_(other.material_) {
    // The copy gets a block of its own, so edits to one renderer's values do not show on the
    // other.
    if (other.properties_) properties_ = std::make_unique<PropertyBlock>(*other.properties_);
}

MeshRenderer::~MeshRenderer() {
    if (running()) UnwatchMesh();
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    if (mesh == mesh_) return;
    // Unlinking may have to move the old mesh's list head, so it comes before `mesh_` is replaced.
    if (running()) UnwatchMesh();
    mesh_ = std::move(mesh);
    if (running()) WatchMesh();
    OnNodeChanged();
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
    if (material == material_) return;
    material_ = std::move(material);
    OnNodeChanged();
}

PropertyBlock& MeshRenderer::EditProperties() {
    if (!properties_) {
        properties_ = std::make_unique<PropertyBlock>();
        OnNodeChanged();
    }
    return *properties_;
}

void MeshRenderer::OnEnable() {
    WatchMesh();
    OnNodeChanged();
}

void MeshRenderer::OnDisable() {
    UnwatchMesh();
    Batcher::Instance()->Remove(*this);
}

void MeshRenderer::OnNodeChanged() {
    if (running()) Batcher::Instance()->MarkChanged(*this);
}

void MeshRenderer::WatchMesh() {
    if (!mesh_) return;
    previousOfMesh_ = nullptr;
    nextOfMesh_ = std::exchange(mesh_->firstRenderer_, this);
    if (nextOfMesh_) nextOfMesh_->previousOfMesh_ = this;
}

void MeshRenderer::UnwatchMesh() {
    if (!mesh_) return;
    (previousOfMesh_ ? previousOfMesh_->nextOfMesh_ : mesh_->firstRenderer_) = nextOfMesh_;
    if (nextOfMesh_) nextOfMesh_->previousOfMesh_ = previousOfMesh_;
}
