/*
 * Draws a bar under the text on the same node each time that text is drawn, reading its layout and
 * colour afresh so that the line follows both.
 */
#include "framework/text/UiUnderLine.h"

#include "engine/render/graphics/Painter.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace GameFramework {

namespace {

constexpr float kGap = 2;
constexpr float kThickness = 2;

} // namespace

void UiUnderLine::OnCreated() {
    // The text must already be on the node here.
    GetNode().Get<Text>()->onDrawn += {this, &UiUnderLine::DrawLine};
}

void UiUnderLine::Check(const Attributes& in) {
    if (!GetNode().Get<Text>())
        in.Report("<UiUnderLine> needs a <Text> on its node");
}

void UiUnderLine::DrawLine(Painter& painter) {
    const Ref<Text> text = GetNode().Get<Text>();
    const Rect ink = text->Layout().ink;
    // With the ink's lower edge at 10, the bar fills 6 to 8 and leaves a gap of 2. A text without
    // ink gets no line.
    if (IsEnabled() && !ink.IsEmpty())
        painter.FillRect(Rect::At(ink.min - Vec2(0, kGap + kThickness), {ink.Width(), kThickness}), text->GetColor());
}

} // namespace GameFramework
