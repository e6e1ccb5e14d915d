/*
 * Builds the parts of the version check. It reads the number in the published version file, turns
 * the program's version text into the same kind of number, derives the version file and archive
 * URLs, and fills in the German or English texts. Versions are doubles of the form major.minor and
 * are shown with two decimals and the caller's decimal separator. Each text builder picks a
 * VersionTexts table by language and fills in its values in order through fillIn.
 */
#include "net/version.h"

#include "base/errors.h"
#include "base/strings.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace skyledger {

namespace {

// Replaces each "%f" of `pattern` in turn by the next text, and "%d" likewise by the numbers.
std::string fillIn(std::string_view pattern, std::string_view marker, const std::vector<std::string>& values)
{
    // Markers beyond the last value are copied as they stand. Example: "%f of %f" with {"1,00"}
    // gives "1,00 of %f".
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, marker.size()) == marker && next < values.size()) {
            out += values[next++];
            // Skips the rest of the marker; the loop's ++i skips its last byte.
            i += marker.size() - 1;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Initialised in the order of VersionTexts' members.
constexpr VersionTexts kGerman{
    "Version %f, auf dem Server ist %f.\rAktualisieren?",
    "ZIP Entpacker kann nicht ge\xF6"
    "ffnet werden!",
    "Heruntergeladen %d von %d Bytes",
    "Installierte Version %f\rVersion auf dem Server %f\rBitte beenden Sie nun zuerst dieses Programm.\rDanach "
    "entpacken Sie nun die Dateien im Zip Archiv in ihr Programmverzeichnis",
    "Problem beim Verbinden mit dem Server",
    "Alles (*.*)",
};

constexpr VersionTexts kEnglish{
    "Version %f, on the Server you find %f.\rdo you want to upgrade?",
    "ZIP Decompressor can not be started!",
    "%d of %d Bytes downloaded",
    "Installed version %f\rVersion on the Server %f\rPlease close now this program.\rafter that pleas unzip the "
    "files of the zip archive in the installation folder",
    "Error when connecting the server!",
    "Anything (*.*)",
};

} // namespace

double parsePublishedVersion(std::string_view text)
{
    std::size_t end = 0;
    // Examples: ",5x" gives the run ",5", then ".5", then "0.5"; "7," gives "7." and then "7";
    // "1,2,3" fails on its second comma.
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == ','))
        ++end;
    const std::string_view run = text.substr(0, end);
    const std::size_t comma = run.find(',');
    const bool oneComma = comma == std::string_view::npos || run.find(',', comma + 1) == std::string_view::npos;
    const bool hasDigit = run.find_first_of("0123456789") != std::string_view::npos;
    const auto fail = [run] { return Error("'" + std::string(run) + "' is not a valid floating point value"); };
    if (!oneComma || !hasDigit)
        throw fail();
    std::string number(run);
    if (comma != std::string_view::npos)
        number[comma] = '.';
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    if (number.back() == '.')
        number.pop_back();
    const std::optional<double> value = parseFloat(number);
    if (!value)
        throw fail();
    return *value;
}

// Example: "7.12.3" gives major 7 and minorText "12", so 7.12; "7" gives 7.0; "7." leaves
// minorText empty and gives nullopt. A leading '+' on the minor is refused even where parseInt
// accepts it.
std::optional<double> versionNumber(std::string_view versionText)
{
    const std::size_t dot = versionText.find('.');
    const auto major = parseInt(versionText.substr(0, dot));
    if (!major || *major < 0)
        return std::nullopt;
    if (dot == std::string_view::npos)
        return static_cast<double>(*major);
    const std::string_view rest = versionText.substr(dot + 1);
    const std::string_view minorText = rest.substr(0, rest.find('.'));
    const auto minor = parseInt(minorText);
    if (!minor || *minor < 0 || minorText.empty() || minorText.front() == '+')
        return std::nullopt;
    // Written as major, decimal point, minor: 7.8 for 7.8.0, 7.12 for 7.12.3.
    return parseFloat(std::to_string(*major) + "." + std::string(minorText));
}

double installedVersion()
{
    // A version text that does not parse gives 0.0.
    return versionNumber(SKYLEDGER_VERSION).value_or(0.0);
}

std::string versionNumberText(double version, char decimalSeparator)
{
    char text[64];
    // printf rounds to two decimals: 7.9 becomes "7.90", and with ',' as the separator "7,90".
    std::snprintf(text, sizeof text, "%.2f", version);
    std::string out = text;
    if (const std::size_t dot = out.find('.'); dot != std::string::npos)
        out[dot] = decimalSeparator;
    return out;
}

std::string versionFileUrl(std::string_view helpSite)
{
    return std::string(helpSite) + std::string(kVersionFilePath);
}

std::string archiveUrlFor(std::string_view versionUrl)
{
    const std::size_t slash = versionUrl.rfind('/');
    const std::size_t dot = versionUrl.rfind('.');
    const std::size_t stem =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) ? dot : versionUrl.size();
    return std::string(versionUrl.substr(0, stem)) + std::string(kArchiveExtension);
}

const VersionTexts& versionTexts(Language language)
{
    // Every language but German gets English.
    return language == Language::German ? kGerman : kEnglish;
}

std::string versionQuestion(Language language, double installed, double published, char decimalSeparator)
{
    return fillIn(versionTexts(language).question, "%f",
                  {versionNumberText(installed, decimalSeparator), versionNumberText(published, decimalSeparator)});
}

std::string archiveStoredText(Language language, double installed, double published, char decimalSeparator)
{
    return fillIn(versionTexts(language).archiveStored, "%f",
                  {versionNumberText(installed, decimalSeparator), versionNumberText(published, decimalSeparator)});
}

std::string bytesDownloadedText(Language language, const TransferProgress& progress)
{
    // Without a total the "%d" pattern is not used, and the count gets a fixed suffix.
    if (progress.total == 0)
        return std::to_string(progress.received) +
               (language == Language::German ? " Bytes heruntergeladen" : " Bytes downloaded");
    return fillIn(versionTexts(language).progress, "%d",
                  {std::to_string(progress.received), std::to_string(progress.total)});
}

} // namespace skyledger
