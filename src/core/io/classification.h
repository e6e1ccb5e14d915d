#pragma once
// Launcher family, model, nation and spaceport of a record, from its vehicle and site texts.

#include "record/satztyp.h"

namespace skyledger {

// Sets Familie, Submodell and (where a rule names it) Nation from Lv and Orginal.
void ClassifyLauncher(Satztyp& record);
// Sets Hafen from Site; never changes Nation.
void ClassifySite(Satztyp& record);

inline void Classify(Satztyp& record)
{
    ClassifyLauncher(record);
    ClassifySite(record);
}

} // namespace skyledger
