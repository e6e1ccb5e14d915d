/*
 * Looks up a report word by Label and Language in one fixed table. The row is the Label's integer
 * value and the column is the Language's, so the rows must follow the enum order and each pair
 * must follow the Language order.
 */
#include "report/reportlabels.h"

#include <array>

namespace skyledger {

namespace {

// In the order of Label.
constexpr std::array<std::array<std::string_view, 2>, 29> kLabels = {{
    {"All items", "Gesamt"},
    {"Success", "Erfolge"},
    {"Payloads", "Nutzlasten"},
    {"Launch success [%]", "Erfolgreich [%]"},
    {"Years", "Jahre"},
    {"Sum. success %", "Erfolg summiert"},
    {"Failures", "Misserfolge"},
    {"Usage Period", "Einsatzzeitraum"},
    {"Average Days between Launches", "Mittelwert Tage zwischen zwei Starts"},
    {"Days between Launches", "Tage zwischen zwei Starts"},
    {"Days", "Tage"},
    {"Launch", "Start"},
    {"Continues Successes", "Kontinuierliche Erfolge"},
    {"continues Failures", "Fehlstarts in Folge"},
    {"More Years Average", "Mehrjahres-Durchschnitt"},
    {"Only Launches", "Nur Starts"},
    {"Payloads/Launch", "Nutzlasten/Start"},
    {"Count", "Anzahl"},
    {"Time in Orbit", "Im Orbit"},
    {"Perigee", "Perig\xE4um"},
    {"Apogee", "Apog\xE4um"},
    {"Inclination", "Inklination"},
    {"Summary", "Gesamt"},
    {"Previous Year", "Vorheriges Jahr"},
    {"Follow Year", "N\xE4"
                    "chstes Jahr"},
    {"Year Index", "Jahres\xFC"
                   "bersicht"},
    {"Average", "Durchschnitt"},
    {"Active", "Aktiv von ... bis"},
    {"Summ", "Anzahl"},
}};

// This breaks the build when the row count differs from the Label count, as long as Summ stays the
// last enumerator.
static_assert(kLabels.size() == static_cast<std::size_t>(Label::Summ) + 1);

} // namespace

std::string_view reportLabel(Label label, Language language)
{
    // Both indexes are unchecked, so only enumerator values may be passed.
    return kLabels[static_cast<std::size_t>(label)][static_cast<std::size_t>(language)];
}

} // namespace skyledger
