#pragma once

#include "framework/FrameworkBehaviourTypes.h"
#include "framework/core/GameMain.h"
#include "support/EngineTest.h"

// A fresh engine with the framework's behaviours and its root object.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        GameFramework::RegisterFrameworkBehaviours();
        GameFramework::GameMain::Instance();
    }
    // Destruction calls may still write notes.
    ~FrameworkTest() override { mEngine.reset(); }

    // A callback that adds a word to the notes.
    auto Note(std::string word) {
        return [this, word](auto&&...) { mNotes += word + ' '; };
    }
    std::string TakeNotes() { return std::exchange(mNotes, {}); }

    std::string mNotes;
};
