#pragma once

#include "engine/scene/Binding.h"
#include "framework/book/AutoFlip.h"
#include "framework/input/CustomButton.h"
#include "garden/book/FlowerAchievementInfo.h"

class FlowerBookPage;

// The flower book, with a page for each collection. It opens at the first page that has something to reveal, and is
// made anew for every opening.
class FlowerBookContainer : public Behaviour {
public:
    // Just before it destroys itself.
    Delegate<void()> onHide;

    void Init(const FlowerAchievementInfo::List& collections);
    void ShowPaper(int paper);

    void Check(const Attributes& in) override;
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    int PaperCount() const { return static_cast<int>(mBook->papers.size()); }
    FlowerBookPage& Page(int paper) const;
    void ShowPlace();
    void FitLeftPagesToScreen();
    void OnFlip();
    void SetInputEnabled(bool isEnabled);
    void EnableInput() { SetInputEnabled(true); }

    void OnClickPrev();
    void OnClickNext();
    void OnClickClose();

    Binding<GameFramework::CurlBook> mBook{this, "CurlBook"};
    Binding<GameFramework::AutoFlip> mAutoFlip{this, "CurlBook"};
    Binding<GameFramework::CustomButton> prevBtn{this, "Prev"};
    Binding<GameFramework::CustomButton> nextBtn{this, "Next"};
    Binding<GameFramework::CustomButton> closeBtn{this, "Close"};
    Binding<Node> ccSpine{this, "Spine"};
    Binding<Node> ccFirstScene{this, "FirstScene"};
    // Holds a toggle for each paper.
    Binding<Node> ccBottom{this, "Bottom"};
};
