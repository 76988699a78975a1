/*
 * Cuts a polygon along a line segment into separate pieces, optionally leaving a gap of a given
 * width. The points are turned into the frame of the cut, where the cut lies on the x axis, so
 * that crossings are changes of sign in y. Rings holds the points as linked rings in one growing
 * list; crossings are sorted along the cut and taken in pairs, and each pair splits a ring by
 * relinking. Pieces finally walks the rings and notes on which side of the cut each lies.
 */
#include "framework/geometry/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace GameFramework {

namespace {

struct PolygonCutPoint {
    Vec2 pos;
    // In the frame of the cut.
    Vec2 invPos;
    // Index of the following point in the ring. Indices and not pointers, as the list grows while
    // it is being cut.
    std::size_t next;
};

// Where the cut meets the edge that starts at a point.
struct Crossing {
    // Distance from the start of the cut, measured along it.
    float x;
    std::size_t edge;
};

// A polygon's points, linked into rings that each cut splits in two.
class Rings {
public:
    Rings(Geometry2D::Points points, const Affine& frame) : mFrame(frame) {
        const Affine intoFrame = frame.Inverse().value_or(Affine());
        // Each point links to the one after it and the last back to the first: a triangle gets 1,
        // 2, 0.
        for (const Vec2 point : points)
            mPoints.push_back({point, intoFrame.Point(point), (mPoints.size() + 1) % points.size()});
    }

    std::vector<Crossing> CrossingsWithin(float length) const {
        std::vector<Crossing> crossings;
        for (std::size_t edge = 0; edge < mPoints.size(); ++edge) {
            const Vec2 p = mPoints[edge].invPos;
            const Vec2 q = mPoints[mPoints[edge].next].invPos;
            // A point exactly on the line counts as below, so a corner that touches it is judged
            // the same way for both its edges. It also means that p.y and q.y differ below, and
            // the division is never by zero.
            if ((p.y > 0) == (q.y > 0))
                continue;
            // With p.y = 2 and q.y = -1 the crossing lies 2/3 of the way from p to q. A cut of
            // zero length finds none, since no x lies strictly between 0 and 0.
            if (const float x = glm::mix(p.x, q.x, p.y / (p.y - q.y)); x > 0 && x < length)
                crossings.push_back({x, edge});
        }
        std::ranges::stable_sort(crossings, {}, &Crossing::x);
        return crossings;
    }

    // Closes the ring on both sides of the stretch from a to b. Each crossing is added twice, once
    // for each piece. Take a square with points 0 to 3, a on edge 3 and b on edge 1: the new
    // points are 4 to 7, and the rings become 4, 0, 1, 7 and 6, 5, 2, 3.
    void SplitBetween(const Crossing& a, const Crossing& b) {
        // Both old links must be read before they are overwritten below. A straight cut crosses an
        // edge only once, so the edges of the remaining crossings are still whole.
        const std::size_t pastA = Add(a, mPoints[a.edge].next);
        const std::size_t pastB = Add(b, mPoints[b.edge].next);
        const std::size_t beforeA = Add(a, pastB);
        const std::size_t beforeB = Add(b, pastA);
        mPoints[a.edge].next = beforeA;
        mPoints[b.edge].next = beforeB;
        // When a ring already known is split, one half keeps its old start and only the other
        // needs a new one; otherwise a piece would be listed twice.
        for (const std::size_t start : {pastA, beforeA})
            if (!HasPolygonCutPointInList(start))
                mStarts.push_back(start);
    }

    std::vector<Geometry2D::PolygonPointSet> Pieces() const {
        std::vector<Geometry2D::PolygonPointSet> pieces;
        for (const std::size_t start : mStarts) {
            Geometry2D::PolygonPointSet& piece = pieces.emplace_back();
            for (const std::size_t index : Walk(start)) {
                piece.Points.push_back(mPoints[index].pos);
                // Crossings have a y of zero and say nothing about the side, so the first point
                // off the line decides.
                if (piece.Side == 0)
                    piece.Side = static_cast<int>(glm::sign(mPoints[index].invPos.y));
            }
        }
        return pieces;
    }

private:
    std::size_t Add(const Crossing& crossing, std::size_t next) {
        mPoints.push_back({mFrame.Point({crossing.x, 0}), {crossing.x, 0}, next});
        return mPoints.size() - 1;
    }

    std::vector<std::size_t> Walk(std::size_t start) const {
        std::vector<std::size_t> ring{start};
        // Ends only because the links form closed rings; a split must never leave a point that
        // leads into a ring without belonging to it.
        while (mPoints[ring.back()].next != start)
            ring.push_back(mPoints[ring.back()].next);
        return ring;
    }

    bool HasPolygonCutPointInList(std::size_t point) const {
        const std::vector<std::size_t> ring = Walk(point);
        return std::ranges::find_first_of(ring, mStarts) != ring.end();
    }

    Affine mFrame;
    std::vector<PolygonCutPoint> mPoints;
    // One point of each piece. It stays empty until the first split, which is how an uncut polygon
    // is recognised.
    std::vector<std::size_t> mStarts;
};

} // namespace

// Along the cut, crossings enter and leave the polygon in turn, so four of them pair up as 0-1 and
// 2-3. If the start is inside, the first one leaves, and the only full stretch is 1-2. The answer
// is empty when nothing was severed.
std::optional<std::vector<Geometry2D::PolygonPointSet>> Geometry2D::CutPolygon2D(Vec2 start, Vec2 end, Points points) {
    if (points.size() < 3)
        return std::nullopt;
    Rings rings(points, LineFrame(start, end));
    const std::vector<Crossing> crossings = rings.CrossingsWithin(glm::distance(start, end));
    // A cut that starts or ends inside the polygon does not sever that stretch.
    for (std::size_t i = IsPointInPoly2D(start, points) ? 1 : 0; i + 1 < crossings.size(); i += 2)
        rings.SplitBetween(crossings[i], crossings[i + 1]);
    std::vector<PolygonPointSet> pieces = rings.Pieces();
    return pieces.empty() ? std::nullopt : std::optional(std::move(pieces));
}

// Cuts the whole polygon twice, along lines shifted by half the width to either side, and keeps
// from each cut only the pieces on its outer side, so the strip between drops out. A width of 2
// shifts by 1 and -1. If either cut severs nothing, there is no result at all, whereas pieces that
// are all too small give an empty list.
std::optional<std::vector<Geometry2D::PolygonPointSet>>
Geometry2D::CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth, float minArea, Points points) {
    std::vector<PolygonPointSet> kept;
    for (const int side : {1, -1}) {
        const Vec2 shift = LeftOf(end - start, static_cast<float>(side) * cutLineWidth / 2);
        const auto pieces = CutPolygon2D(start + shift, end + shift, points);
        if (!pieces)
            return std::nullopt;
        for (const PolygonPointSet& piece : *pieces)
            if (piece.Side == side && CalcPolygonArea2D(piece.Points) > minArea)
                kept.push_back(piece);
    }
    return kept;
}

} // namespace GameFramework
