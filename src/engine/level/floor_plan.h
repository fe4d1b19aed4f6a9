// A level as it is drawn: rows of characters, one for each square metre, and a legend that says
// what each stands for. The first row is the north end; the south-west corner is the origin. See
// docs/content.md.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/project.h"

namespace Engine {

/// A square metre, counted east and north from the origin.
struct Cell {
    int x = 0;
    int z = 0;

    constexpr Cell operator+(Cell other) const { return {x + other.x, z + other.z}; }
    constexpr Cell operator-() const { return {-x, -z}; }
    constexpr Vec3 ToVector() const { return {float(x), 0.0f, float(z)}; }
    constexpr bool operator==(const Cell&) const = default;
};

/// South, north, east and west.
inline constexpr Cell Directions[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

/// A rectangle of cells; `end` lies just outside it.
struct CellArea {
    Cell begin;
    Cell end;

    Vec3 Size() const { return (end + -begin).ToVector(); }
    Vec3 Center() const { return (begin + end).ToVector() * 0.5f; }
    std::vector<Cell> Cells() const;
    /// The cells just outside one of its sides.
    std::vector<Cell> Beyond(Cell direction) const;
};

struct WallStyle {
    void Describe(Fields& fields);

    LayerId layer;
    std::string material;
    float opening = 0.0f;  ///< Above 0, a doorway of that height leads through it.
    Rgba32 frameColor;     ///< Of a doorway's frame, or a parapet's top.
    float parapet = 0.0f;  ///< Above 0, only so much of it shows. Nobody gets over it all the same.
};

/// A stripe along the walls of a room, from the one below it up to `top`.
struct WallBand {
    void Describe(Fields& fields);

    float top = 0.0f;
    Rgba32 color;
    float depth = 0.0f;  ///< How far it stands out, as a skirting board does.
};

/// The border of a patch of floor, such as the kerb of a pool.
struct Kerb {
    void Describe(Fields& fields);

    std::string material;
    Rgba32 color;
    float width = 0.0f;
    float height = 0.02f;
};

struct RoomStyle {
    void Describe(Fields& fields);
    /// It lies within another room, and not under the furniture that stands round it.
    bool IsPatch() const { return kerb.width > 0.0f; }

    std::string floor;  ///< Materials, multiplied by the colours.
    Rgba32 floorColor;
    std::string ceiling;  ///< Empty under the open sky.
    Rgba32 ceilingColor;
    std::vector<WallBand> bands;
    Kerb kerb;
    std::string liquid;  ///< A material that fills it nearly to the top of its kerb.
    Json cover;  ///< An object of 1 x 1 m that is stretched over the room, such as a trigger.
};

/// Something that stands in a level. Each rectangle of its character is one of them.
struct Furnishing {
    enum class Facing { South, North, East, West, AwayFromWall, LongestView };

    /// A template's path alone will do.
    void ReadJson(const Json& json, const ReadContext& context);
    void Describe(Fields& fields);

    Json object;
    std::string into = "Furniture";  ///< The object that it becomes a child of.
    Facing facing = Facing::AwayFromWall;
    float turn = 0.0f;        ///< Degrees to the right, on top of the facing.
    bool isCentred = false;   ///< It is not pushed back against a wall behind it.
    float scatter = 0.0f;     ///< The most degrees by which it stands askew.
    int span = 0;             ///< Above 0, a rectangle is rows of objects of so many cells each.
    bool isNumbered = false;  ///< Their names end in 1, 2, 3 and so on.
    bool isWall = false;      ///< It takes the place of a piece of wall.
};

class FloorPlan {
public:
    struct Placement {
        const Furnishing* what;
        CellArea area;
    };

    void Describe(Fields& fields);

    float Height() const { return _height; }
    LayerId GroundLayer() const { return _groundLayer; }
    const std::map<std::string, WallStyle>& Walls() const { return _walls; }
    const std::map<std::string, RoomStyle>& Rooms() const { return _rooms; }
    CellArea Whole() const { return {{}, _size}; }

    /// Null where there is none. A doorway has both.
    const WallStyle* WallAt(Cell cell) const;
    const RoomStyle* RoomAt(Cell cell) const;
    /// A wall without a doorway, or the outside.
    bool IsSolid(Cell cell) const { return RoomAt(cell) == nullptr; }

    bool IsFurnished(Cell cell) const { return _objects.contains(SignAt(_rows, cell)); }

    /// Few rectangles that together cover the cells for which `isWanted` holds.
    std::vector<CellArea> Rectangles(const std::function<bool(Cell)>& isWanted) const;
    /// Drawing by drawing, and within each in the order of the legend.
    std::vector<Placement> Placements() const;

private:
    using Drawing = std::vector<std::string>;

    bool Contains(Cell cell) const;
    std::size_t IndexOf(Cell cell) const { return std::size_t(cell.z) * _size.x + cell.x; }
    std::string SignAt(const Drawing& drawing, Cell cell) const;
    void CheckSigns(const Drawing& drawing, bool isOverlay) const;
    std::string PatchUnder(Cell cell) const;
    void SpreadRooms();
    void CheckEnclosed() const;

    Drawing _rows;
    std::vector<Drawing> _overlays;
    std::map<std::string, WallStyle> _walls;
    std::map<std::string, RoomStyle> _rooms;
    std::map<std::string, Furnishing> _objects;
    std::map<std::string, Furnishing> _fittings;  ///< The legend of the overlays.
    float _height = 3.0f;
    bool _isOpen = false;  ///< Its floors may reach the outside, to join another plan's.
    LayerId _groundLayer;

    Cell _size;
    std::vector<std::string> _roomSigns;  ///< By cell; empty where it is solid.
};

}  // namespace Engine
