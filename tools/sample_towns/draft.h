// The words that recipes are written in.
//
// Places are in units of about one plot from the town's centre, x to the right and y away from the
// viewer, and stretch with the town's scale. Levels do not: 0 is the quay, 1 the ground floor.
#pragma once

#include <map>
#include <random>

#include "chart.h"
#include "graph/voxel_type.h"
#include "world/save_data.h"

namespace SampleTowns {

// In the palette's order.
enum class Paint : uint8_t {
    Coral,
    Linen,
    Sky,
    Yellow,
    Apricot,
    Pink,
    Wine,
    Lilac,
    Indigo,
    Ice,
    Teal,
    Sage,
    Clay,
    Slate,
    White,
};
using Paints = std::vector<Paint>;

// How the houses of a neighbourhood look. A paint that is listed twice is twice as common.
struct Style {
    Paints paints;
    int lowest = 1, highest = 2;  // storeys
    int longest = 3;              // plots in a row
};

// The level of the ground at a place.
using Relief = std::function<float(float2)>;

Points Arc(float2 centre, float radius, float fromDegrees, float toDegrees);
Points Spiral(float2 centre, float fromRadius, float toRadius, float fromDegrees, float toDegrees);
// Falls evenly from its summit to nothing at the radius.
Relief Cone(float2 summit, float radius, float height);

// A town in the making. What is built later replaces what stood in its way.
class Draft {
public:
    Draft(const Chart& chart, float scale);

    // Areas ---------------------------------------------------------------------------------------

    Area Nowhere() const { return Area(chart_); }
    Area Spot(float2 place) const;
    // The four plots of one quad.
    Area Cell(float2 place) const;
    Area Disc(float2 centre, float radius) const { return Oval(centre, float2(radius)); }
    Area Oval(float2 centre, float2 radii) const;
    Area Box(float2 from, float2 to) const;
    Area Strip(const Points& course, float width) const;
    // One plot wide.
    Area Line(const Points& course) const { return {chart_, Walk(course)}; }
    // All that is built on or paved so far.
    Area Land() const;

    // Masonry -------------------------------------------------------------------------------------

    // Adds quay where there is none.
    void Pave(const Area& area);
    // Leaves bare pavement, which turns into a garden if houses enclose it.
    void Square(const Area& area) { Raise(area, 0, Paint::White); }
    void Flood(const Area& area);
    // Solid up to that level. A top two plots wide is a terrace, a narrower one a roof.
    void Raise(const Area& area, int level, Paint paint);
    void Fill(const Area& area, int fromLevel, int toLevel, Paint paint);
    void Carve(const Area& area, int fromLevel, int toLevel);
    // Opens arches at a level, leaving a pier on either side of each.
    void Arcade(const Area& wall, int level, int height = 1);

    // Buildings -----------------------------------------------------------------------------------

    // Covers the area, on top of what stands there or of the relief.
    void Houses(const Area& area, const Style& style, const Relief& relief = nullptr);
    // Blocks of houses between lanes; the larger ones have a garden inside.
    void Quarter(const Area& area, int blockSize, const Style& style,
                 const Relief& relief = nullptr);
    // The same between canals, with a covered bridge here and there.
    void CanalQuarter(const Area& area, int blockSize, const Style& style);
    // Houses that stand apart, starting `clearance` levels above the sea.
    void Huts(const Area& area, const Style& style, int clearance = 0);
    // One plot, with a top storey of another paint.
    void Tower(float2 place, int level, Paint paint, Paint top);
    // Such towers along a wall, that many plots apart.
    void Turrets(const Area& wall, int spacing, int level, Paint paint, Paint top);
    // A tower three plots wide, with a turret on its terrace.
    void Keep(float2 place, int level, Paint paint, Paint turret);
    void Lighthouse(float2 place, int galleryLevel, Paint stripe);
    // A nave between lower aisles, with a steeple at the door.
    void Church(float2 door, float2 choir, int naveLevel, Paint paint, Paint steeple);
    // A roofed deck at that level, on arches wherever there is room below it.
    void Bridge(const Points& course, int level, Paint paint, int span = 2);
    // The same with nothing under it.
    void Gangway(const Points& course, int level, Paint paint);
    // A wall that climbs evenly, and passes through the paints on its way.
    void Ramp(const Points& course, int fromLevel, int toLevel, const Paints& paints);
    // Joins houses across lanes and canals at that level, no two places nearer than the spacing.
    void Overpasses(const Area& gaps, int level, int spacing);

    // The result ----------------------------------------------------------------------------------

    int blockCount() const;
    // Adds a storey to some houses, and last a little quay, until there are that many blocks.
    void TopUp(int blocks);
    Vellmark::SaveData Town() const;
    // The foot and the top of what stands on each plot, in world space.
    std::vector<float3> Extremes() const;

private:
    using Column = std::map<int, Paint>;  // by level

    float2 Scaled(float2 place) const { return place * scale_; }
    Points Scaled(Points places) const;
    float2 PlaceOf(Plot plot) const { return chart_.position(plot) / scale_; }
    Plots Walk(const Points& course) const { return chart_.Follow(Scaled(course)); }
    int Between(int lowest, int highest);
    Plots Shuffled(Plots plots);

    // -1 for open water.
    int TopOf(Plot plot) const;
    bool Stands(Plot plot, int level) const;
    // Whether a walk through the three goes on without turning a corner.
    bool InLine(Plot before, Plot plot, Plot after) const;
    // The two neighbours on opposite sides that have a block at that level, if no other has.
    Plots Abutments(Plot plot, int level) const;
    Plots TakeRow(Plot first, int longest, Area& vacant);
    Paint PaintUnlikeNeighbours(const Plots& house, const Paints& paints);
    void AddQuayBlock();

    const Chart& chart_;
    float scale_;
    std::mt19937 random_;
    std::map<Plot, Column> columns_;  // none is empty
    std::vector<Plots> houses_;
    Area dwellings_;  // the plots of the houses that nothing has replaced
};

}  // namespace SampleTowns
