#pragma once

#include "engine/render/graphics/Image.h"
#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "garden/book/FlowerAchievementInfo.h"

// One page of the flower book: a slot for each flower of a collection, and the gift that fills with colour as they
// come.
class FlowerBookPage : public Behaviour {
public:
    void Init(std::shared_ptr<FlowerAchievementInfo> collection);

    bool NeedsReveal() const { return mCollection && mCollection->NeedsReveal(); }
    // Lights up the newly collected flowers, and grants the reward with the last. Answers the seconds that it takes.
    float Reveal();

private:
    Node& SlotOf(const FlowerTemplate& flower) const;
    void ShowFlower(const FlowerTemplate& flower);
    void GrantReward();
    void UnwrapGift();

    std::shared_ptr<FlowerAchievementInfo> mCollection;

    Binding<Text> ccName_Text{this, "Name"};
    Binding<Node> ccFlowerRoot{this, "FlowerRoot"};
    Binding<Image> ccGift_Image{this, "Gift"};
    Binding<Image> ccGiftGray_Image{this, "GiftGray"};
    Binding<Image> ccProp_Image{this, "Prop"};
    Binding<Text> ccGiftTitle_Text{this, "GiftTitle"};
};
