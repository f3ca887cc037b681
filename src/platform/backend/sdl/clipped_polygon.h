#pragma once
// A convex quadrilateral for SDL_RenderGeometry, cut to the part of it inside a rectangle and
// split into a fan of triangles. SDL's software renderer can crash on turned triangles that reach
// far past the edges of its target, so the painter hands it only what is inside.
#include <SDL.h>

#include <algorithm>
#include <array>

namespace platform::sdl {

class ClippedPolygon {
public:
    // `quad` in order around its edge; colours and texture coordinates are carried along the cut.
    ClippedPolygon(const std::array<SDL_Vertex, 4>& quad, const SDL_FRect& bounds);

    const SDL_Vertex* vertices() const { return vertices_.data(); }
    int vertexCount() const { return vertexCount_; }
    const int* indices() const { return indices_.data(); }
    int indexCount() const { return 3 * std::max(vertexCount_ - 2, 0); }

private:
    // Each of the four cuts adds at most one vertex.
    static constexpr int kMaxVertices = 8;
    std::array<SDL_Vertex, kMaxVertices> vertices_{};
    int vertexCount_ = 0;
    std::array<int, 3 * (kMaxVertices - 2)> indices_{};
};

}  // namespace platform::sdl
