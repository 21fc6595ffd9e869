#pragma once

#include "Engine/Core/Object.h"

/// A good of the item catalogue: the catalogue's own object for one kind of goods, never a copy lying on a table.
/// Two entries are the same good when they hold the same object; everything else about a good is asked of the
/// catalogue (IItemsCatalogue).
using CatalogueGood = Ref<Object>;
