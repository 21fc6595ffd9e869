#include "MiniGames/Sushi/SushiCircleLevel.h"

#include "Engine/Core/RunState.h"

namespace {

RunStatic<int>& Count() {
    static RunStatic<int> count;
    return count;
}

} // namespace

int SushiCircleLevel::CurrentCount() {
    return *Count();
}

void SushiCircleLevel::SetCurrentCount(int count) {
    *Count() = count;
}
