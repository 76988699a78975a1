/*
 * Draws a sprite as a strip of quads whose rows of corners follow a chain of bones. Read keeps
 * each bone's transform at rest, and Bent carries a point through it and through the bone's
 * present place. Draw and LocalBounds both take their corners from Bent, so the bounds follow the
 * bending.
 */
#include "engine/render/graphics/SkinnedMesh.h"

#include "engine/render/graphics/Painter.h"
#include "engine/resources/Attributes.h"

void SkinnedMesh::Read(Attributes& in) {
    Graphic::Read(in);
    in.Require("sprite", mSprite);
    in.Read("rootBone", rootBone);
    FillInMissingSize();
    in.ReadChildren("bone", [this](Attributes& element) {
        // The product works from right to left: mesh to world, then world to bone. A bone without
        // an inverse gets a default Affine for the second step.
        if (Ref<Node> node; element.Require("node", node))
            bones.push_back({node, node->LocalToWorld().Inverse().value_or(Affine()) * GetNode().LocalToWorld()});
    });
    if (bones.size() < 2)
        in.Report("a mesh needs two bones or more");
}

Vec2 SkinnedMesh::Bent(Vec2 fraction, const Bone& bone) const {
    const Vec2 atRest = GetNode().LocalRect().PointAt(mSprite->drawn.PointAt(fraction) / mSprite->size);
    return bone.node ? GetNode().ToLocal(bone.node->ToWorld(bone.fromMesh.Point(atRest))) : atRest;
}

float SkinnedMesh::HeightOf(std::size_t row) const {
    // Three bones give the heights 1, 0.5 and 0. One bone alone would divide by zero, so callers
    // need two.
    return 1 - static_cast<float>(row) / static_cast<float>(bones.size() - 1);
}

Rect SkinnedMesh::LocalBounds() {
    Rect bounds = GetNode().LocalRect();
    for (std::size_t row = 0; mSprite && bones.size() > 1 && row < bones.size(); ++row)
        for (const float side : {0.f, 1.f})
            bounds = bounds.Union(Rect::At(Bent({side, HeightOf(row)}, bones[row]), Vec2(0)));
    return bounds;
}

void SkinnedMesh::Draw(Painter& painter) {
    constexpr std::uint16_t kBand[] = {0, 1, 2, 2, 1, 3};
    const auto corner = [this](std::size_t row, float side) {
        const Vec2 fraction{side, HeightOf(row)};
        return PaintVertex{Bent(fraction, bones[row]), mSprite->uv.PointAt(fraction), GetColor()};
    };
    for (std::size_t row = 1; mSprite && row < bones.size(); ++row) {
        const PaintVertex corners[] = {corner(row - 1, 0), corner(row - 1, 1), corner(row, 0), corner(row, 1)};
        painter.DrawTriangles(mSprite->texture.get(), corners, kBand);
    }
}
