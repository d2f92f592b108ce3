#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

class AudioListener;
class BoxCollider;
class Camera;

namespace Vellmark {

class WorldMaster;
struct SaveData;

// Places the main camera. It orbits a pivot inside the town, at a distance and field of view that
// follow from the zoom and the town's size, and glides along as the town grows.
class Focus final : public UniqueComponent {
public:
    struct Orientation {
        float3 position;
        quaternion rotation;
        float fieldOfView = 0;
        float distance = 0;  // from the pivot
    };

    static constexpr float minRadius = 3.5f;
    static constexpr float maxAngle = 88;

    WorldMaster* master = nullptr;
    AudioListener* audioListener = nullptr;  // on a child of the camera
    Camera* cam = nullptr;
    Camera* skyBoxCam = nullptr;
    BoxCollider* groundCollider = nullptr;
    Node* reflectionPlane = nullptr;

    // The pose, each value from 0 to 1.
    float zoomTarget = 0.5f;  // from near and wide to far and narrow
    float zoomCurrent = 0.5f;
    float rotationX = 0.5f;                                  // from just above the sea to maxAngle
    float rotationY = 0;                                     // the heading, in turns
    float panHexX = 0.5f, panHexY = 0.5f, panHeight = 0.5f;  // the pivot within the town's bounds

    float3 centerTarget;  // the middle of the town
    float2 radiusTarget;  // x: in the plane; y: with half the height

    // Takes the graph's bounds as the new targets.
    void BoundsUpdated();

    // Degrees of heading (x) and pitch (y).
    void RotateCamera(float2 delta);
    // The same, a second; the spin dies down by itself.
    void SetRotationSpeed(float2 speed);
    void StopRotation();
    // Moves the pivot so that what lies under `pixel` follows the pointer's move by `delta`.
    void PanCamera(float2 pixel, float2 delta);

    void Save(SaveData& town) const;
    // The next frame shows the saved pose without easing.
    void Load(const SaveData& town);

    // Where the camera belongs now. It is put there in the late step.
    Orientation GetCameraOrientation() const;

    void LateUpdate() override;

private:
    void EaseTowardsTargets();
    void ReportSampleTownHeight() const;
    void Spin();
    float DistanceFromPivot(float fieldOfView) const;
    float3 ShiftIntoGameView(const Orientation& view) const;
    float PitchRange() const;
    void PanOverTown(const Ray& from, const Ray& to);
    void MovePivot(float2 planeOffset);
    void PanOverSea(const Ray& from, const Ray& to);

    float rotationSpeedX = 0, rotationSpeedY = 0;
    float3x2 boundsCurrent, boundsTarget;  // cube positions
    float heightCurrent = 0, heightTarget = 0;
    float anyVoxelsCurrent = 0;
    float currentDist = 0;
    bool snap = true;
};

}  // namespace Vellmark
