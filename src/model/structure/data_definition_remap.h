#pragma once

#include "tavrin/siblings/data_definition.h"
#include "tavrin/siblings/database.h"

namespace tavrin {

// Fills a new data definition with a copy of the source whose field references, found again by name, lead into the
// given database and into the copy itself. Throws: TYPE_E_ELEMENTNOTFOUND for a reference that leads nowhere.
void RemapDataDefinition(IKVXDataDefinition* source, IKVXDataDefinition* target, IKVXDatabase* targetDatabase);

}  // namespace tavrin
