#pragma once
// The summary choice and the key by which records are grouped on a field.

#include "record/fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

enum class GroupMode : int { FirstWord = 0, FirstTwoWords = 1, ByExample = 2, None = 3 };

struct SummaryChoice {
    std::optional<FieldId> field; // nothing when no field is chosen
    GroupMode grouping = GroupMode::FirstWord;
    std::string example;
    bool noSuccessRow = false;
    bool countFromNewest = false;
    int sortOrder = 0;
    int maxRows = -1;
    int minRows = -1;
};

// The names of the summary field dialog and its controls. The dialog keeps no state between runs
// (the choice lives in the session), so none of them is stored.
inline constexpr std::string_view kSummaryFieldDialogName = "fieldselectform";
inline constexpr std::string_view kSummaryFieldListName = "liste";
inline constexpr std::string_view kGroupingName = "groupby";
inline constexpr std::string_view kExampleName = "nchars";
inline constexpr std::string_view kSummarySortName = "sortkriterium";
inline constexpr std::string_view kNoSuccessRowName = "nosuccess";
inline constexpr std::string_view kCountFromNewestName = "newest";
inline constexpr std::string_view kMaxRowsName = "maxres";
inline constexpr std::string_view kMinRowsName = "minres";

// The group of a key text by the choice's grouping (first word, first two words, a fixed number
// of characters, or the whole text).
std::string groupKey(std::string_view text, GroupMode grouping, std::string_view example);
std::string recordGroupKey(const LaunchRecord& record, const SummaryChoice& choice);

} // namespace skyledger
