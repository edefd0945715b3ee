#pragma once

#include "engine/core/Math.h"
#include "engine/sdl/PixelImage.h"

namespace engine {

// White, anti-aliased shapes that are stretched as nine slices and coloured when drawn.
namespace ShapeRaster {

// Signed distance from p to the border of a rounded box (negative inside).
float RoundedBoxDistance(Vec2 p, Rect box, float radius);

// A (2r + 2)-pixel square: a rounded square whose corners are the radius r.
PixelImage RoundedSquare(int radius);

// The same square holding only a border of the given width along its edge.
PixelImage RoundedRing(int radius, int width);

// A rounded square of radius r softened by blur pixels on every side, for drop shadows. The
// shape spans [blur, size - blur]; its nine-slice border is ShadowBorder(r, blur), far enough in
// that the stretched middle is evenly dark.
PixelImage SoftShadow(int radius, int blur);
inline float ShadowBorder(float radius, float blur) {
    return blur + (radius > blur ? radius : blur);
}

// The face of an item tile: a rounded rectangle in the colour, lighter at the top, with a
// darker lip along the bottom edge so the tile reads as a chunky button.
PixelImage ItemTile(int width, int height, Color color);

}  // namespace ShapeRaster

}  // namespace engine
