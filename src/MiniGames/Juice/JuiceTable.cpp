/*
 * Registers the juice table and its close-up camera field; the rest is inherited.
 */
#include "MiniGames/Juice/JuiceTable.h"

#include "Engine/Rendering/Camera.h"

REGISTER_COMPONENT(JuiceTable, SingleGeneratorTable);

void JuiceTable::Describe(Fields<JuiceTable>& fields) {
    fields.Add("_blenderCamera", &JuiceTable::_blenderCamera);
}
