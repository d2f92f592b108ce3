#pragma once

#include "core/hex/hex_math.h"

namespace Qz::Hex {

// Walks the hex cells outward from the origin, ring by ring. Ring k starts at (k, -k, 0) and runs
// clockwise.
class HexOnionIterator {
public:
    int vertIndex() const { return _vertIndex; }
    int sideIndex() const { return _sideIndex; }
    // The ring, which is the distance from the origin.
    int layerIndex() const { return _layerIndex; }
    int vertIndexInSide() const { return _vertIndexInSide; }
    int vertCountInSide() const { return _layerIndex; }
    int3 hexPos3() const { return _hexPos; }
    int2 hexPos2() const { return HexMath::GetHex2(_hexPos); }
    // Turned 30 degrees clockwise and scaled by the root of 3.
    int2 dualPos2() const { return {_hexPos.x - _hexPos.z, _hexPos.y - _hexPos.x}; }

    // Returns the new position.
    int3 Increment() {
        if (_vertIndex++ > 0) StepAlongRing();
        if (_layerIndex == 0 || _sideIndex == 6) {
            _sideIndex = 0;
            ++_layerIndex;
            _hexPos += int3(1, -1, 0);
        }
        return _hexPos;
    }

private:
    void StepAlongRing() {
        _hexPos += delta;
        if (++_vertIndexInSide < vertCountInSide()) return;
        delta = HexMath::RotateCW(delta);
        _vertIndexInSide = 0;
        ++_sideIndex;
    }

    int _vertIndex = 0, _sideIndex = 0, _layerIndex = 0, _vertIndexInSide = 0;
    int3 _hexPos;
    int3 delta{-1, 0, 1};
};

}  // namespace Qz::Hex
