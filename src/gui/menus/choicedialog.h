#pragma once
// The task dialog of the quick filters: two choices, the first preselected.

#include <QString>

#include <optional>

class QWidget;

namespace skyledger {

// 0 or 1 for the choice taken; nothing on cancel.
std::optional<int> askWhich(QWidget* parent, const QString& title, const QString& first, const QString& second);

} // namespace skyledger
