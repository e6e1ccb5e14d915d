/*
 * Produces the key text of one field for a record and packs the upper-cased keys of many records
 * into one string with end offsets, handing them out as TextKey views for the sorts.
 */
#include "selection/keytext.h"

#include "record/fields.h"

namespace skyledger {

std::string_view keyText(FieldId fieldId, const LaunchRecord& record, std::string& buffer)
{
    switch (fieldId) {
    case FieldId::Launch:
    case FieldId::Time:
    case FieldId::Cospar:
    case FieldId::Payload:
    case FieldId::AlternateName:
    case FieldId::Satcat:
    case FieldId::Vehicle:
    case FieldId::VehicleNumber:
    case FieldId::Site:
    case FieldId::Reference:
    case FieldId::Year:
    case FieldId::Family:
    case FieldId::Model:
    case FieldId::Nation:
    case FieldId::Spaceport:
    case FieldId::OrbitStatus:
    // These fields return the record's stored text directly, with nothing copied into `buffer`.
    case FieldId::Period: return storedFieldText(fieldId, record);
    case FieldId::Date: {
        // Built in the reused buffer: sorts by date are the most frequent.
        buffer.clear();
        appendDateKey(buffer, record);
        return buffer;
    }
    // Any other field copies fieldKey's result into `buffer`, so the view points at the buffer and
    // is overwritten by the next call.
    default: buffer = fieldKey(fieldId, record); return buffer;
    }
}

UpperKeyBlock::UpperKeyBlock(const std::vector<const LaunchRecord*>& records, FieldId fieldId)
{
    m_ends.reserve(records.size());
    m_text.reserve(records.size() * 16);
    std::string buffer;
    for (const LaunchRecord* r : records) {
        for (char c : keyText(fieldId, *r, buffer))
            m_text.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        // Cumulative end offsets: keys "ab", "" and "c" give m_text "ABC" and m_ends 2, 2, 3.
        m_ends.push_back(m_text.size());
    }
}

std::vector<TextKey> UpperKeyBlock::keys() const
{
    std::vector<TextKey> keys;
    keys.reserve(m_ends.size());
    std::size_t begin = 0;
    for (std::size_t end : m_ends) {
        // Key k spans from the previous end to its own end; m_text is not changed after
        // construction, so these views hold while the block lives.
        keys.emplace_back(std::string_view(m_text.data() + begin, end - begin));
        begin = end;
    }
    return keys;
}

} // namespace skyledger
