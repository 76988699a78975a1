/*
 * Passes the scene, its two canvases and its panel classes one by one to REGISTER_BEHAVIOUR, when
 * the function is called and not before; the includes make each class known here.
 */
#include "diy/DiyBehaviours.h"

#include "diy/DiyScene.h"
#include "diy/canvas/RawImageDecorateCanvas.h"
#include "diy/canvas/RawImagePaintCanvas.h"
#include "diy/panels/ChooseDiyTemplateDialog.h"
#include "diy/panels/DiyScrollItem.h"
#include "diy/panels/DiyUIPanel.h"
#include "engine/scene/BehaviourTypes.h"

void RegisterDiyBehaviours() {
    REGISTER_BEHAVIOUR(ChooseDiyTemplateDialog);
    REGISTER_BEHAVIOUR(DiyScene);
    REGISTER_BEHAVIOUR(DiyScrollItem);
    REGISTER_BEHAVIOUR(DiyUIPanel);
    REGISTER_BEHAVIOUR(RawImageDecorateCanvas);
    REGISTER_BEHAVIOUR(RawImagePaintCanvas);
}
