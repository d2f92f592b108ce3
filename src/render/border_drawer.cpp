/*
 * Keeps a mesh and a property block, and binds AoBaker's look-up to the block on start and on
 * enable.
 */
#include "render/border_drawer.h"

#include "render/ao_baker.h"
#include "world/world_master.h"

namespace Vellmark {

void BorderDrawer::OnStart() {
    mesh = std::make_shared<Mesh>();
    // AoBaker::OnStart must have run, or the block gets a null texture.
    SetupBlock();
}

void BorderDrawer::OnEnable() {
    if (master->aoBaker->marchingSquaresTex) SetupBlock();
}

void BorderDrawer::SetupBlock() {
    block = {};
    block.Set("_MainTex", master->aoBaker->marchingSquaresTex);
}

}  // namespace Vellmark
