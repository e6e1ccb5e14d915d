#pragma once
// Launcher family, model, nation and spaceport of a record, from its vehicle and site texts.

#include "record/launchrecord.h"

namespace skyledger {

// Sets family, model and (where a rule names it) nation from the vehicle and the alternate name.
void classifyLauncher(LaunchRecord& record);
// Sets the spaceport from the site; never changes the nation.
void classifySite(LaunchRecord& record);

inline void classify(LaunchRecord& record)
{
    classifyLauncher(record);
    classifySite(record);
}

} // namespace skyledger
