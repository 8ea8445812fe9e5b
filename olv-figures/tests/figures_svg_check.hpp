// A small strict reader of the XML that figure documents use: elements with
// double-quoted attributes, text with the five predefined entities and
// numeric references, no comments, no processing instructions. It checks
// that a document is well formed and hands back what tests look at.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace svg_check {

// One node of the parsed tree. It owns copies of its strings and holds its children by value, so
// the tree stays usable after the source text is gone. Direct text from around the children is
// joined into one string: `<t>a<b/>c</t>` gives t the text "ac", and where b stood between the
// letters is not kept.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes; // values unescaped
    std::string text; // direct text, unescaped
    std::vector<Element> children;

    // Returns null when the attribute is absent, which differs from a pointer to an empty value.
    // The pointer refers into this element, so it must not outlive the element or a change to its
    // attribute list.
    const std::string* attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
    // Counts this element as well as its descendants: the comparison contributes 1 or 0 before the
    // children are added.
    std::size_t count(std::string_view element_name) const {
        std::size_t n = name == element_name;
        for (const Element& child : children) n += child.count(element_name);
        return n;
    }
    // Gathers ids in document order, parent before children, and keeps duplicates so that a caller
    // can detect them.
    void collect_ids(std::vector<std::string>& ids) const {
        if (const std::string* id = attribute("id")) ids.push_back(*id);
        for (const Element& child : children) child.collect_ids(ids);
    }
};

// Exactly one side is filled by the reader: a root with an empty error, or no root with a message.
struct Result {
    std::optional<Element> root;
    std::string error; // empty when well formed
};

namespace detail {

inline bool name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == ':' || c == '.';
}

// Recursive descent over one view of the text. All methods share pos_, which only moves forward,
// and a false return means the whole parse stops. The view must stay valid while read() runs, and
// a reader serves one read because pos_ is not reset.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Result read() {
        Result result;
        Element root;
        if (!element(root)) {
            result.error = error_.empty() ? "bad document" : error_;
            return result;
        }
        // The root must span the whole input, so even a newline after the end tag is an error.
        if (pos_ != text_.size()) {
            result.error = "text after the root element at " + std::to_string(pos_);
            return result;
        }
        result.root = std::move(root);
        return result;
    }

private:
    // Returns false so that callers can write `return fail(...)`. The position is that of pos_,
    // which during unescape is still the start of the run: `<a b="x&y;"/>` reports the unknown
    // entity at 6, where the value begins, not at the ampersand.
    bool fail(std::string message) {
        if (error_.empty()) error_ = message + " at " + std::to_string(pos_);
        return false;
    }

    // Appends to out instead of replacing it, which lets element() build up text in pieces between
    // children.
    bool unescape(std::string_view raw, std::string& out) {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            char c = raw[i];
            if (c == '<') return fail("raw '<' in text");
            if (c != '&') {
                out += c;
                continue;
            }
            std::size_t end = raw.find(';', i);
            if (end == std::string_view::npos) return fail("unterminated entity");
            std::string_view entity = raw.substr(i + 1, end - i - 1);
            static const std::map<std::string_view, char> named{{"amp", '&'},
                                                                {"lt", '<'},
                                                                {"gt", '>'},
                                                                {"quot", '"'},
                                                                {"apos", '\''}};
            if (auto it = named.find(entity); it != named.end()) out += it->second;
            else if (entity.size() > 1 && entity[0] == '#') out += '?';
            else return fail("unknown entity &" + std::string(entity) + ";");
            i = end;
        }
        return true;
    }

    // Expects pos_ on the '<' and on success leaves it just past the element. Nested elements
    // recurse, so stack use grows with depth.
    bool element(Element& e) {
        if (pos_ >= text_.size() || text_[pos_] != '<') return fail("expected '<'");
        ++pos_;
        std::size_t start = pos_;
        while (pos_ < text_.size() && name_char(text_[pos_])) ++pos_;
        if (pos_ == start) return fail("empty element name");
        e.name = std::string(text_.substr(start, pos_ - start));
        std::set<std::string> seen;
        for (;;) {
            std::size_t spaces = pos_;
            while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n')) ++pos_;
            if (pos_ >= text_.size()) return fail("unterminated start tag");
            if (text_.substr(pos_, 2) == "/>") {
                pos_ += 2;
                return true;
            }
            if (text_[pos_] == '>') {
                ++pos_;
                break;
            }
            // Checked after both tag endings, so `<a/>` needs no space but `b="1"c="2"` is
            // rejected.
            if (pos_ == spaces) return fail("attributes must be separated by white space");
            std::size_t key_start = pos_;
            while (pos_ < text_.size() && name_char(text_[pos_])) ++pos_;
            std::string key(text_.substr(key_start, pos_ - key_start));
            if (key.empty()) return fail("bad attribute name");
            if (!seen.insert(key).second) return fail("repeated attribute " + key);
            if (text_.substr(pos_, 2) != "=\"") return fail("attribute without a double-quoted value");
            pos_ += 2;
            std::size_t end = text_.find('"', pos_);
            if (end == std::string_view::npos) return fail("unterminated attribute value");
            std::string value;
            if (!unescape(text_.substr(pos_, end - pos_), value)) return false;
            e.attributes.emplace_back(key, value);
            pos_ = end + 1;
        }
        for (;;) {
            std::size_t lt = text_.find('<', pos_);
            if (lt == std::string_view::npos) return fail("unterminated element " + e.name);
            // The text is consumed before the tag is examined, so text ahead of a child or the end
            // tag is kept.
            if (!unescape(text_.substr(pos_, lt - pos_), e.text)) return false;
            pos_ = lt;
            if (text_.substr(pos_, 2) == "</") {
                pos_ += 2;
                std::size_t end = text_.find('>', pos_);
                // The name must match up to the '>' exactly, so `</g >` does not close g.
                if (end == std::string_view::npos || text_.substr(pos_, end - pos_) != e.name)
                    return fail("mismatched end tag for " + e.name);
                pos_ = end + 1;
                return true;
            }
            Element child;
            if (!element(child)) return false;
            e.children.push_back(std::move(child));
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace detail

inline Result parse(std::string_view text) { return detail::Reader(text).read(); }

// Empty when the document is a well-formed figure: an svg root of 520 x 340
// whose ids are unique and which holds a style, a title and a desc first.
inline std::string figure_problem(std::string_view text) {
    // Checks run in order and only the first problem is returned.
    Result r = parse(text);
    if (!r.root) return r.error;
    const Element& root = *r.root;
    if (root.name != "svg") return "root is not svg";
    for (auto [key, want] : {std::pair{"class", "olvp"},
                             {"viewBox", "0 0 520 340"},
                             {"width", "520"},
                             {"height", "340"},
                             {"xmlns", "http://www.w3.org/2000/svg"}}) {
        const std::string* got = root.attribute(key);
        if (!got || *got != want) return std::string("root attribute ") + key;
    }
    if (root.children.size() < 3 || root.children[0].name != "style" || root.children[1].name != "title" ||
        root.children[2].name != "desc")
        return "style, title and desc do not come first";
    std::vector<std::string> ids;
    root.collect_ids(ids);
    // Duplicates collapse in the set: ids a, b, a give 2 against 3.
    std::set<std::string> unique(ids.begin(), ids.end());
    if (unique.size() != ids.size()) return "repeated id";
    for (const std::string& id : ids)
        if (id.rfind("olvr-", 0) != 0) return "id without the olvr- prefix: " + id;
    return {};
}

} // namespace svg_check
