// A number kept scrambled in memory, so a memory scanner cannot find cash or diamonds by value.
// It behaves as a plain number everywhere else.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

namespace detail {
std::uint64_t NextScrambleKey();
}

template <class T>
requires std::is_arithmetic_v<T>
class Scrambled {
public:
    Scrambled(T value = T{}) : m_key(detail::NextScrambleKey()) { Store(value); }  // NOLINT: a plain number
    Scrambled(const Scrambled& other) : Scrambled(other.Get()) {}
    Scrambled& operator=(const Scrambled& other) {
        Store(other.Get());
        return *this;
    }
    Scrambled& operator=(T value) {
        Store(value);
        return *this;
    }

    T Get() const {
        const Bits bits = static_cast<Bits>(m_stored ^ m_key);
        T value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    operator T() const { return Get(); }  // NOLINT: a plain number

    Scrambled& operator+=(T delta) { return *this = Get() + delta; }
    Scrambled& operator-=(T delta) { return *this = Get() - delta; }
    Scrambled& operator*=(T factor) { return *this = Get() * factor; }
    Scrambled& operator++() { return *this = Get() + 1; }
    Scrambled& operator--() { return *this = Get() - 1; }

private:
    using Bits =
        std::conditional_t<sizeof(T) == 8, std::uint64_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t,
                                              std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;
    void Store(T value) {
        Bits bits;
        std::memcpy(&bits, &value, sizeof value);
        m_stored = static_cast<std::uint64_t>(bits) ^ m_key;
    }

    std::uint64_t m_key;
    std::uint64_t m_stored = 0;
};

}  // namespace engine
