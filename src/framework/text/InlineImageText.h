#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/text/Text.h"

class Image;
struct Sprite;

namespace GameFramework {

// A text with small pictures among its words, and links that can be tapped. Each quad tag is covered by a child image;
// <a href=target>words</a> shows the words in blue.
class InlineImageText : public Text, public ClickHandler {
public:
    // Gives the picture for a quad's name. The game sets it at start-up.
    static inline Delegate<std::shared_ptr<Sprite>(const std::string& name)> funLoadSprite;

    Delegate<void(const std::string& href)> onHrefClick;

    void LateTick() override { UpdateQuadImage(); }
    // Layout may resize the text after the last tick of a frame.
    void OnResized() override { PlaceImages(); }
    void OnPointerClick(PointerEvent& event) override;

protected:
    // Turns the links into coloured text and notes where they are.
    virtual std::string GetOutputText(std::string_view text);

    const std::string& ShownText() const override { return m_OutputText; }
    void OnTextChanged() override;

private:
    struct HrefInfo {
        std::size_t startIndex = 0; // bytes of the output text
        std::size_t endIndex = 0;
        std::string name;
    };

    void UpdateQuadImage();
    void FillImagesPool(std::size_t count);
    void LoadSprites();
    void PlaceImages();
    const HrefInfo* LinkAt(Vec2 localPoint) const;

    std::string m_OutputText;
    std::vector<Ref<Image>> m_ImagesPool;
    std::vector<HrefInfo> m_HrefInfos;
    bool mAreSpritesStale = true;
};

} // namespace GameFramework
