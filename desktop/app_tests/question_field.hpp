// Clicking into the top bar's question field, as the keyboard tests start.
#pragma once

#include "drawn_text.hpp"
#include "headless.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace headless {

// Clicks into the top bar's question field, where its hint is drawn.
inline void click_question_field(Frames& frames, app::App& app) {
    frames.frames(app, 2);
    const auto hint = drawn::find("Ask in words");
    ASSERT_TRUE(hint);
    frames.click(app, hint->centre());
    ASSERT_TRUE(ImGui::GetIO().WantTextInput);
}

} // namespace headless
