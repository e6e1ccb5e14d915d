#include "selection/keytext.h"

#include "base/dates.h"
#include "record/fields.h"

namespace skyledger {

namespace {

void AppendDigits(std::string& out, int value, int width)
{
    char digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

} // namespace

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
        // FieldKey's date key, built in the reused buffer: sorts by date are the most frequent.
        const DateParts p = SplitDate(record.DecodeDate);
        buffer.clear();
        AppendDigits(buffer, p.year, 4);
        AppendDigits(buffer, p.month, 2);
        AppendDigits(buffer, p.day, 2);
        buffer += record.Uhrzeit.view();
        if (record.Launch.empty())
            buffer += 'Z';
        else
            buffer += record.Launch.view();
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
