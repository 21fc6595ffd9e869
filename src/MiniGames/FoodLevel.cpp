/*
 * Makes the result screen's box by cloning the bag template under the given root, whatever the
 * order holds.
 */
#include "MiniGames/FoodLevel.h"

#include "MiniGames/ResultBoxTemplate.h"

TargetBox& FoodLevel::CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder&) {
    return CloneResultBox(ResultBoxTemplate::Bag, boxesRoot);
}
