/*
 * Clips a textured quad to an axis-aligned rectangle and splits what remains into triangles. The
 * polygon is cut by the left, right, top and bottom edges in turn, each cut working on the
 * previous one's result.
 */
#include "platform/backend/sdl/clipped_polygon.h"

namespace platform::sdl {
namespace {

// Position and texture coordinates are interpolated, but the colour is taken from a, which suits a
// quad of one colour.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            a.color,
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Keeps the part of the polygon where `inside(v) >= 0` (a signed distance along one axis).
template <std::size_t N, class Inside>
int Cut(const std::array<SDL_Vertex, N>& from, int count, std::array<SDL_Vertex, N>& to, Inside inside) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& a = from[i];
        const SDL_Vertex& b = from[(i + 1) % count];
        const float da = inside(a), db = inside(b);
        if (da >= 0) to[kept++] = a;
        // The edge crosses the boundary, so a vertex is added there: distances 2 and -6 give t = 2
        // / 8 = 0.25. The signs differ, so the divisor is never zero.
        if ((da >= 0) != (db >= 0)) to[kept++] = Between(a, b, da / (da - db));
    }
    return kept;
}

}  // namespace

ClippedPolygon::ClippedPolygon(const std::array<SDL_Vertex, 4>& quad, const SDL_FRect& bounds) {
    std::array<SDL_Vertex, kMaxVertices> scratch{};
    std::copy(quad.begin(), quad.end(), vertices_.begin());
    int count = static_cast<int>(quad.size());
    const float right = bounds.x + bounds.w, bottom = bounds.y + bounds.h;
    // The two arrays swap roles at each cut; an even number of cuts leaves the result in
    // vertices_.
    count = Cut(vertices_, count, scratch, [&](const SDL_Vertex& v) { return v.position.x - bounds.x; });
    count = Cut(scratch, count, vertices_, [&](const SDL_Vertex& v) { return right - v.position.x; });
    count = Cut(vertices_, count, scratch, [&](const SDL_Vertex& v) { return v.position.y - bounds.y; });
    count = Cut(scratch, count, vertices_, [&](const SDL_Vertex& v) { return bottom - v.position.y; });
    vertexCount_ = count;
    // A fan around vertex 0: five vertices give 0 1 2, 0 2 3, 0 3 4. Fewer than three give no
    // triangles.
    for (int i = 2; i < count; ++i) {
        const int at = 3 * (i - 2);
        indices_[at] = 0;
        indices_[at + 1] = i - 1;
        indices_[at + 2] = i;
    }
}

}  // namespace platform::sdl
