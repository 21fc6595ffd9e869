#include "MiniGames/Sorting/SortingLevel.h"

REGISTER_ENUM(SortingLevel::SetupType, {"Random", 0}, {"Spoiled", 1}, {"TwoBoxes", 2}, {"ThreeBoxes", 3},
              {"FourBoxes", 4});
