#pragma once

#include <cstddef>
#include <type_traits>

namespace velmo::protocol {
namespace detail {

struct AnyField {
    template<typename T>
    operator T() const&&;
};

/// The most initialisers that the aggregate takes.
template<typename T, typename... Fields>
consteval std::size_t fieldCount()
{
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return fieldCount<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

struct IgnoreField {
    template<typename T>
    void operator()(T&) const
    {}
};

} // namespace detail

/// A message whose fields depend on one that comes before them lists them itself, in a static
/// `visitFields(self, visit)`, which reads the earlier field from `self` before it visits the later ones.
template<typename T>
concept OwnLayout = requires(T& value)
{
    std::remove_const_t<T>::visitFields(value, detail::IgnoreField{});
};

/// The members of a plain aggregate, in the order of their declaration.
template<typename T, typename Visitor>
void forEachMember(T& aggregate, Visitor visit)
{
    static_assert(std::is_aggregate_v<T>, "this type has no encoding");
    constexpr std::size_t count = detail::fieldCount<std::remove_const_t<T>>();
    static_assert(count <= 14, "group some of the fields in an aggregate of their own");
    [[maybe_unused]] const auto each = [&](auto&... fields) { (visit(fields), ...); };

    if constexpr (count == 1) {
        auto& [a] = aggregate;
        each(a);
    } else if constexpr (count == 2) {
        auto& [a, b] = aggregate;
        each(a, b);
    } else if constexpr (count == 3) {
        auto& [a, b, c] = aggregate;
        each(a, b, c);
    } else if constexpr (count == 4) {
        auto& [a, b, c, d] = aggregate;
        each(a, b, c, d);
    } else if constexpr (count == 5) {
        auto& [a, b, c, d, e] = aggregate;
        each(a, b, c, d, e);
    } else if constexpr (count == 6) {
        auto& [a, b, c, d, e, f] = aggregate;
        each(a, b, c, d, e, f);
    } else if constexpr (count == 7) {
        auto& [a, b, c, d, e, f, g] = aggregate;
        each(a, b, c, d, e, f, g);
    } else if constexpr (count == 8) {
        auto& [a, b, c, d, e, f, g, h] = aggregate;
        each(a, b, c, d, e, f, g, h);
    } else if constexpr (count == 9) {
        auto& [a, b, c, d, e, f, g, h, i] = aggregate;
        each(a, b, c, d, e, f, g, h, i);
    } else if constexpr (count == 10) {
        auto& [a, b, c, d, e, f, g, h, i, j] = aggregate;
        each(a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (count == 11) {
        auto& [a, b, c, d, e, f, g, h, i, j, k] = aggregate;
        each(a, b, c, d, e, f, g, h, i, j, k);
    } else if constexpr (count == 12) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l] = aggregate;
        each(a, b, c, d, e, f, g, h, i, j, k, l);
    } else if constexpr (count == 13) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = aggregate;
        each(a, b, c, d, e, f, g, h, i, j, k, l, m);
    } else if constexpr (count == 14) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = aggregate;
        each(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
    }
}

/// Calls `visit` with each field of an aggregate, in order.
template<typename T, typename Visitor>
void forEachField(T& aggregate, Visitor visit)
{
    if constexpr (OwnLayout<T>)
        std::remove_const_t<T>::visitFields(aggregate, visit);
    else
        forEachMember(aggregate, visit);
}

} // namespace velmo::protocol
