/*
 * Validates node trees, builds rows and decodes UTF-8 for the other math code. A node is a JSON
 * array whose first element is its tag, and validation recurses through the arguments, returning
 * the first error met. The accepted shapes must stay in step with the tags and argument counts
 * that layout handles, because layout turns a mismatch into an empty box instead of reporting it.
 */
#include "olv/desktop/math.hpp"

#include <cmath>

namespace math {

namespace {

using Check = std::expected<void, std::string>;

std::string text_error(const std::string& tag) { return tag + ": text"; }

std::string unknown(const std::string& tag, std::size_t n) {
    return "unknown node " + tag + " with " + std::to_string(n) + " arguments";
}

// Depth-first and left to right, so the message describes the first faulty node and not its
// position in the tree.
Check check(const json::Value& node) {
    if (!node.is_array() || node.items().empty() || !node.items()[0].is_string())
        return std::unexpected("not a node: " + json::write(node));
    const auto& args = node.items();
    const std::string& tag = args[0].as_string();
    const std::size_t n = args.size() - 1;
    auto arg = [&](std::size_t i) -> const json::Value& { return args[i + 1]; };

    if (tag == "i" || tag == "k" || tag == "n" || tag == "o" || tag == "p" || tag == "r" || tag == "t") {
        // Extra arguments after the text are accepted and ignored.
        if (n < 1 || !arg(0).is_string()) return std::unexpected(text_error(tag));
        return {};
    }
    if (tag == "g") {
        if (n < 1 || !arg(0).is_array()) return std::unexpected(std::string("g: row"));
        for (const auto& item : arg(0).items())
            if (auto r = check(item); !r) return r;
        return {};
    }
    if (tag == "s") {
        // An infinite or NaN space would spread into the width of the row holding it, so it is
        // stopped here.
        if (n < 1 || !arg(0).is_number() || !std::isfinite(arg(0).as_double()))
            return std::unexpected(space_em_error());
        return {};
    }
    if (tag == "f") {
        // More than two arguments are allowed because a third can switch the fraction line off;
        // its value is not checked.
        if (n < 2) return std::unexpected(unknown(tag, n));
        if (auto r = check(arg(0)); !r) return r;
        return check(arg(1));
    }
    if (tag == "_" || tag == "^") {
        if (n != 2) return std::unexpected(unknown(tag, n));
        if (auto r = check(arg(0)); !r) return r;
        return check(arg(1));
    }
    if (tag == "^_") {
        if (n != 3) return std::unexpected(unknown(tag, n));
        for (std::size_t i = 0; i < 3; ++i)
            if (auto r = check(arg(i)); !r) return r;
        return {};
    }
    if (tag == "a") {
        if (n != 2) return std::unexpected(unknown(tag, n));
        if (!arg(0).is_string()) return std::unexpected(text_error(tag));
        return check(arg(1));
    }
    if (tag == "d") {
        if (n != 3) return std::unexpected(unknown(tag, n));
        if (!arg(0).is_string() || !arg(1).is_string()) return std::unexpected(text_error(tag));
        return check(arg(2));
    }
    if (tag == "L") {
        if (n != 3) return std::unexpected(unknown(tag, n));
        if (!arg(0).is_string()) return std::unexpected(text_error(tag));
        for (std::size_t i = 1; i < 3; ++i)
            if (!arg(i).is_null())
                if (auto r = check(arg(i)); !r) return r;
        return {};
    }
    if (tag == "q") {
        if (n < 1) return std::unexpected(unknown(tag, n));
        if (auto r = check(arg(0)); !r) return r;
        // The index is optional by being left out. Unlike the limits of "L", a null here fails the
        // check.
        if (n >= 2) return check(arg(1));
        return {};
    }
    if (tag == "m") {
        if (n < 3) return std::unexpected(unknown(tag, n));
        if (!arg(0).is_array()) return std::unexpected(std::string("m: rows"));
        // The shape of every row is tested before the cells are visited, since the loop below
        // calls items() on each row. Rows may differ in length, and a fourth argument passes
        // unchecked.
        for (const auto& row : arg(0).items())
            if (!row.is_array()) return std::unexpected(std::string("m: row"));
        for (const auto& row : arg(0).items())
            for (const auto& cell : row.items())
                if (auto r = check(cell); !r) return r;
        if (!arg(1).is_string() || !arg(2).is_string()) return std::unexpected(text_error(tag));
        return {};
    }
    return std::unexpected(unknown(tag, n));
}

} // namespace

std::expected<void, std::string> check_node(const json::Value& node) { return check(node); }

// Wraps the items as ["g", [...]], the shape that layout and equation_segments recognise as a row.
MathNode group_node(std::vector<MathNode> items) {
    return json::Value::array({json::Value("g"), json::Value::array(std::move(items))});
}

std::string space_em_error() { return "s: em"; }

// Decodes UTF-8 without failing: a byte that cannot start or complete a sequence becomes U+FFFD.
// Character counts here decide whether text is a single letter or a word.
std::vector<char32_t> code_points(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length; 0 marks a stray continuation
        // byte or an invalid lead.
        int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((b >> 6) != 0x2) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits. For E2 88 AB the value goes from 0x2 to 0x88
            // to 0x222B, the integral sign.
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so the byte that broke the sequence is read afresh:
            // C3 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

} // namespace math
