#pragma once
// Field keys for passes over many records: read in place where the record stores the key as
// it is, and kept in one block when a sort needs all of them at once.

#include "record/fields.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// `fieldKey` of the field; a view of the record's own text or of `buffer`, valid until either
// changes.
std::string_view keyText(FieldId fieldId, const LaunchRecord& record, std::string& buffer);

// A text compared as by its characters' 8-bit codes, a prefix before the longer text; the first
// eight bytes, packed into a number, decide most comparisons without a call to memcmp.
struct TextKey {
    std::uint64_t head = 0; // zero-padded, so a shorter text never compares above a longer one
    std::string_view text;

    explicit TextKey(std::string_view t = {}) : text(t)
    {
        for (std::size_t i = 0; i < 8; ++i)
            head = (head << 8) | (i < t.size() ? static_cast<unsigned char>(t[i]) : 0u);
    }
    friend bool operator<(const TextKey& a, const TextKey& b)
    {
        return a.head != b.head ? a.head < b.head : a.text < b.text;
    }
    friend bool operator>(const TextKey& a, const TextKey& b) { return b < a; }
};

// The upper-cased keys of one field for every record, as the sorts compare them.
class UpperKeyBlock {
public:
    UpperKeyBlock(const std::vector<const LaunchRecord*>& records, FieldId fieldId);
    std::vector<TextKey> keys() const; // valid while the block lives

private:
    std::string m_text;
    std::vector<std::size_t> m_ends;
};

} // namespace skyledger
