#pragma once

#include "engine/render/graphics/Graphic.h"
#include "engine/render/pictures/Sprite.h"

// A picture that bends with a chain of nodes, as a ribbon or a braid does. The bones are named from the picture's top
// down; each carries an equal band of it, from where the blueprint put the bone.
class SkinnedMesh : public Graphic {
public:
    struct Bone {
        Ref<Node> node;
        // From the mesh's space into the bone's, at rest.
        Affine fromMesh;
    };

    std::vector<Bone> bones;
    Ref<Node> rootBone;

    void Read(Attributes& in) override;
    void Draw(Painter& painter) override;
    Rect LocalBounds() override;
    Vec2 PreferredSize() override { return mSprite ? mSprite->size : Vec2(0); }

private:
    // A point of the drawn part, by fractions from its lower left corner, where the bone has taken it.
    Vec2 Bent(Vec2 fraction, const Bone& bone) const;
    float HeightOf(std::size_t row) const;

    std::shared_ptr<Sprite> mSprite;
};
