#pragma once

#include "engine/gfx/resources.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class Camera;
class RectTransform;

namespace Vellmark {

class WorldMaster;

// Writes the present view to a new file in the data folder's "Screenshots".
class ScreenshotCamera final : public UniqueComponent {
public:
    enum class Format { Jpg, Png };

    WorldMaster* master = nullptr;
    // None of the three is running: they draw only when asked.
    Camera* cam = nullptr;
    Camera* skyboxCam = nullptr;
    Camera* noiseCam = nullptr;  // over the finished picture

    // To be started on this component. With a frame the picture shows what lies inside it, at the
    // given size; with none it has the size of the game view. A failure is logged.
    Routine CaptureRoutine(const RectTransform* frame, int width, int height, Format format);

private:
    float2 GameViewSize() const;
    // The picture lies in the middle of the result.
    RenderTexturePtr Render(int2 size) const;
};

}  // namespace Vellmark
