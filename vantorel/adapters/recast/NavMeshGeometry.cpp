#include "vantorel/adapters/recast/NavMeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace Vantorel::Adapters::Recast {
namespace {

using Platform::Vector3;

bool IsFinite(const AxisBox& box) {
    return std::isfinite(box.center.x) && std::isfinite(box.center.y) && std::isfinite(box.center.z) &&
           std::isfinite(box.size.x) && std::isfinite(box.size.y) && std::isfinite(box.size.z);
}

// The sorted, distinct lines of a grid along one axis: the floor's two edges and every obstacle edge
// that falls inside them.
std::vector<float> GridLines(float low, float high, std::span<const AxisBox> obstacles,
                             float Vector3::*axis) {
    std::vector<float> lines{low, high};
    for (const AxisBox& box : obstacles) {
        for (const float edge : {box.Min().*axis, box.Max().*axis}) {
            if (edge > low && edge < high) {
                lines.push_back(edge);
            }
        }
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

bool Covers(std::span<const AxisBox> obstacles, float x, float z) {
    return std::any_of(obstacles.begin(), obstacles.end(), [x, z](const AxisBox& box) {
        const Vector3 min = box.Min();
        const Vector3 max = box.Max();
        return x > min.x && x < max.x && z > min.z && z < max.z;
    });
}

} // namespace

// The floor is cut along every obstacle edge into a grid of rectangles; each rectangle is either all
// inside some obstacle or all outside, so keeping the outside ones leaves exactly the free floor.
NavMeshGeometry MakeFloorGeometry(const AxisBox& floor, std::span<const AxisBox> obstacles) {
    if (!IsFinite(floor) || !(floor.size.x > 0.0f) || !(floor.size.z > 0.0f)) {
        throw std::invalid_argument("MakeFloorGeometry: the floor needs a finite width and depth above 0");
    }
    if (!std::all_of(obstacles.begin(), obstacles.end(), &IsFinite)) {
        throw std::invalid_argument("MakeFloorGeometry: an obstacle box is not finite");
    }
    const Vector3 min = floor.Min();
    const Vector3 max = floor.Max();
    const std::vector<float> xs = GridLines(min.x, max.x, obstacles, &Vector3::x);
    const std::vector<float> zs = GridLines(min.z, max.z, obstacles, &Vector3::z);

    NavMeshGeometry geometry;
    geometry.vertices.reserve(xs.size() * zs.size());
    for (const float x : xs) {
        for (const float z : zs) {
            geometry.vertices.push_back({x, max.y, z});
        }
    }
    const auto vertex = [&zs](std::size_t ix, std::size_t iz) {
        return static_cast<int>(ix * zs.size() + iz);
    };
    for (std::size_t ix = 0; ix + 1 < xs.size(); ++ix) {
        for (std::size_t iz = 0; iz + 1 < zs.size(); ++iz) {
            if (Covers(obstacles, (xs[ix] + xs[ix + 1]) * 0.5f, (zs[iz] + zs[iz + 1]) * 0.5f)) {
                continue;
            }
            // Wound so that the normal points up.
            const int a = vertex(ix, iz);
            const int b = vertex(ix, iz + 1);
            const int c = vertex(ix + 1, iz + 1);
            const int d = vertex(ix + 1, iz);
            geometry.indices.insert(geometry.indices.end(), {a, b, c, a, c, d});
        }
    }
    return geometry;
}

} // namespace Vantorel::Adapters::Recast
