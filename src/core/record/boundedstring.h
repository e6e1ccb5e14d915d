#pragma once
// A text of at most N bytes stored in place, cut on assignment, so that records stay trivially
// copyable and map onto the record file's length-byte slots.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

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
        const std::size_t old = m_length;
        m_length = static_cast<std::uint8_t>(std::min(text.size(), N));
        if (m_length > 0) // an empty view may carry a null pointer
            std::memcpy(m_chars, text.data(), m_length);
        // The bytes past the text stay as they were before it, zeros for a new string: a record
        // file slot is then written as the object stands (see slotBytes).
        if (old > m_length)
            std::memset(m_chars + m_length, 0, old - m_length);
    }

    // Copies a whole slot of N bytes (a fixed-size copy the compiler inlines) and keeps `length`
    // of them; `length` must not exceed N. The bytes after the text stay as the slot had them.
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
    // The record file's slot for this text: the length byte and N bytes, as laid out here.
    const void* slotBytes() const
    {
        static_assert(sizeof(BoundedString) == N + 1 && std::is_standard_layout_v<BoundedString> &&
                      std::is_trivially_copyable_v<BoundedString>);
        return this;
    }

    friend bool operator==(const BoundedString& a, const BoundedString& b) { return a.view() == b.view(); }
    friend bool operator==(const BoundedString& a, std::string_view b) { return a.view() == b; }

private:
    std::uint8_t m_length = 0;
    char m_chars[N] = {};
};

} // namespace skyledger
