// Early return on failure for any std::expected, so a procedure reads as a
// list of steps: `auto x = TRY(py::op_add(a, b));`, `TRY(py::count_step());`.
#pragma once

#include <expected>
#include <utility>

// The statement expression yields the success value (nothing for
// std::expected<void, E>); a failure returns std::unexpected of its error from
// the enclosing function, whose own error type must be constructible from it.
#define TRY(...)                                                                                                       \
    ({                                                                                                                 \
        auto try_result_ = (__VA_ARGS__);                                                                              \
        if (!try_result_) return std::unexpected(std::move(try_result_).error());                                      \
        std::move(try_result_).value();                                                                                \
    })
