/*
 * Shows a text whose links are coloured words and whose quads are covered by child images. A
 * change of text is rewritten by GetOutputText, which also records the byte range of each link's
 * words, and the images are marked stale. UpdateQuadImage then fills the pool, loads the sprites
 * and places the images, in that order, since each step works on what the one before left. A click
 * goes the other way, from a point to a glyph, and from the glyph's byte to a link.
 */
#include "framework/text/InlineImageText.h"

#include "engine/render/canvas/Camera.h"
#include "engine/render/graphics/Image.h"
#include "engine/render/pictures/Sprite.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace GameFramework {

namespace {

constexpr std::string_view kLinkOpening = "<a href=";
constexpr std::string_view kLinkClosing = "</a>";

struct Link {
    // Both views point into the text that was read and must not outlive it.
    std::string_view href;
    std::string_view words;
    // Bytes of the whole link with its tags, which the caller skips.
    std::size_t length = 0;
};

// The link that the text begins with.
std::optional<Link> ReadLink(std::string_view text) {
    if (!text.starts_with(kLinkOpening))
        return std::nullopt;
    // With the href shop and the words Go, the opening takes bytes 0 to 7, the bracket is found at
    // 12 and the closing tag at 15, which makes the length 19.
    const std::size_t hrefEnd = text.find_first_of("> \t\n\r\f\v", kLinkOpening.size());
    const std::size_t closing = text.find(kLinkClosing, hrefEnd);
    // The test for npos must come first: without an end to the href, the second search fails too,
    // and text[hrefEnd] would lie outside the text. An empty href, or one followed by white space,
    // makes no link, and its tag stays in the text as written.
    if (closing == std::string_view::npos || text[hrefEnd] != '>' || hrefEnd == kLinkOpening.size())
        return std::nullopt;
    return Link{text.substr(kLinkOpening.size(), hrefEnd - kLinkOpening.size()),
                text.substr(hrefEnd + 1, closing - hrefEnd - 1), closing + kLinkClosing.size()};
}

} // namespace

std::string InlineImageText::GetOutputText(std::string_view text) {
    m_HrefInfos.clear();
    std::string output;
    while (!text.empty()) {
        const std::optional<Link> link = ReadLink(text);
        if (link) {
            output += "<color=blue>";
            // Noted after the colour tag has gone in, so the range covers the words alone. For the
            // words Go at the start of a text it is 12 to 14, the end not included.
            m_HrefInfos.push_back({output.size(), output.size() + link->words.size(), std::string(link->href)});
            output.append(link->words).append("</color>");
        } else {
            output += text.front();
        }
        text.remove_prefix(link ? link->length : 1);
    }
    return output;
}

void InlineImageText::OnTextChanged() {
    m_OutputText = GetOutputText(GetText());
    // Before the text runs, the flag keeps the work for the first LateTick.
    mAreSpritesStale = true;
    if (IsRunning())
        UpdateQuadImage();
}

void InlineImageText::OnPointerClick(PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(event.position, GetNode(), event.camera);
    // The handlers get a copy, since they may change the text and with it the links.
    if (const HrefInfo* link = point ? LinkAt(*point) : nullptr)
        onHrefClick(std::string(link->name));
}

void InlineImageText::UpdateQuadImage() {
    // Images destroyed from outside leave empty references. Erasing them moves the later images to
    // other quads, so the sprites have to be matched again.
    const bool hasLostImages = std::erase(m_ImagesPool, nullptr) > 0;
    if (std::exchange(mAreSpritesStale, false) || hasLostImages) {
        FillImagesPool(Layout().quadBoxes.size());
        LoadSprites();
    }
    PlaceImages();
}

void InlineImageText::FillImagesPool(std::size_t count) {
    // Images that already exist below the node are taken over before any new ones are made.
    if (m_ImagesPool.empty() && count > 0)
        m_ImagesPool = GetNode().GetAllBelow<Image>();
    while (m_ImagesPool.size() < count) {
        const Ref<Node> node = Node::Create("Image", GetNode());
        node->SetLayer(GetNode().GetLayer());
        m_ImagesPool.push_back(node->Add<Image>());
        // Otherwise a tap on the picture would be caught by it and not reach the text.
        m_ImagesPool.back()->SetRaycastTarget(false);
    }
}

void InlineImageText::LoadSprites() {
    const std::vector<QuadBox> quads = Layout().quadBoxes;
    for (std::size_t i = 0; i < m_ImagesPool.size(); ++i) {
        Image& image = *m_ImagesPool[i];
        const bool isWanted = i < quads.size();
        // A sprite is loaded only where the name differs: when the quads a, b become a, c, only
        // the second image loads. Images beyond the last quad stay in the pool, switched off.
        if (isWanted && (!image.GetSprite() || image.GetSprite()->name != quads[i].quad.name))
            image.SetSprite(funLoadSprite(quads[i].quad.name));
        // An image without a sprite would show as a white square.
        image.SetEnabled(isWanted && image.GetSprite());
    }
}

void InlineImageText::PlaceImages() {
    // OnResized can come before UpdateQuadImage has matched the pool to the layout, so both counts
    // limit the loop and lost images are skipped.
    for (std::size_t i = 0; i < m_ImagesPool.size() && i < Layout().quadBoxes.size(); ++i) {
        if (!m_ImagesPool[i])
            continue;
        const QuadBox place = Layout().quadBoxes[i];
        Node& node = m_ImagesPool[i]->GetNode();
        node.SetPivot({0.5f, place.quad.pivotY});
        // The picture is a square as high as the box, whatever the box's width.
        node.SetSize(Vec2(place.box.Height()));
        node.SetLocalPosition(place.box.Centre());
    }
}

const InlineImageText::HrefInfo* InlineImageText::LinkAt(Vec2 localPoint) const {
    // Testing glyph by glyph lets a link that wraps over two lines be hit on either, and not in
    // the space beside them.
    for (const GlyphBox& glyph : Layout().glyphBoxes) {
        if (!glyph.box.Contains(localPoint))
            continue;
        for (const HrefInfo& link : m_HrefInfos)
            if (glyph.sourceBegin >= link.startIndex && glyph.sourceBegin < link.endIndex)
                return &link;
    }
    return nullptr;
}

} // namespace GameFramework
