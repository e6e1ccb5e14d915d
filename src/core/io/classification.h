#pragma once
// Launcher family, model, nation and spaceport of a record, from its vehicle and site texts.

#include "record/launchrecord.h"

namespace skyledger {

// Sets Familie, Submodell and (where a rule names it) Nation from Lv and Orginal.
void classifyLauncher(LaunchRecord& record);
// Sets Hafen from Site; never changes Nation.
void classifySite(LaunchRecord& record);

inline void classify(LaunchRecord& record)
{
    classifyLauncher(record);
    classifySite(record);
}

} // namespace skyledger
