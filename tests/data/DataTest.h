#pragma once

#include "engine/platform/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/storage/Settings.h"
#include "framework/core/EventManager.h"
#include "framework/panels/UIPanelManager.h"
#include "support/game/GameTest.h"

// The started game, with rows of the test's own in its tables.
class DataTest : public GameTest {
protected:
    // Long enough for a dialog to come or go.
    static constexpr double kDialogSeconds = 1;

    static GameFramework::UIPanelManager& Panels() { return GameFramework::UIPanelManager::Instance(); }

    // Each row has "|" between its cells.
    void AddRows(const std::string& table, std::initializer_list<std::string_view> rows) {
        std::string text = Resources::Locate(table, TextResource::kExtension)->ReadAll();
        for (const std::string_view row : rows) {
            if (!text.empty() && !text.ends_with("%-%\n"))
                text += "%-%\n";
            for (const char letter : row)
                text += letter == '|' ? "%^%" : std::string(1, letter);
        }
        AddResource(table + ".txt", text);
    }

    // A scene with nothing in it but a controller.
    void AddBareScene(const std::string& name) {
        BehaviourTypes::Register<BareScene>("BareScene");
        AddResource("Scenes/" + name + ".xml", fmt::format(R"(<node name="{}"><BareScene/></node>)", name));
    }

    // Taps a button of the dialog that has just been asked for, and lets it leave.
    void AnswerDialog(std::string_view button) {
        RunSeconds(kDialogSeconds);
        mFinger.Tap(Panels().GetLoadedUI("ConfirmTipDialog")->GetNode().Find(button));
        RunSeconds(kDialogSeconds);
    }

private:
    struct BareScene : Behaviour {
        void OnCreated() override {
            GameFramework::EventManager::Instance().OnEvent(GameFramework::EventIdType::SceneFinishLoad);
        }
    };
};
