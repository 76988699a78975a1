#include "engine/render/Renderer.h"
#include "engine/scene/BehaviourTypes.h"
#include "framework/FrameworkBehaviourTypes.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameMain.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/SceneBase.h"
#include "framework/scenes/SceneSystem.h"
#include "support/PixelTest.h"

using namespace GameFramework;

namespace {

struct ShownScene : SceneBase {
    void OnFirstFrame() override { EventManager::Instance().OnEvent(EventIdType::SceneFinishLoad); }
};

// Scenes and a panel on the screen, of the game's loading pictures, each with a large one of its own.
class ScenePicturesTest : public PixelTest {
protected:
    ScenePicturesTest() {
        RegisterFrameworkBehaviours();
        GameMain::Instance();
        UIPanelManager::Instance();
        BehaviourTypes::Register<ShownScene>("ShownScene");
        for (const auto& [scene, sprite] : {std::pair{"Morning", "loading_hills"}, {"Evening", "loading_bank"}})
            AddResource(fmt::format("Scenes/{}.xml", scene),
                        fmt::format(R"(<node name="scene"><ShownScene/><Canvas/><CanvasScaler/>
                            <node name="Picture"><Image sprite="{}"/></node></node>)",
                                    sprite));
        AddResource("UI/Blueprints/Sky.xml", R"(<node name="Sky" stretch="both"><UIPanel/><Canvas order="10"/>
            <node name="Picture" stretch="both"><Image sprite="loading_sky"/></node></node>)");
    }
    ~ScenePicturesTest() override { mEngine.reset(); }

    void RunWhile(const std::function<bool()>& condition) {
        for (int frame = 0; frame < kPatienceFrames && condition(); ++frame)
            DrawFrame();
    }
    void Change(const char* scene) {
        Scenes().GotoScene(scene, nullptr, "LoadingSceneDefault");
        RunWhile([] { return Scenes().IsLoading() || Scenes().IsLoadingPanelShown(); });
    }

    static constexpr int kPatienceFrames = 600;
    // Made once the behaviours are known.
    static SceneSystem& Scenes() { return SceneSystem::Instance(); }
    static UIPanelManager& Panels() { return UIPanelManager::Instance(); }
};

// The plain loading panel shows no pictures, so that in its first frame the scene's alone are needed. A panel that was
// shown before would otherwise keep its pictures beside those of the loading panel and of the next scene.
TEST_F(ScenePicturesTest, AChangeOfSceneStartsWithOnlyWhatIsShown) {
    Change("Morning");
    const long scenePixels = Renderer::PicturePixelCount();
    Panels().ShowUIPanel("Sky");
    DrawFrame();
    ASSERT_GT(Renderer::PicturePixelCount(), scenePixels);
    Panels().HideUIPanel("Sky");
    DrawFrame();
    ASSERT_FALSE(Panels().IsUiShow("Sky"));

    Scenes().GotoScene("Evening", nullptr, "LoadingSceneDefault");
    DrawFrame();
    EXPECT_EQ(Renderer::PicturePixelCount(), scenePixels) << "the panel's pictures were still held";
}

} // namespace
