/*
 * Turns triangles and agent settings into a Detour mesh held in a single tile. Input is checked
 * first, the triangles are voxelized and traced into polygons by Recast, and the polygons are then
 * packed into the binary block that Detour loads. Each stage consumes the result of the one before
 * it, so the order is fixed. Bad input ends in std::invalid_argument and a failed Recast step in
 * std::runtime_error, and the owning pointers free the intermediate results either way.
 */
#include "vantorel/adapters/recast/detail/DetourMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Adapters::Recast::Detail {
namespace {

// Polygons of up to six sides; edges up to 12 units long; contours within 1.3 cells of the walls.
constexpr int kVerticesPerPolygon = 6;
// In world units; MakeConfig divides it by the cell size, so cells of 0.25 give 48 cells.
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxContourError = 1.3f;
// Regions smaller than this many square units are merged into their neighbours where they can be.
constexpr float kMergeRegionArea = 9.0f;
// How far above the lowest vertex, in cells, its voxel's top lies.
constexpr float kVoxelLift = 0.001f;

// One deleter for all the Recast types: overload resolution on the pointer picks the matching free
// function.
struct RecastDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

/// Keeps the last error the build logged, to say why a step failed.
class BuildContext final : public rcContext {
public:
    // Passing true turns on logging, without which doLog would not be called; the timers it also
    // turns on are not needed.
    BuildContext()
        : rcContext(true) {
        enableTimer(false);
    }
    std::string lastError;

protected:
    // Warnings and progress messages are dropped, and a later error replaces an earlier one.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) {
            lastError.assign(message, static_cast<std::size_t>(length));
        }
    }
};

// The step runs while the arguments are evaluated, and the context comes by reference, so
// lastError already holds what that step logged when the message is put together.
void Check(bool succeeded, const char* step, const BuildContext& context) {
    if (!succeeded) {
        std::string message = std::string("NavMesh: ") + step + " failed";
        if (!context.lastError.empty()) {
            message += ": " + context.lastError;
        }
        throw std::runtime_error(message);
    }
}

bool IsFinite(Platform::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// For faults in the caller's input, hence std::invalid_argument where Check throws
// std::runtime_error.
void Require(bool condition, const char* message) {
    if (!condition) {
        throw std::invalid_argument(std::string("NavMesh: ") + message);
    }
}

// MakeConfig relies on these checks: it divides by both cell sizes and casts the quotients to int.
// Each condition is written so that NaN makes it false and is rejected.
void Validate(const NavMeshSettings& s) {
    const auto finite = [](float value) { return std::isfinite(value); };
    Require(finite(s.agentRadius) && s.agentRadius > 0.0f, "the agent radius must be above 0");
    Require(finite(s.agentHeight) && s.agentHeight > 0.0f, "the agent height must be above 0");
    Require(finite(s.maxClimb) && s.maxClimb >= 0.0f, "the climb must be 0 or more");
    // Needs no finite check: NaN fails both comparisons and infinity fails the upper one.
    Require(s.maxSlope >= 0.0f && s.maxSlope < 90.0f, "the slope must be from 0 to under 90 degrees");
    Require(finite(s.cellSize) && s.cellSize > 0.0f, "the cell size must be above 0");
    Require(finite(s.cellHeight) && s.cellHeight > 0.0f, "the cell height must be above 0");
    Require(finite(s.minRegionArea) && s.minRegionArea >= 0.0f, "the region area must be 0 or more");
    Require(s.maxAgents >= 1, "the crowd needs room for one agent at least");
    Require(finite(s.acceleration) && s.acceleration > 0.0f, "the acceleration must be above 0");
    Require(IsFinite(s.searchExtents) && s.searchExtents.x > 0.0f && s.searchExtents.y > 0.0f &&
                s.searchExtents.z > 0.0f,
            "the search extents must be above 0");
}

// Vertex i lands at 3 * i, the layout Recast reads, so the geometry's indices stay valid for the
// flat array.
std::vector<float> Flatten(const NavMeshGeometry& geometry) {
    std::vector<float> coordinates;
    coordinates.reserve(geometry.vertices.size() * 3);
    for (const Platform::Vector3& v : geometry.vertices) {
        Require(IsFinite(v), "a vertex is not finite");
        coordinates.insert(coordinates.end(), {v.x, v.y, v.z});
    }
    return coordinates;
}

// Also rules out geometry without vertices: there must be at least one index, and with a count of
// 0 no index is in range. MakeConfig can therefore take the bounds of at least one point.
void ValidateIndices(const NavMeshGeometry& geometry) {
    Require(!geometry.indices.empty() && geometry.indices.size() % 3 == 0,
            "the indices must make one triangle or more");
    // Keeps the cast to int below from overflowing.
    Require(geometry.vertices.size() < static_cast<std::size_t>(std::numeric_limits<int>::max()),
            "too many vertices");
    const int count = static_cast<int>(geometry.vertices.size());
    for (const int index : geometry.indices) {
        Require(index >= 0 && index < count, "an index is outside the vertices");
    }
}

// Converts the settings from world units to the voxel units Recast counts in.
rcConfig MakeConfig(const NavMeshSettings& s, const std::vector<float>& coordinates) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    // Clearances round up and the climb rounds down, so rounding never lets an agent through where
    // it would not fit. With cells of 0.25 both ways, a height of 1.9 is 7.6 and becomes 8, a
    // climb of 0.6 is 2.4 and becomes 2, and a radius of 0.6 is 2.4 and becomes 3.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    config.maxSimplificationError = kMaxContourError;
    // Areas are counted in cells, hence the squared cell size: with cells of 0.25 the merge area
    // of 9 becomes 9 / 0.0625 = 144.
    config.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    config.mergeRegionArea = static_cast<int>(kMergeRegionArea / (s.cellSize * s.cellSize));
    config.maxVertsPerPoly = kVerticesPerPolygon;
    // The two detail values stay in world units, unlike the cell counts above.
    config.detailSampleDist = s.cellSize * 6.0f;
    config.detailSampleMaxError = s.cellHeight;
    const int vertexCount = static_cast<int>(coordinates.size() / 3);
    rcCalcBounds(coordinates.data(), vertexCount, config.bmin, config.bmax);
    // A surface is put on the top of the voxel it falls in. Starting the voxels just under the lowest
    // vertex puts a floor there on its own height instead of a whole cell above it.
    config.bmin[1] -= config.ch * (1.0f - kVoxelLift);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Polygon vertices are stored as 16-bit cell coordinates.
    Require(config.width >= 1 && config.height >= 1 && config.width < 0xffff && config.height < 0xffff,
            "the cell size is too small for the size of the level");
    return config;
}

// CreateDetourMesh passes raw pointers into both meshes to Detour, so they must stay alive until
// the data is built.
struct PolygonMeshes {
    RecastPtr<rcPolyMesh> polygons;
    RecastPtr<rcPolyMeshDetail> detail;
};

PolygonMeshes BuildPolygons(const NavMeshGeometry& geometry, const std::vector<float>& coordinates,
                            const rcConfig& config) {
    BuildContext context;
    const int vertexCount = static_cast<int>(coordinates.size() / 3);
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);

    // Allocation gives null on failure; the && in the check keeps a null field from being
    // dereferenced.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    Check(solid && rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch),
          "making the height field", context);
    // Every triangle starts as not walkable, and marking changes only those whose upward normal is
    // within the slope limit. The rest are still rasterized, so they block the space they fill.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, coordinates.data(), vertexCount,
                            geometry.indices.data(), triangleCount, areas.data());
    Check(rcRasterizeTriangles(&context, coordinates.data(), vertexCount, geometry.indices.data(),
                               areas.data(), triangleCount, *solid, config.walkableClimb),
          "rasterizing the triangles", context);
    // This filter makes low steps walkable again, so it runs before the two that remove ledges and
    // spans without headroom; run later, it could undo their work.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    Check(compact && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid,
                                               *compact),
          "compacting the height field", context);
    // Only the compact form is read from here on, so the memory goes back before the next stages
    // allocate.
    solid.reset();
    // Pulls the edges in by the agent's radius, so that an agent's center can follow the mesh
    // border without its body entering a wall. The distance field and regions must be built from
    // what is left.
    Check(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "eroding the walkable area",
          context);
    Check(rcBuildDistanceField(&context, *compact), "building the distance field", context);
    // The border size is 0 because the level is one tile with no neighbours to join.
    Check(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea),
          "building the regions", context);

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    Check(contours && rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                                      *contours),
          "tracing the contours", context);
    PolygonMeshes meshes{RecastPtr<rcPolyMesh>(rcAllocPolyMesh()),
                         RecastPtr<rcPolyMeshDetail>(rcAllocPolyMeshDetail())};
    Check(meshes.polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *meshes.polygons),
          "building the polygons", context);
    // Samples heights from the compact field, which therefore has to outlive the polygons'
    // construction.
    Check(meshes.detail &&
              rcBuildPolyMeshDetail(&context, *meshes.polygons, *compact, config.detailSampleDist,
                                    config.detailSampleMaxError, *meshes.detail),
          "building the height detail", context);
    return meshes;
}

NavMeshPtr CreateDetourMesh(PolygonMeshes& meshes, const NavMeshSettings& s) {
    rcPolyMesh& polygons = *meshes.polygons;
    // Checked before packing, so that a level without walkable ground is reported as an input
    // fault.
    Require(polygons.npolys > 0, "nothing in the geometry is walkable with these settings");
    // A polygon with flags 0 matches no include flag of a query filter, so paths never enter it.
    for (int i = 0; i < polygons.npolys; ++i) {
        polygons.flags[i] = polygons.areas[i] == RC_NULL_AREA ? 0 : kWalkableFlag;
    }
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = meshes.detail->meshes;
    params.detailVerts = meshes.detail->verts;
    params.detailVertsCount = meshes.detail->nverts;
    params.detailTris = meshes.detail->tris;
    params.detailTriCount = meshes.detail->ntris;
    // World units again, taken from the settings and not from the rounded cell counts.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    // Vertices are stored as cell offsets from bmin, so the bounds must be the polygon mesh's own,
    // with the lowered floor.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    // Detour allocates this block, and it must go back through dtFree on each path where the mesh
    // has not taken it over.
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "the walkable surface has too many vertices");
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        throw std::runtime_error("NavMesh: out of memory");
    }
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds, and only then.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::runtime_error("NavMesh: the mesh data could not be loaded");
    }
    return mesh;
}

} // namespace

// The validation has to come first, since the later steps divide and cast without checking again.
NavMeshPtr BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    Validate(settings);
    ValidateIndices(geometry);
    const std::vector<float> coordinates = Flatten(geometry);
    const rcConfig config = MakeConfig(settings, coordinates);
    PolygonMeshes meshes = BuildPolygons(geometry, coordinates, config);
    return CreateDetourMesh(meshes, settings);
}

} // namespace Vantorel::Adapters::Recast::Detail
