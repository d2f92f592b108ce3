/*
 * Turns chains of coinciding vertex pairs along the water line into a sloping bank, in place.
 * AddPair and AddEdge build the strip; SmoothShore then evens out the coverage, pushes the outer
 * vertices seaward, raises the inner ones, and corrects folds, widths and slopes. The steps share
 * the vertices, a seaward normal for each pair, and a list of pending moves that is back at zero
 * after each pass. Their order matters, and the later ones tell ground from bank by a height of
 * exactly zero, so the points must come in at that height.
 */
#include "render/shore_strip.h"

#include "core/extra_math.h"
#include "core/pools.h"

namespace Vellmark {

int ShoreStrip::AddPair(float3 point, float pairCoverage) {
    verts.insert(verts.end(), 2, point);
    coverage.push_back(pairCoverage);
    return static_cast<int>(verts.size()) - 2;
}

// Takes outer indices, as AddPair returns them. The diagonal runs from the start's outer vertex to
// the end's inner one, until FlipDiagonal swaps it.
void ShoreStrip::AddEdge(int start, int end) {
    tris.insert(tris.end(), {start, end, end + 1, end + 1, start + 1, start});
}

void ShoreStrip::Clear() {
    verts.clear();
    tris.clear();
    coverage.clear();
}

namespace {

using Qz::Utils::ListPool;
using Qz::Utils::PooledList;
using Qz::Utils::ExtraMath::Rotate90Y;

constexpr int kCoveragePasses = 3;
constexpr int kOutlinePasses = 6;
constexpr int kRelaxPasses = 3;
constexpr float kBankHeight = 0.186f;
constexpr float kBankWidth = 0.3f;
constexpr float kMaxSlope = 0.4f;
// How far the inner edge is tucked into the land, for each unit of its height.
constexpr float kPullBack = 0.4f;

float3 Level(float3 vector) {
    return {vector.x, 0, vector.z};
}

bool IsOuter(int vertex) {
    return vertex % 2 == 0;
}

bool Differ(float3 a, float3 b) {
    return LengthSquared(a - b) >= 1e-10f;
}

class ShoreSmoother {
public:
    explicit ShoreSmoother(ShoreStrip& strip) : strip_(strip), verts_(strip.verts) {
        moves_.resize(strip.pairCount());
        normals_.resize(strip.pairCount());
    }

    void Run() {
        for (int pass = 0; pass < kCoveragePasses; ++pass) SmoothCoverage();
        PushOut();
        for (int pass = 0; pass < kOutlinePasses; ++pass) SmoothOutline();
        // Raised before the folds are repaired, because RepairFold sets collapsed pairs back to
        // height zero.
        for (int pair = 0; pair < strip_.pairCount(); ++pair) Inner(pair).y += kBankHeight;
        for (int quad = strip_.quadCount() - 1; quad >= 0; --quad) RepairFold(quad);
        for (int pass = 0; pass < kRelaxPasses; ++pass) Relax(pass == 0);
        ForEachTriangle([&](int p, int q, int r) { return LimitSlope(p, q, r); });
        // Comes last to use the heights that the slope limit left: an inner vertex at 0.12 goes
        // 0.048 landward, and a collapsed one at zero stays.
        for (int pair = 0; pair < strip_.pairCount(); ++pair) {
            Inner(pair) -= normals_[pair] * (Inner(pair).y * kPullBack);
        }
    }

private:
    float3& Outer(int pair) { return verts_[2 * pair]; }
    float3& Inner(int pair) { return verts_[2 * pair + 1]; }

    // From the last to the first. Each is offered in its three rotations until `take` takes one.
    template <class Take>
    void ForEachTriangle(Take take) {
        for (int t = static_cast<int>(strip_.tris.size()) - 3; t >= 0; t -= 3) {
            const int p = strip_.tris[t], q = strip_.tris[t + 1], r = strip_.tris[t + 2];
            // Rotating keeps the winding, on which Across depends to point to the wanted side.
            if (!take(p, q, r) && !take(q, r, p)) take(r, p, q);
        }
    }

    void ApplyMoves() {
        for (int pair = 0; pair < strip_.pairCount(); ++pair) {
            Outer(pair) += std::exchange(moves_[pair], float3(0));
        }
    }

    // Moves a pair by half the difference to each neighbour, so one inside a chain ends at the
    // mean of the two: 1 between 0 and 1 becomes 0.5. Only the x of the moves is used, as scratch
    // space.
    void SmoothCoverage() {
        for (int quad = 0; quad < strip_.quadCount(); ++quad) {
            const int2 pairs = strip_.edge(quad) / 2;
            const float flow = (strip_.coverage[pairs.y] - strip_.coverage[pairs.x]) * 0.5f;
            moves_[pairs.x].x += flow;
            moves_[pairs.y].x -= flow;
        }
        for (int pair = 0; pair < strip_.pairCount(); ++pair) {
            strip_.coverage[pair] += std::exchange(moves_[pair].x, 0.0f);
        }
    }

    // By a share of the length of the pair's edges, so a finely cut shore gets a narrower bank.
    void PushOut() {
        for (int quad = 0; quad < strip_.quadCount(); ++quad) {
            const int2 pairs = strip_.edge(quad) / 2;
            const float3 seaward = Rotate90Y(Level(Outer(pairs.x) - Outer(pairs.y)));
            normals_[pairs.x] += seaward;
            normals_[pairs.y] += seaward;
        }
        for (int pair = 0; pair < strip_.pairCount(); ++pair) {
            // On a straight shore with edges of 0.5 the summed normal is 1 long, so the vertex
            // goes out by 0.8 at coverage 0 and by 0.2 from coverage 1 up.
            Outer(pair) += normals_[pair] * (0.8f - 0.6f * Clamp01(strip_.coverage[pair]));
            normals_[pair] = Normalized(normals_[pair]);
        }
    }

    void SmoothOutline() {
        for (int quad = 0; quad < strip_.quadCount(); ++quad) {
            const int2 pairs = strip_.edge(quad) / 2;
            const float3 pull = (Outer(pairs.y) - Outer(pairs.x)) * 0.5f;
            moves_[pairs.x] += pull;
            moves_[pairs.y] -= pull;
        }
        ApplyMoves();
    }

    // Smoothing draws the outline in behind a headland's wall. There the bank shrinks to nothing.
    void RepairFold(int quad) {
        const int2 edge = strip_.edge(quad);
        const int start = edge.x / 2, end = edge.y / 2;
        const bool startFolded = IsFolded(start), endFolded = IsFolded(end);
        const bool otherIsShorter =
            LengthSquared(Outer(start) - Inner(end)) > LengthSquared(Outer(end) - Inner(start));
        // A quad with one collapsed pair keeps one triangle with an area. This choice makes it use
        // that pair's inner vertex, which Relax does not move. Without a fold the shorter diagonal
        // wins.
        if (!endFolded && (startFolded || otherIsShorter)) FlipDiagonal(quad);
        if (startFolded) Outer(start) = Inner(start) = Level(Inner(start));
        if (endFolded) Outer(end) = Inner(end) = Level(Inner(end));
    }

    // The normal is level, so height does not count. A collapsed pair gives zero and still counts
    // as folded for the next quad that shares it.
    bool IsFolded(int pair) { return glm::dot(Inner(pair) - Outer(pair), normals_[pair]) >= 0; }

    void FlipDiagonal(int quad) {
        const int a = strip_.edge(quad).x, b = strip_.edge(quad).y;
        // The outer vertices stay in front, since edge() reads the first two indices.
        const std::array flipped{a, b, a + 1, b + 1, a + 1, b};
        std::ranges::copy(flipped, strip_.tris.begin() + quad * ShoreStrip::kQuadIndices);
    }

    void Relax(bool alsoWidth) {
        ForEachTriangle([&](int p, int q, int r) {
            return ShortenGroundEdge(p, q, r) || (alsoWidth && EvenOutWidth(p, q, r));
        });
        ApplyMoves();
    }

    // Evens out the spacing along the water: between edges of 1 and 2 in one line, an outer vertex
    // moves 0.3 toward the longer side. An inner end belongs to a collapsed pair and stays.
    bool ShortenGroundEdge(int p, int q, int r) {
        if (verts_[p].y != 0 || verts_[q].y != 0 || verts_[r].y <= 0) return false;
        const float3 pull = (verts_[q] - verts_[p]) * 0.3f;
        if (IsOuter(p)) moves_[p / 2] += pull;
        if (IsOuter(q)) moves_[q / 2] -= pull;
        return true;
    }

    bool EvenOutWidth(int p, int q, int r) {
        if (IsOuter(p) || IsOuter(q) || !IsOuter(r)) return false;
        if (verts_[p].y <= 0 && verts_[q].y <= 0) return false;
        const float3 seaward = Across(p, q);
        const float width = glm::dot(verts_[r] - verts_[p], seaward);
        // At a width of 0.2 this adds 0.06, six tenths of what is missing. A bank that is too wide
        // is drawn in likewise.
        moves_[r / 2] += seaward * (kBankWidth - width) * 0.6f;
        return true;
    }

    bool LimitSlope(int p, int q, int r) {
        const float3 foot = verts_[p];
        if (foot.y != 0) return false;
        // A single foot limits both high vertices by their straight distance from it. Two feet
        // limit the third vertex by its level distance from the edge between them.
        if (verts_[q].y != 0 && verts_[r].y != 0) {
            for (const int high : {q, r}) Lower(high, glm::distance(foot, verts_[high]));
            return true;
        }
        if (verts_[q].y != 0 || verts_[r].y <= 0) return false;
        if (!Differ(verts_[r], foot) || !Differ(verts_[r], verts_[q])) return false;
        Lower(r, glm::dot(verts_[r] - foot, Across(p, q)));
        return true;
    }

    // Never raises a vertex. A run of 0.3 allows 0.12, so the full bank height of 0.186 needs a
    // run of 0.465.
    void Lower(int vertex, float run) {
        verts_[vertex].y = std::min(verts_[vertex].y, kMaxSlope * run);
    }

    // Level, and to the right of the way from one vertex to the other.
    float3 Across(int from, int to) const {
        return Normalized(Rotate90Y(Level(verts_[to] - verts_[from])));
    }

    ShoreStrip& strip_;
    // Declared before the lists, whose initializers read its size.
    std::vector<float3>& verts_;
    // For each pair. A pass gathers its moves first, so that its order does not matter.
    PooledList<float3> moves_ = ListPool<float3>::Get(verts_.size());
    PooledList<float3> normals_ = ListPool<float3>::Get(verts_.size());
};

}  // namespace

void SmoothShore(ShoreStrip& strip) {
    ShoreSmoother(strip).Run();
}

}  // namespace Vellmark
