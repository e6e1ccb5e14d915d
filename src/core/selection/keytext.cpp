#include "selection/keytext.h"

#include "record/fields.h"

namespace skyledger {

std::string_view KeyText(int fieldId, const Satztyp& record, std::string& buffer)
{
    switch (fieldId) {
    case FeldLaunch:
    case FeldUhrzeit:
    case FeldCospar:
    case FeldPayload:
    case FeldOrginal:
    case FeldSatcat:
    case FeldLv:
    case FeldLvnum:
    case FeldSite:
    case FeldRef:
    case FeldLaunchdate:
    case FeldFamilie:
    case FeldSubmodell:
    case FeldNation:
    case FeldHafen:
    case FeldOrbitstatus:
    case FeldUmlaufszeit: return StoredFieldText(fieldId, record);
    case FeldDatum: {
        // Built in the reused buffer: sorts by date are the most frequent.
        buffer.clear();
        AppendDateKey(buffer, record);
        return buffer;
    }
    default: buffer = FieldKey(fieldId, record); return buffer;
    }
}

UpperKeyBlock::UpperKeyBlock(const std::vector<const Satztyp*>& records, int fieldId)
{
    m_ends.reserve(records.size());
    m_text.reserve(records.size() * 16);
    std::string buffer;
    for (const Satztyp* r : records) {
        for (char c : KeyText(fieldId, *r, buffer))
            m_text.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        m_ends.push_back(m_text.size());
    }
}

std::vector<TextKey> UpperKeyBlock::keys() const
{
    std::vector<TextKey> keys;
    keys.reserve(m_ends.size());
    std::size_t begin = 0;
    for (std::size_t end : m_ends) {
        keys.emplace_back(std::string_view(m_text.data() + begin, end - begin));
        begin = end;
    }
    return keys;
}

} // namespace skyledger
