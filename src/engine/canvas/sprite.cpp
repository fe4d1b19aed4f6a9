/*
 * Loads a picture with the border and density that its folder's slices.json gives it, and finds
 * which parts of it have any ink. Load joins texture and slicing into a sprite whose size is its
 * texels divided by the density. The search for visible parts reads the texels back, so it waits
 * for the first request and its result is kept in the sprite.
 */
#include "engine/canvas/sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/texture.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

/// An entry of a slices.json.
struct Slicing {
    Margins border;
    float density = 1.0f;  ///< Texels for each canvas unit.

    void Describe(Fields& fields) {
        fields("border", border);
        fields("density", density);
        // Load divides by the density, so zero would make the sprite infinitely large.
        if (density <= 0.0f) {
            throw DataError("must be above zero").Within("density");
        }
    }
};

Slicing SlicingOf(const std::string& path) {
    // Without a slash rfind gives npos, and adding one wraps it to zero, so the whole path is the
    // name. "ui/panel.png" leads to the entry "panel.png" of "ui/slices.json".
    const std::size_t nameStart = path.rfind('/') + 1;
    const std::string name = path.substr(nameStart);
    const std::string list = path.substr(0, nameStart) + "slices.json";
    Content& content = Content::Get();
    Slicing slicing;
    if (const Json* entry = content.Exists(list) ? content.Document(list)->Find(name) : nullptr) {
        try {
            FromJson(*entry, slicing);
        } catch (const DataError& error) {
            throw error.Within(name).At(list);
        }
    }
    return slicing;
}

/// The texels that filtering may read for a point inside cells `[first, end)` of `cells` across a
/// side of `texels`: it reads the two nearest texel centres, and a side ends on its last texel.
std::pair<int, int> TexelsUnder(int first, int end, int cells, int texels) {
    // Cell 1 of 16 across 100 texels spans 6.25 to 12.5, so it reads texels 5 to 13, both
    // included.
    const auto at = [&](int cell) { return double(cell) * double(texels) / double(cells); };
    const int low = int(std::floor(at(first) - 0.5));
    const int high = int(std::floor(at(end) - 0.5)) + 1;
    return {std::clamp(low, 0, texels - 1), std::clamp(high, 0, texels - 1)};
}

}  // namespace

std::vector<Rect> VisibleParts(const Texture& picture) {
    constexpr int MostCells = 16;
    const Rect whole{{0.0f, 0.0f}, {1.0f, 1.0f}};
    const int width = picture.Width();
    const int height = picture.Height();
    const std::vector<std::uint8_t> texels = picture.Format() == TextureFormat::Rgba
                                                 ? picture.CopyTexels()
                                                 : std::vector<std::uint8_t>();
    // The sizes also match when a side is zero, hence the separate test for emptiness.
    if (texels.size() != std::size_t(width) * std::size_t(height) * 4 || texels.empty()) {
        return {whole};  // A picture of letters, or a damaged one, is drawn whole.
    }
    const int columns = std::min(MostCells, width);
    const int rows = std::min(MostCells, height);
    const auto isBlank = [&](int column, int row) {
        const auto [left, right] = TexelsUnder(column, column + 1, columns, width);
        const auto [top, bottom] = TexelsUnder(row, row + 1, rows, height);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (texels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + 3] != 0) {
                    return false;
                }
            }
        }
        return true;
    };
    // Each row as runs of cells that are not blank, [first, end), and rows alike as one band.
    using Runs = std::vector<std::pair<int, int>>;
    std::vector<Rect> parts;
    Runs band;
    int bandTop = 0;
    const auto closeBand = [&](int bandEnd) {
        for (const auto [first, end] : band) {
            parts.push_back({{float(first) / float(columns), float(bandTop) / float(rows)},
                             {float(end) / float(columns), float(bandEnd) / float(rows)}});
        }
    };
    for (int row = 0; row < rows; ++row) {
        Runs runs;
        for (int column = 0; column < columns; ++column) {
            if (isBlank(column, row)) {
                continue;
            }
            // A run's end is exclusive, so one that ends at this column is still growing. Columns
            // 0, 1 and 4 give [0, 2) and [4, 5).
            if (runs.empty() || runs.back().second != column) {
                runs.emplace_back(column, column);
            }
            ++runs.back().second;
        }
        // The band must be closed before its runs and top are replaced. A frame one cell thick on
        // a full grid makes three bands and four rectangles: the top, two sides and the bottom.
        if (row == 0 || runs != band) {
            closeBand(row);
            band = std::move(runs);
            bandTop = row;
        }
    }
    // No row follows to close the last band. A wholly blank picture has no runs and returns no
    // parts.
    closeBand(rows);
    return parts;
}

Sprite::Sprite(std::string path, Asset<Texture> texture, Vec2 size, Margins border)
    : path(std::move(path)), texture(std::move(texture)), size(size), border(border) {}

std::span<const Rect> Sprite::VisibleParts() const {
    // The optional tells a search not yet made from one that found nothing.
    if (!_visibleParts) {
        _visibleParts = Engine::VisibleParts(*texture);
    }
    return *_visibleParts;
}

Asset<Sprite> Sprite::Load(const std::string& path) {
    const Asset<Texture> texture = LoadAsset<Texture>(path);
    const Slicing slicing = SlicingOf(path);
    const Vec2 texels{float(texture->Width()), float(texture->Height())};
    // At density 2, 200 texels become 100 units. The border is in canvas units already and is not
    // divided.
    return std::make_shared<Sprite>(path, texture, texels / slicing.density, slicing.border);
}

}  // namespace Engine
