/*
 * Reads a drawn level, checks it, and answers questions about its cells. `FloorPlan::Describe`
 * takes the size from the first row, checks the drawings against the legends, works out which room
 * each cell belongs to, and then looks for gaps in the walls. The order matters: `SignAt` indexes
 * the drawings by `_size`, and `RoomAt` needs the `_roomSigns` that `SpreadRooms` fills.
 * `Rectangles` merges cells into areas, and `Placements` builds on it to list what stands where.
 */
#include "engine/level/floor_plan.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view Outside = " ";

template <class Style>
const Style* Find(const std::map<std::string, Style>& legend, const std::string& sign) {
    const auto found = legend.find(sign);
    return found == legend.end() ? nullptr : &found->second;
}

/// Cuts an area into pieces of `span` x 1 cells, which lie along its longer side.
std::vector<CellArea> Cut(const CellArea& area, int span) {
    if (span <= 0) {
        return {area};
    }
    // A square counts as wide. An area of 5 x 2 cells with a span of 2 steps by {2, 1}, which
    // gives pieces of 2, 2 and 1 cells in both rows: the last is cut short at the edge.
    const Cell step = area.Size().x >= area.Size().z ? Cell{span, 1} : Cell{1, span};
    std::vector<CellArea> pieces;
    for (int z = area.begin.z; z < area.end.z; z += step.z) {
        for (int x = area.begin.x; x < area.end.x; x += step.x) {
            pieces.push_back(
                {{x, z}, {std::min(x + step.x, area.end.x), std::min(z + step.z, area.end.z)}});
        }
    }
    return pieces;
}

}  // namespace

std::vector<Cell> CellArea::Cells() const {
    std::vector<Cell> cells;
    for (int z = begin.z; z < end.z; ++z) {
        for (int x = begin.x; x < end.x; ++x) {
            cells.push_back({x, z});
        }
    }
    return cells;
}

std::vector<Cell> CellArea::Beyond(Cell direction) const {
    // Shifts the whole area and drops what still overlaps it. For 3 x 2 cells and {1, 0}, that
    // leaves the column of 2 cells to the east.
    std::vector<Cell> cells = CellArea{begin + direction, end + direction}.Cells();
    std::erase_if(cells, [this](Cell cell) {
        return cell.x >= begin.x && cell.x < end.x && cell.z >= begin.z && cell.z < end.z;
    });
    return cells;
}

void WallStyle::Describe(Fields& fields) {
    fields("layer", layer);
    fields.Required("material", material);
    fields("opening", opening);
    fields("frameColor", frameColor);
    fields("parapet", parapet);
}

void WallBand::Describe(Fields& fields) {
    fields.Required("top", top);
    fields("color", color);
    fields("depth", depth);
}

void Kerb::Describe(Fields& fields) {
    fields.Required("material", material);
    fields("color", color);
    fields.Required("width", width);
    fields("height", height);
}

void RoomStyle::Describe(Fields& fields) {
    fields.Required("floor", floor);
    fields("floorColor", floorColor);
    fields("ceiling", ceiling);
    fields("ceilingColor", ceilingColor);
    fields("bands", bands);
    fields("kerb", kerb);
    fields("liquid", liquid);
    fields("cover", cover);
}

void Furnishing::ReadJson(const Json& json, const ReadContext& context) {
    const auto describe = [](void* self, Fields& fields) {
        static_cast<Furnishing*>(self)->Describe(fields);
    };
    // A bare string is read as if it were the `object` field, so the other fields keep their
    // defaults.
    Fields::Read(json.IsString() ? Json::Object({{"object", json}}) : json, this, describe,
                 context);
}

void Furnishing::Describe(Fields& fields) {
    fields.Required("object", object);
    fields("into", into);
    fields("facing", facing);
    fields("turn", turn);
    fields("centred", isCentred);
    fields("scatter", scatter);
    fields("span", span);
    fields("numbered", isNumbered);
    fields("isWall", isWall);
}

void FloorPlan::Describe(Fields& fields) {
    fields("height", _height);
    fields("groundLayer", _groundLayer);
    fields("walls", _walls);
    fields("rooms", _rooms);
    fields("objects", _objects);
    fields("fittings", _fittings);
    fields("open", _isOpen);
    fields.Required("rows", _rows);
    fields("overlays", _overlays);
    // What follows is derived from the fields just read, so there is nothing to do when they are
    // being written.
    if (!fields.IsReading()) {
        return;
    }
    // The first row sets the width, and `CheckSigns` holds every row to it. Sizes are in bytes, so
    // a cell's sign is a single byte.
    _size = {_rows.empty() ? 0 : int(_rows.front().size()), int(_rows.size())};
    CheckSigns(_rows, false);
    for (const Drawing& overlay : _overlays) {
        CheckSigns(overlay, true);
    }
    SpreadRooms();
    if (!_isOpen) {
        CheckEnclosed();
    }
}

const WallStyle* FloorPlan::WallAt(Cell cell) const {
    return Find(_walls, SignAt(_rows, cell));
}

const RoomStyle* FloorPlan::RoomAt(Cell cell) const {
    // The result points into `_rooms`, so two cells have the same kind of room exactly when their
    // pointers are equal.
    return Contains(cell) ? Find(_rooms, _roomSigns[IndexOf(cell)]) : nullptr;
}

std::vector<CellArea> FloorPlan::Rectangles(const std::function<bool(Cell)>& isWanted) const {
    std::vector<bool> isLeft;
    for (const Cell cell : Whole().Cells()) {
        // `Cells` runs through x within z, just as `IndexOf` counts, so each answer lands at its
        // cell's index.
        isLeft.push_back(isWanted(cell));
    }
    const auto isOpen = [&](Cell cell) { return Contains(cell) && isLeft[IndexOf(cell)]; };
    const auto canGrow = [&](const CellArea& area, Cell direction) {
        const std::vector<Cell> cells = area.Beyond(direction);
        return std::all_of(cells.begin(), cells.end(), isOpen);
    };

    std::vector<CellArea> areas;
    for (const Cell corner : Whole().Cells()) {
        if (!isOpen(corner)) {
            continue;
        }
        CellArea& area = areas.emplace_back(CellArea{corner, corner + Cell{1, 1}});
        // Grows east as far as it can, and only then north by whole rows. For an L of (0, 0), (1,
        // 0) and (0, 1), the first area takes the two southern cells; it can't grow north without
        // (1, 1), so (0, 1) becomes an area of its own.
        for (const Cell direction : {Cell{1, 0}, Cell{0, 1}}) {
            while (canGrow(area, direction)) {
                area.end = area.end + direction;
            }
        }
        for (const Cell cell : area.Cells()) {
            // Used cells are struck off, which keeps the areas from overlapping.
            isLeft[IndexOf(cell)] = false;
        }
    }
    return areas;
}

std::vector<FloorPlan::Placement> FloorPlan::Placements() const {
    std::vector<Placement> placements;
    const auto collect = [&](const Drawing& drawing, const auto& legend) {
        for (const auto& [sign, furnishing] : legend) {
            const auto isMarked = [&](Cell cell) { return SignAt(drawing, cell) == sign; };
            for (const CellArea& area : Rectangles(isMarked)) {
                for (const CellArea& piece : Cut(area, furnishing.span)) {
                    // Points into the plan's own legend, so a placement must not outlive the plan.
                    placements.push_back({&furnishing, piece});
                }
            }
        }
    };
    collect(_rows, _objects);
    for (const Drawing& overlay : _overlays) {
        collect(overlay, _fittings);
    }
    return placements;
}

bool FloorPlan::Contains(Cell cell) const {
    return cell.x >= 0 && cell.x < _size.x && cell.z >= 0 && cell.z < _size.z;
}

std::string FloorPlan::SignAt(const Drawing& drawing, Cell cell) const {
    // Rows are drawn from the north but z counts from the south: of 10 rows, z = 0 is the last,
    // `drawing[9]`. Beyond the edge, everything reads as `Outside`.
    return Contains(cell) ? drawing[_size.z - 1 - cell.z].substr(cell.x, 1) : std::string(Outside);
}

void FloorPlan::CheckSigns(const Drawing& drawing, bool isOverlay) const {
    const char* field = isOverlay ? "overlays" : "rows";
    if (int(drawing.size()) != _size.z) {
        throw DataError(Format("there must be {0} rows", _size.z)).Within(field);
    }
    for (std::size_t row = 0; row < drawing.size(); ++row) {
        if (int(drawing[row].size()) != _size.x) {
            throw DataError(Format("row {0} has {1} characters, not {2}", row + 1,
                                   drawing[row].size(), _size.x))
                .Within(field);
        }
        for (const char character : drawing[row]) {
            const std::string sign(1, character);
            // A sign needs exactly one meaning. Overlays may repeat the signs of walls and rooms,
            // which place nothing there, but their objects come from `_fittings` alone.
            const auto meanings = _walls.count(sign) + _rooms.count(sign) +
                                  (isOverlay ? _fittings : _objects).count(sign);
            if (sign != Outside && meanings != 1) {
                throw DataError(Format("'{0}' in row {1} is {2}", sign, row + 1,
                                       meanings == 0 ? "not in the legend" : "in the legend twice"))
                    .Within(field);
            }
        }
    }
}

std::string FloorPlan::PatchUnder(Cell cell) const {
    // Walks past furnished cells to the first that is not. On an unfurnished cell it stops at
    // once, so a patch's own cell finds its own sign both ways.
    const auto firstSign = [&](Cell direction) {
        Cell next = cell;
        while (IsFurnished(next)) {
            next = next + direction;
        }
        return SignAt(_rows, next);
    };
    for (const Cell axis : {Cell{1, 0}, Cell{0, 1}}) {
        const std::string sign = firstSign(axis);
        // Both ends must show the same patch: with `~` for a pool and `o` for an object, both
        // objects in `~oo~` stand in the pool, but the one in `~o.` does not.
        if (const RoomStyle* room = Find(_rooms, sign);
            room && room->IsPatch() && sign == firstSign(-axis)) {
            return sign;
        }
    }
    return {};
}

void FloorPlan::SpreadRooms() {
    // Objects and doorways hide the room that they stand in: each takes the nearest that shows.
    _roomSigns.assign(std::size_t(_size.x) * _size.z, "");
    std::vector<Cell> reached;
    for (const Cell cell : Whole().Cells()) {
        _roomSigns[IndexOf(cell)] = PatchUnder(cell);
        const std::string sign = SignAt(_rows, cell);
        // Only ordinary rooms start the spreading. Patches stay out of `reached`, so they don't
        // leak into the furniture round them.
        if (const RoomStyle* room = Find(_rooms, sign); room && !room->IsPatch()) {
            _roomSigns[IndexOf(cell)] = sign;
            reached.push_back(cell);
        }
    }
    // `reached` is a queue that grows as it is read, hence the index: `push_back` may invalidate
    // iterators. Going breadth first makes the room that is fewest steps away win, and on a tie
    // the one reached first.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Cell direction : Directions) {
            const Cell next = reached[i] + direction;
            const WallStyle* wall = WallAt(next);
            const Furnishing* object = Find(_objects, SignAt(_rows, next));
            // Doorways and objects that don't replace a wall let a room through; solid walls stop
            // it. Cells that already have a sign, patches included, are kept.
            const bool isFloor = wall ? wall->opening > 0.0f : object && !object->isWall;
            if (isFloor && _roomSigns[IndexOf(next)].empty()) {
                _roomSigns[IndexOf(next)] = _roomSigns[IndexOf(reached[i])];
                reached.push_back(next);
            }
        }
    }
}

void FloorPlan::CheckEnclosed() const {
    for (const Cell cell : Whole().Cells()) {
        for (const Cell direction : Directions) {
            // Looks at the four sides but not at the corners. A doorway counts too, once a room
            // has spread into it.
            if (RoomAt(cell) && SignAt(_rows, cell + direction) == Outside) {
                throw DataError(Format("row {0}, column {1} is open to the outside",
                                       _size.z - cell.z, cell.x + 1))
                    .Within("rows");
            }
        }
    }
}

}  // namespace Engine
