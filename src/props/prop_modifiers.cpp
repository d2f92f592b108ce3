/*
 * Varies the parts of an instance at placement. PropTransformer draws from the given generator and
 * later restores the template's pose; WindVane sets fixed world rotations, so a new Apply needs no
 * undoing first.
 */
#include "props/prop_modifiers.h"

#include <cmath>

#include "engine/scene/node.h"
#include "props/xorshift_random.h"

namespace Vellmark::Props {
namespace {

constexpr float kWindDegrees = 23.5f;

}  // namespace

void PropTransformer::Apply(WorldMaster&, XorshiftRandom& random) {
    Node& part = node();
    if (scaleVariance != 0) {
        const float doublings = random.NextFloat(-scaleVariance, scaleVariance);
        // A variance of 1 gives factors from 0.5 to 2, with 1 in the middle.
        part.SetLocalScale(part.localScale() * std::exp2(doublings));
    }
    if (rotationVariance != 0) {
        const float degrees = random.NextFloat(-rotationVariance, rotationVariance);
        part.SetLocalRotation(part.localRotation() * AxisRotation(kUp, degrees));
    }
    if (posVariance != float3(0)) {
        // Uses the scale and rotation already varied above, so the shift follows the part's new
        // axes and size.
        const float3 shift = random.NextFloat3(-posVariance, posVariance) * part.localScale();
        part.SetLocalPosition(part.localPosition() + part.localRotation() * shift);
    }
}

void PropTransformer::Reset(WorldMaster&, const Node& srcT) {
    node().SetLocalPose(srcT.localPosition(), srcT.localRotation(), srcT.localScale());
}

void WindVane::Apply(WorldMaster&, XorshiftRandom&) {
    compass->SetRotation(quaternion());
    rotator->SetRotation(AxisRotation(kUp, kWindDegrees));
}

void WindVane::Relink(const CopyMap& copies) {
    copies.Relink(compass, rotator);
}

}  // namespace Vellmark::Props
