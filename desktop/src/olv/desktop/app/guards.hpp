// Scoped guards for Dear ImGui's Begin/End and Push/Pop pairs. The toolkit
// aborts the process on an unbalanced pair, so every pair in the window goes
// through one of these.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>

namespace app {

// Begin/End of a top-level window. `End` is due whatever `Begin` returned.
class Window {
public:
    Window(const char* name, bool* open = nullptr, ImGuiWindowFlags flags = 0)
        : visible_(ImGui::Begin(name, open, flags)) {}
    // Guards declared in one scope are destroyed in reverse order, which gives the nesting the
    // toolkit's stacks need.
    ~Window() { ImGui::End(); }
    // A copy would call `End` a second time for one `Begin`; the other guards delete copying for
    // the same reason.
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    explicit operator bool() const { return visible_; }

private:
    bool visible_;
};

// BeginChild/EndChild: `EndChild` is due whatever `BeginChild` returned.
class Child {
public:
    // A zero in `size` takes the space left on that axis, and a negative value leaves that much
    // free at the far edge.
    Child(const char* id, ImVec2 size = ImVec2(0, 0), bool border = false, ImGuiWindowFlags flags = 0)
        : visible_(ImGui::BeginChild(id, size, border, flags)) {}
    ~Child() { ImGui::EndChild(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    explicit operator bool() const { return visible_; }

private:
    bool visible_;
};

// BeginGroup/EndGroup.
class Group {
public:
    Group() { ImGui::BeginGroup(); }
    ~Group() { ImGui::EndGroup(); }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
};

// Give the guard a name: an unnamed temporary pops at the end of its own statement, before
// anything is drawn with the colour.
class StyleColor {
public:
    StyleColor(ImGuiCol index, ImU32 colour) { ImGui::PushStyleColor(index, colour); }
    StyleColor(ImGuiCol index, const ImVec4& colour) { ImGui::PushStyleColor(index, colour); }
    ~StyleColor() { ImGui::PopStyleColor(); }
    StyleColor(const StyleColor&) = delete;
    StyleColor& operator=(const StyleColor&) = delete;
};

class StyleVar {
public:
    StyleVar(ImGuiStyleVar index, float value) { ImGui::PushStyleVar(index, value); }
    // The overload must match the variable's own type, float or ImVec2, or the toolkit asserts.
    StyleVar(ImGuiStyleVar index, ImVec2 value) { ImGui::PushStyleVar(index, value); }
    ~StyleVar() { ImGui::PopStyleVar(); }
    StyleVar(const StyleVar&) = delete;
    StyleVar& operator=(const StyleVar&) = delete;
};

// Scopes nest: WrapRow::link pushes the link's id, then each word's index, so its "##link" buttons
// all differ.
class Id {
public:
    explicit Id(const char* id) { ImGui::PushID(id); }
    explicit Id(int id) { ImGui::PushID(id); }
    // Hashes the address, not what it points to, so the object must stay in place from frame to
    // frame.
    explicit Id(const void* id) { ImGui::PushID(id); }
    // A view need not end in a null, so both ends are passed.
    explicit Id(std::string_view id) { ImGui::PushID(id.data(), id.data() + id.size()); }
    ~Id() { ImGui::PopID(); }
    Id(const Id&) = delete;
    Id& operator=(const Id&) = delete;
};

class ItemWidth {
public:
    explicit ItemWidth(float width) { ImGui::PushItemWidth(width); }
    ~ItemWidth() { ImGui::PopItemWidth(); }
    ItemWidth(const ItemWidth&) = delete;
    ItemWidth& operator=(const ItemWidth&) = delete;
};

class TextWrap {
public:
    // 0 wraps at the content region's right edge; app::wrapped treats a negative position as 0.
    explicit TextWrap(float wrap_pos_x = 0.0f) { ImGui::PushTextWrapPos(wrap_pos_x); }
    ~TextWrap() { ImGui::PopTextWrapPos(); }
    TextWrap(const TextWrap&) = delete;
    TextWrap& operator=(const TextWrap&) = delete;
};

class Disabled {
public:
    // With `false` it still pushes an entry, so the destructor's pop stays balanced; it does not
    // re-enable widgets inside a disabled scope.
    explicit Disabled(bool disabled = true) { ImGui::BeginDisabled(disabled); }
    ~Disabled() { ImGui::EndDisabled(); }
    Disabled(const Disabled&) = delete;
    Disabled& operator=(const Disabled&) = delete;
};

class ClipRect {
public:
    // Corners are in screen coordinates; `intersect` narrows the current rectangle instead of
    // replacing it.
    ClipRect(ImVec2 min, ImVec2 max, bool intersect) { ImGui::PushClipRect(min, max, intersect); }
    ~ClipRect() { ImGui::PopClipRect(); }
    ClipRect(const ClipRect&) = delete;
    ClipRect& operator=(const ClipRect&) = delete;
};

} // namespace app
