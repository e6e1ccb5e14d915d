#pragma once
// A text of at most N bytes stored in place, cut on assignment, so that records stay trivially
// copyable and map onto the record file's length-byte slots.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace skyledger {

template <std::size_t N> class BoundedString {
    static_assert(N < 256, "the length must fit the record file's length byte");

public:
    static constexpr std::size_t capacity = N;

    BoundedString() = default;
    BoundedString(std::string_view text) { assign(text); } // NOLINT: assignment from text is the point

    BoundedString& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }

    void assign(std::string_view text)
    {
        m_length = static_cast<std::uint8_t>(std::min(text.size(), N));
        if (m_length > 0) // an empty view may carry a null pointer
            std::memcpy(m_chars, text.data(), m_length);
    }

    // Copies a whole slot of N bytes (a fixed-size copy the compiler inlines) and keeps `length`
    // of them; `length` must not exceed N.
    void assignSlot(const char* slot, std::size_t length)
    {
        std::memcpy(m_chars, slot, N);
        m_length = static_cast<std::uint8_t>(length);
    }

    std::string_view view() const { return {m_chars, m_length}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); } // NOLINT: read access as a view
    std::size_t size() const { return m_length; }
    bool empty() const { return m_length == 0; }
    const char* data() const { return m_chars; }

    friend bool operator==(const BoundedString& a, const BoundedString& b) { return a.view() == b.view(); }
    friend bool operator==(const BoundedString& a, std::string_view b) { return a.view() == b; }

private:
    std::uint8_t m_length = 0;
    char m_chars[N] = {};
};

} // namespace skyledger
