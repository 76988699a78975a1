/*
 * Keeps each picture as a PNG in the Diy folder of the app's data, named after the dress-up
 * template's sprite: templates that shared a sprite would share one file.
 */
#include "diy/DiyPicture.h"

#include "engine/platform/App.h"
#include "framework/utils/GameUtils.h"

using namespace GameFramework;

namespace {

std::string Folder() {
    return App::DataFolder().string() + "/Diy/";
}

std::string FileName(const DiyTemplate& diyTemplate) {
    return diyTemplate.DressUpTemplate->Sprite + ".png";
}

} // namespace

std::shared_ptr<Texture> DiyPicture::Load(const DiyTemplate& diyTemplate) {
    return GameUtils::LoadTexture(Folder() + FileName(diyTemplate));
}

bool DiyPicture::Save(const DiyTemplate& diyTemplate, Texture& picture) {
    return GameUtils::SaveTexture(&picture, Folder(), FileName(diyTemplate));
}
