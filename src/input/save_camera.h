#pragma once

#include "engine/gfx/picture.h"
#include "engine/scene/component.h"

class Camera;

namespace Vellmark {

class WorldMaster;
struct SaveData;

// Takes the picture that a saved town carries: all of it, from a little above the horizon and the
// player's heading, at a third of the screen's size, with its longer side across.
class SaveCamera final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;
    Camera* cam = nullptr;  // not running: it draws only when asked

    // Stores one PNG as both of the town's pictures, and hands it to the economy's dialogs.
    void Save(SaveData& town);

private:
    void FrameTown() const;
    Picture ScreenShot_ReadPixelsWithCamera() const;
};

}  // namespace Vellmark
