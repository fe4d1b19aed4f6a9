/*
 * Turns the enabled parts of the scene into the plain data of one frame. A collector that lives
 * for one frame first readies the levels and lamps, then adds baked chunks, moving meshes, flats,
 * outlines and effects, testing what it adds against the view. The steps share the frame, the list
 * of levels and the skinned poses made so far, so their order matters. The overlay comes after the
 * world and is filled even without a camera.
 */
#include "engine/render/frame_collector.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

#include "engine/canvas/image.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/sprite.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/light.h"
#include "engine/render/lighting/baked_geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/render_world.h"
#include "engine/render/static_geometry.h"
#include "engine/render/volume.h"

namespace Engine {
namespace {

// Outline widths are meant for a picture of this height: a width of 2 becomes 3 pixels at a height
// of 1080.
constexpr float OutlineReferenceHeight = 720.0f;
constexpr LightCube FullLight{Vec3::One, Vec3::One, Vec3::One, Vec3::One, Vec3::One, Vec3::One};

// Each property comes from the overrides if they have it and otherwise from the material. A lit
// material without a rim colour takes the given one, an unlit material takes black.
Look LookOf(const Material& material, const PropertyBlock& overrides, Color rim) {
    using namespace MaterialProperty;
    const auto from = [&](PropertyId id) -> const PropertyBlock& {
        return overrides.Has(id) ? overrides : material;
    };
    Look look{
        .color = from(BaseColor).GetColor(BaseColor),
        .emission = Rgb(from(EmissionColor).GetColor(EmissionColor, Color::Black)),
        .rim = Rgb(from(RimColor).GetColor(RimColor, material.lit ? rim : Color::Black)),
        .vertexColor = from(VertexColor).GetFloat(VertexColor, 1.0f),
        .texture = from(BaseMap).GetTexture(BaseMap),
        .blend = material.blend,
        .doubleSided = material.doubleSided,
        .glows = !material.lit,
    };
    // The two alphas multiply: 0.8 in the colour and 0.5 in the property give 0.4.
    look.color.a = Clamp01(look.color.a * from(Alpha).GetFloat(Alpha, 1.0f));
    // A see-through look has to leave the opaque list, or it would neither blend nor be sorted
    // from back to front.
    if (look.blend == BlendMode::Opaque && look.color.a < 1.0f) {
        look.blend = BlendMode::Alpha;
    }
    if (look.texture) {
        // Tiling may be held as a vector or as one number; the number serves both axes when there
        // is no vector.
        const Vec2 tiling =
            from(Tiling).GetVector(Tiling, Vec2::One * from(Tiling).GetFloat(Tiling, 1.0f));
        const Vec2 scroll = from(Scroll).GetVector(Scroll) * Time::Now();
        // Only the fraction of the scroll is kept, so the offset stays small however long the game
        // runs: 0.25 a second gives 2.5 after 10 s, and so 0.5.
        look.uvTransform = {tiling.x, tiling.y, Repeat(scroll.x, 1.0f), Repeat(scroll.y, 1.0f)};
    }
    return look;
}

SkyDraw SkyOf(const Material& skybox, Color fog) {
    using namespace MaterialProperty;
    // Missing colours fall back on the horizon and that on the fog, so a skybox that sets none of
    // the three is of one colour.
    const Color horizon = skybox.GetColor(FogColor, fog);
    return {{Rgb(skybox.GetColor(BottomColor, horizon)), Rgb(horizon),
             Rgb(skybox.GetColor(TopColor, horizon))},
            skybox.GetTexture(BaseMap),
            skybox.MainColor(),
            skybox.GetFloat(Tiling, 1.0f)};
}

/// Gathers the 3-D part of one frame.
class WorldCollector {
public:
    WorldCollector(Frame& frame, const Camera& camera)
        : _frame(frame),
          _layers(camera.CullingMask()),
          _view(frame.view.emplace(camera.GetView())),
          _viewToFog(camera.GetView(SightRange(camera))) {}

    void Collect() {
        _frame.background = Rgb(_atmosphere.fogColor);
        _frame.fogRange = {_atmosphere.fogStart, _atmosphere.fogEnd};
        if (_atmosphere.skybox) {
            _frame.sky = SkyOf(*_atmosphere.skybox, _atmosphere.fogColor);
        }
        // Must come first: the tests for sight and the light on a mesh read the levels and lamps
        // that it lists.
        PrepareLightAndSight();
        AddBakedChunks();
        for (const MeshRenderer* renderer : _world.meshes) {
            AddMesh(*renderer);
        }
        // Must come before the flats, which are matched against blended meshes that already stand
        // furthest first.
        SortMeshes();
        AddFlats();
        for (const Outline* outline : _world.outlines) {
            AddOutline(*outline);
        }
        for (const Volume* volume : _world.volumes) {
            if (volume->Profile()) {
                volume->Profile()->ApplyTo(_frame.effects);
            }
        }
    }

private:
    // Fog from 5 to 30 m under a far clip of 100 m ends the sight at 30 m. With a skybox the far
    // clip counts, since what is lost in fog would still stand out against the sky.
    float SightRange(const Camera& camera) const {
        const bool endsInFog = _atmosphere.fogEnd > _atmosphere.fogStart && !_atmosphere.skybox;
        return endsInFog ? std::min(_atmosphere.fogEnd, camera.FarClip()) : camera.FarClip();
    }

    void PrepareLightAndSight() {
        for (StaticGeometry* geometry : _world.staticGeometry) {
            if (IsOnDrawnLayer(*geometry)) {
                // Asked ahead of the call to Baked() below, so the pictures are listed only for a
                // level that is not baked yet.
                if (!geometry->IsBaked()) {
                    ListPicturesOf(geometry->GetObject());
                }
                _levels.push_back(&geometry->Baked());
                // Sets the eye for this frame; Hides() is given only bounds, so it has to be told
                // beforehand.
                _levels.back()->Sight().LookFrom(_view.Eye(), _viewToFog.FarClip() * 2.0f);
            }
        }
        for (const Light* light : _world.lights) {
            // Baked lights are left out here. The lamps of a level reach LightOn() through the
            // level's own AddLampsTo().
            if (!light->IsBaked()) {
                _liveLamps.push_back(light->ToLamp());
            }
        }
    }

    /// Also of what is hidden or far away, so that no picture is unpacked in the middle of play.
    void ListPicturesOf(const SceneObject& level) {
        std::ranges::move(PicturesOf(level), std::back_inserter(_frame.picturesToPrepare));
    }

    bool IsOnDrawnLayer(const Component& component) const {
        return _layers.Contains(component.GetObject().Layer());
    }

    bool IsInSight(const Bounds& bounds) const {
        return _viewToFog.Sees(bounds) && !IsBehindWalls(bounds);
    }

    // One level that hides the bounds is enough, and without levels nothing is hidden.
    bool IsBehindWalls(const Bounds& bounds) const {
        return std::any_of(_levels.begin(), _levels.end(),
                           [&](BakedGeometry* level) { return level->Sight().Hides(bounds); });
    }

    /// Measured a little toward the camera, or a thing on a wall would get the dark inside it.
    LightCube LightOn(const Bounds& bounds) const {
        const Vec3 point = MoveTowards(bounds.Center(), _view.Eye(), 0.3f);
        // Light is summed as energy and turned into factors once at the end, after the last lamp.
        // Converting each lamp by itself and then adding would give another result.
        LightCube cube =
            AmbientLight{ToEnergy(_atmosphere.ambientAbove), ToEnergy(_atmosphere.ambientBelow)}
                .Cube();
        for (const BakedGeometry* level : _levels) {
            level->Light().AddLampsTo(cube, point);
        }
        for (const Lamp& lamp : _liveLamps) {
            lamp.AddTo(cube, point);
        }
        // The direction leans back toward the viewer and up: for a level camera, about 31 degrees
        // above the line of sight.
        AddDirectional(cube, (_view.Up() * 0.6f - _view.Forward()).Normalized(),
                       ToEnergy(_atmosphere.fillLight));
        std::transform(cube.begin(), cube.end(), cube.begin(), ToFactor);
        return cube;
    }

    /// A renderer that is drawn and outlined both is posed once, so that it is skinned once.
    PosedMesh Pose(const MeshRenderer& renderer) {
        for (const auto& [skinnedRenderer, posed] : _skinned) {
            if (skinnedRenderer == &renderer) {
                return posed;
            }
        }
        // The first joint is noted before the renderer appends its own. If the list then grows,
        // the mesh is skinned: with 40 joints before and 65 after, it owns those from 40 on.
        PosedMesh posed{.mesh = renderer.GetMesh(),
                        .firstJoint = std::uint32_t(_frame.joints.size())};
        renderer.AppendJoints(_frame.joints);
        posed.skinned = _frame.joints.size() > posed.firstJoint;
        posed.toWorld = renderer.GetTransform().LocalToWorld();
        // Rigid meshes are not remembered, as posing them again adds no joints.
        if (posed.skinned) {
            _skinned.emplace_back(&renderer, posed);
        }
        return posed;
    }

    void Add(MeshDraw draw, const Bounds& bounds) {
        if (draw.look.blend == BlendMode::Opaque) {
            // Opaque meshes are measured to their nearest point, and the foreground gets -1 to
            // come before every real distance.
            draw.depth =
                draw.foreground ? -1.0f : Distance(bounds.ClosestPoint(_view.Eye()), _view.Eye());
            _frame.opaque.push_back(std::move(draw));
        } else if (draw.look.color.a > 0.0f) {
            // Blended meshes are measured to their centre, as the flats are, so that the two can
            // be compared. Those with an alpha of zero are dropped.
            draw.depth = Distance(bounds.Center(), _view.Eye());
            _frame.blended.push_back(std::move(draw));
        }
    }

    /// The chunks of one material that are in sight make one draw, nearest first.
    void AddBakedChunks() {
        for (const BakedGeometry* level : _levels) {
            const std::span<const BakedGeometry::Chunk> chunks = level->Chunks();
            // A group is a run of neighbours with the same mesh, so the chunks of one mesh must
            // lie side by side to share a draw.
            for (auto group = chunks.begin(); group != chunks.end();) {
                const auto end = std::find_if(group, chunks.end(), [&](const auto& chunk) {
                    return chunk.mesh != group->mesh;
                });
                _sighted.clear();
                for (auto chunk = group; chunk != end; ++chunk) {
                    if (IsInSight(chunk->bounds)) {
                        const Vec3 nearest = chunk->bounds.ClosestPoint(_view.Eye());
                        _sighted.emplace_back(Distance(nearest, _view.Eye()), &*chunk);
                    }
                }
                // Sorted by distance first, so the faces of the nearest chunk come first in the
                // index list.
                std::ranges::sort(_sighted);
                AddBakedDraw(*level);
                group = end;
            }
        }
    }

    void AddBakedDraw(const BakedGeometry& level) {
        if (_sighted.empty()) {
            return;
        }
        // The nearest chunk speaks for its group: its material, light map flag and face area are
        // used for the whole draw.
        const BakedGeometry::Chunk& any = *_sighted.front().second;
        const auto first = std::uint32_t(_frame.chosenIndices.size());
        Bounds bounds = any.bounds;
        for (const auto& [distance, chunk] : _sighted) {
            ChooseFacesOf(*chunk);
            bounds.Include(chunk->bounds);
        }
        // A draw without chosen indices must not be added, because a count of zero stands for the
        // whole part.
        if (const auto count = std::uint32_t(_frame.chosenIndices.size()) - first) {
            Add({.posed = {any.mesh},
                 .look = LookOf(*any.material, {}, Color::Black),
                 .baked = true,
                 .lightMap = any.lightMapped ? level.LightPicture() : nullptr,
                 .faceArea = any.faceArea,
                 .chosenCount = count,
                 .firstChosen = first},
                bounds);
        }
    }

    /// Drops the faces that are turned away, out of view or behind the walls, which the driver
    /// would otherwise transform and set up only to throw away. Much of a chunk that is seen past
    /// a corner or through a doorway lies behind the wall beside it.
    void ChooseFacesOf(const BakedGeometry::Chunk& chunk) {
        constexpr float Slack = 0.001f;  // Metres behind a plane at which a face is still kept.
        const std::vector<std::uint32_t>& indices = chunk.mesh->Data().indices;
        const bool twoSided = chunk.material->doubleSided;
        // The faces of a chunk that is wholly in view need not each be held against its edges.
        const bool isWhollyInView = _viewToFog.Encloses(chunk.bounds);
        for (const BakedGeometry::Face& face : chunk.faces) {
            // A face is turned away when the eye lies behind its plane. A floor at height 2 that
            // faces up has distance 2; from an eye at 1.7 it is dropped, as 1.7 is less than
            // 1.999. Faces of a two-sided material skip this test.
            if ((twoSided || Dot(face.normal, _view.Eye()) > face.distance - Slack) &&
                (isWhollyInView ? !IsBehindWalls(face.bounds) : IsInSight(face.bounds))) {
                // The indices are copied as they are and still count from the start of the chunk's
                // mesh, which the draw must therefore use.
                const auto first = indices.begin() + face.firstIndex;
                _frame.chosenIndices.insert(_frame.chosenIndices.end(), first,
                                            first + face.indexCount);
            }
        }
    }

    void AddMesh(const MeshRenderer& renderer) {
        // Baked renderers are drawn through the chunks of their level and would appear twice here.
        if (renderer.IsBaked() || !renderer.GetMesh() || !IsOnDrawnLayer(renderer)) {
            return;
        }
        const Bounds bounds = renderer.WorldBounds();
        const bool foreground = renderer.IsForeground();
        // Bounds without any extent count as nothing to draw. The foreground is held against the
        // full view alone, so neither fog nor walls can remove it.
        if (bounds.min == bounds.max || !(foreground ? _view.Sees(bounds) : IsInSight(bounds))) {
            return;
        }
        if (const auto* front = foreground ? renderer.GetComponentInParent<Foreground>() : nullptr;
            front && !front->ShowsFrom(_view.Eye())) {
            return;
        }
        const PosedMesh posed = Pose(renderer);
        // The foreground takes the light at the eye, wherever its own bounds are.
        const LightCube light = LightOn(foreground ? Bounds::At(_view.Eye()) : bounds);
        for (std::size_t part = 0; part < posed.mesh->Data().parts.size(); ++part) {
            const Material& material = *renderer.MaterialOf(part);
            Add({.posed = posed,
                 .part = part,
                 .look = LookOf(material, renderer.Properties(), _atmosphere.rimLight),
                 .light = material.lit ? light : FullLight,
                 .foreground = foreground},
                bounds);
        }
    }

    void SortMeshes() {
        // Each hides more of what follows than the other way round, so that fewer pixels are
        // shaded twice.
        std::ranges::stable_sort(_frame.opaque, std::less{}, [](const MeshDraw& draw) {
            // False sorts before true, so what moves comes before the level. Moving meshes at 3 m
            // and 7 m go first in that order, followed by the level's draws by face area.
            const bool isLevel = draw.chosenCount > 0;
            return std::pair(isLevel, isLevel ? draw.faceArea : draw.depth);
        });
        std::ranges::sort(_frame.blended, [](const MeshDraw& a, const MeshDraw& b) {
            // The depths are swapped between the sides and the parts are not: the furthest comes
            // first, and parts of one mesh, which share a depth, keep their order.
            return std::tie(b.depth, a.part) < std::tie(a.depth, b.part);
        });
    }

    /// Lays the flats out from back to front, and tells each blended mesh its place among them.
    void AddFlats() {
        struct Entry {
            float depth;
            // Settles equal depths by the order in the world's list. Marks on surfaces all share
            // one depth, so overlapping ones do not change places from frame to frame.
            std::size_t order;
            const FlatRenderer* renderer;
            Bounds bounds;
        };
        std::vector<Entry> entries;
        for (const FlatRenderer* renderer : _world.flats) {
            const Bounds bounds = renderer->WorldBounds();
            if (IsOnDrawnLayer(*renderer) && IsInSight(bounds)) {
                // The largest depth puts marks on surfaces before the other flats and before the
                // blended meshes.
                const float depth = renderer->LiesOnSurface()
                                        ? std::numeric_limits<float>::max()
                                        : Distance(bounds.Center(), _view.Eye());
                entries.push_back({depth, entries.size(), renderer, bounds});
            }
        }
        std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
            return std::tie(b.depth, a.order) < std::tie(a.depth, b.order);
        });

        // Moves forward only, through both lists together, which works because both run from far
        // to near.
        auto mesh = _frame.blended.begin();
        const auto placeMeshesBehind = [&](float depth) {
            for (; mesh != _frame.blended.end() && mesh->depth > depth; ++mesh) {
                // Take meshes at 9 m and 4 m and flats of 6 indices each at 6 m and 2 m. The first
                // mesh gets 0 and is drawn before both flats; the second gets 6 and is drawn
                // between them.
                mesh->flatsBehind = std::uint32_t(_frame.flats.Indices().size());
            }
        };
        for (const Entry& entry : entries) {
            placeMeshesBehind(entry.depth);
            // Noted before the renderer fills in its triangles, so that the tint touches its own
            // vertices and not those of earlier flats.
            const std::size_t firstVertex = _frame.flats.Vertices().size();
            entry.renderer->Fill(_frame.flats, _view);
            _frame.flats.Tint(firstVertex, TintOf(*entry.renderer, entry.bounds));
        }
        // No distance is below -1, so the meshes that are left get the full count and are drawn
        // after the last flat.
        placeMeshesBehind(-1.0f);
    }

    Color TintOf(const FlatRenderer& renderer, const Bounds& bounds) const {
        if (!renderer.IsLit()) {
            return renderer.ColorOf(0);
        }
        const Vec3 toEye = (_view.Eye() - bounds.Center()).Normalized();
        // A mark is lit by what falls on its surface. Other flats are lit as if they faced the
        // eye.
        const Vec3 light = Facing(LightOn(bounds),
                                  renderer.LiesOnSurface() ? renderer.GetTransform().Up() : toEye);
        return renderer.ColorOf(0) * Color{light.x, light.y, light.z};
    }

    void AddOutline(const Outline& outline) {
        OutlineDraw draw{.color = outline.color,
                         .fill = outline.color.WithAlpha(outline.color.a * outline.fill),
                         .width = outline.width * float(_frame.height) / OutlineReferenceHeight,
                         .throughWalls = outline.throughWalls};
        for (const MeshRenderer* renderer : outline.GetComponentsInChildren<MeshRenderer>()) {
            if (!renderer->IsEnabled() || !renderer->GetMesh() || !IsOnDrawnLayer(*renderer)) {
                continue;
            }
            const Bounds bounds = renderer->WorldBounds();
            // An outline that shows through walls is held against the full view, so neither walls
            // nor the end of the fog cut it off.
            if (bounds.min != bounds.max &&
                (outline.throughWalls ? _view.Sees(bounds) : IsInSight(bounds))) {
                // A skinned mesh that was already added gets its earlier pose back, with the same
                // joints.
                draw.meshes.push_back(Pose(*renderer));
            }
        }
        if (!draw.meshes.empty()) {
            _frame.outlines.push_back(std::move(draw));
        }
    }

    const RenderWorld& _world = RenderWorld::Get();
    // Must be declared ahead of _viewToFog, whose initialiser reads it through SightRange();
    // members are set up in the order of their declaration.
    const Atmosphere& _atmosphere = Environment::Current();
    Frame& _frame;
    LayerMask _layers;
    // Refers to the view inside the frame, so the frame has to stay and keep that view while the
    // collector works.
    const View& _view;
    View _viewToFog;  ///< The same, but ending where the fog has closed.
    std::vector<BakedGeometry*> _levels;
    std::vector<Lamp> _liveLamps;
    std::vector<std::pair<float, const BakedGeometry::Chunk*>> _sighted;  ///< With distances.
    std::vector<std::pair<const MeshRenderer*, PosedMesh>> _skinned;      ///< Posed so far.
};

}  // namespace

// Gathers base pictures from the materials of renderers, from skyboxes and from the sprites of
// images, inactive objects included. Repeats and empty pointers are not filtered out, so a caller
// has to cope with both.
std::vector<std::shared_ptr<const Texture>> PicturesOf(const SceneObject& root) {
    std::vector<std::shared_ptr<const Texture>> pictures;
    const auto add = [&](const Asset<Material>& material) {
        if (material) {
            pictures.push_back(material->GetTexture(MaterialProperty::BaseMap));
        }
    };
    for (const auto* renderer : root.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        std::ranges::for_each(renderer->Materials(), add);
    }
    for (const auto* environment :
         root.GetComponentsInChildren<Environment>(Search::IncludeInactive)) {
        add(environment->atmosphere.skybox);
    }
    for (const auto* image : root.GetComponentsInChildren<Image>(Search::IncludeInactive)) {
        if (image->GetSprite()) {
            pictures.push_back(image->GetSprite()->texture);
        }
    }
    return pictures;
}

// Replaces a list that has not been taken yet rather than adding to it. CollectFrame() takes it
// with the next frame that has no level pictures to prepare.
void PreparePictures(std::vector<std::shared_ptr<const Texture>> pictures) {
    RenderWorld::Get().picturesAhead = std::move(pictures);
}

void CollectFrame(Frame& frame) {
    RenderWorld& world = RenderWorld::Get();
    frame.Reset(Screen::Get().Width(), Screen::Get().Height());
    // None before the player has something to look at: the first frames of a start show
    // nothing, until the loading scene has come.
    if (world.hasBeenDrawn && !world.pendingWarmUp.empty()) {
        frame.warmUp.assign(world.pendingWarmUp.begin(), world.pendingWarmUp.end());
        world.pendingWarmUp.clear();
    }
    // Without a camera the frame keeps no view, and only the overlay is left to draw.
    if (const Camera* camera = Camera::Drawing()) {
        Guarded([&] { WorldCollector(frame, *camera).Collect(); });
    }
    // Not with a level's own, which are unpacked while its light is baked, when the most memory is
    // in use.
    if (frame.picturesToPrepare.empty()) {
        frame.picturesAhead = std::exchange(world.picturesAhead, {});
    }
    Guarded([&] { world.OnDrawOverlay(frame.overlay); });
    // Once set it stays set. A camera's view counts as something shown, and so does an overlay
    // with at least one batch.
    world.hasBeenDrawn = world.hasBeenDrawn || frame.view || !frame.overlay.Batches().empty();
}

}  // namespace Engine
