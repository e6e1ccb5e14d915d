#pragma once
// The version check: the published version file on the help site, the installed version, and
// the texts of the question and its answers in German and English.

#include "net/httpclient.h"
#include "record/fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

// On the help site (the "HelpSite" setting); the archive is the same name with ".zip".
inline constexpr std::string_view kVersionFilePath = "/download/skyledgerconverter.ver";
inline constexpr std::string_view kArchiveExtension = ".zip";

// The version file's leading run of digits and commas, a comma being the decimal point: "7,9
// text" gives 7.9, "7.9" gives 7. Throws Error with the conversion's message when the run is
// no number ("v7,9": "'' is not a valid floating point value").
double parsePublishedVersion(std::string_view text);

// The program's version as a number: major, decimal point, minor (0.1.0 gives 0.1).
double installedVersion();
// The same from a version text "major.minor[.release[.build]]"; nullopt when it is none.
std::optional<double> versionNumber(std::string_view versionText);

// A version with two decimals and the user's decimal separator ("7,90").
std::string versionNumberText(double version, char decimalSeparator);

// The version file's URL on the help site, and the archive's beside it.
std::string versionFileUrl(std::string_view helpSite);
std::string archiveUrlFor(std::string_view versionUrl);

// Texts of the version check, German when the user's language is German, else English.
struct VersionTexts {
    std::string_view question;         // "Version %f, on the Server you find %f.\rdo you want to upgrade?"
    std::string_view archiveNotOpened; // the desktop could not open the archive
    std::string_view progress;         // "%d of %d Bytes downloaded"
    std::string_view archiveStored;    // both versions and what to do next
    std::string_view serverFailure;
    std::string_view saveFilter; // "Anything (*.*)"
};
const VersionTexts& versionTexts(Language language);

// The texts with both versions filled in (installed first), each with two decimals and
// `decimalSeparator`; "\r" separates the lines. CP1252.
std::string versionQuestion(Language language, double installed, double published, char decimalSeparator);
std::string archiveStoredText(Language language, double installed, double published, char decimalSeparator);
// "%d of %d Bytes downloaded"; without a known size the count alone.
std::string bytesDownloadedText(Language language, const TransferProgress& progress);

} // namespace skyledger
