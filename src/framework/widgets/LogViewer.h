#pragma once

#include "engine/core/errors/Log.h"
#include "engine/scene/Binding.h"
#include "engine/text/Text.h"

#include <deque>

namespace GameFramework {

// Shows the log's latest lines over the game, for devices without a terminal. Touches pass through it.
class LogViewer : public Behaviour {
private:
    void OnCreated() override { Log::onMessage += {this, &LogViewer::OnMessage}; }
    void LateTick() override;
    void OnMessage(LogLevel level, std::string_view text);

    std::deque<std::string> mLines;
    bool mHasNews = false;

    Binding<Text> ccLines_Text{this, "Lines"};
};

} // namespace GameFramework
