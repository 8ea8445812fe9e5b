// The runtime's containers, built by a small program read from the input,
// compared and shown. Each byte is one step on a pool of values; its low
// three bits pick the operation and the next byte (or two) pick the pool
// entries. Containers may come to hold themselves, directly or through
// others: every comparison and every repr must still end.
#include "fuzz.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/value.hpp"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<py::Value> pool = {py::integer(1), py::real(0.5), py::str("a")};
    std::size_t at = 0;
    auto next = [&]() -> std::size_t { return at < size ? data[at++] : 0; };
    auto pick = [&]() -> const py::Value& { return pool[next() % pool.size()]; };
    // Comparisons walk every path through shared containers, as Python's do;
    // few links keep the number of paths small.
    constexpr std::size_t max_pool = 16;
    std::size_t links = 24;
    while (at < size) {
        const std::uint8_t op = data[at++];
        switch (op & 7) {
        case 0:
            if (pool.size() < max_pool) pool.push_back(py::new_list({}));
            break;
        case 1:
            if (pool.size() < max_pool) {
                py::Value first = pick();
                py::Value second = pick();
                pool.push_back(py::new_tuple({std::move(first), std::move(second)}));
            }
            break;
        case 2:
            if (pool.size() < max_pool) pool.push_back(py::dict({}));
            break;
        case 3: { // append into a list
            const py::Value& target = pick();
            const py::Value& item = pick();
            if (target.is(py::Kind::List) && links > 0) {
                target.items().push_back(item);
                --links;
            }
            break;
        }
        case 4: { // store into a dict under a text key
            const py::Value& target = pick();
            const py::Value& item = pick();
            if (target.is(py::Kind::Dict) && links > 0) {
                (void)py::set_item(target, py::str(std::string(1, char('a' + (op >> 3) % 4))), item);
                --links;
            }
            break;
        }
        case 5: {
            const py::Value& a = pick();
            const py::Value& b = pick();
            const bool equal = py::op_eq(a, b);
            fuzz::check(equal == py::op_eq(b, a), "== is symmetric");
            (void)py::op_lt(a, b);
            (void)py::op_le(a, b);
            break;
        }
        case 6: {
            const py::Value& container = pick();
            (void)py::op_in(container, pick());
            break;
        }
        default: (void)py::repr_text(pick()); break;
        }
    }
    // Counted references never free a cycle; emptying the mutable containers
    // breaks every one, so that the leak checker sees only real leaks.
    for (const py::Value& v : pool) {
        if (v.is(py::Kind::List)) v.items().clear();
        if (v.is(py::Kind::Dict)) v.entries().clear();
    }
    return 0;
}
