#pragma once

#include "Data/Settings/GameSettings.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/InputModules/SimpleDragModule.h"
#include "Items/Support/PlayTable.h"

#include <string>
#include <vector>

/// A table with the test box of goods on it, fed by hand or by a finger.
class BoxTable : public PlayTable {
protected:
    BoxTable() { box = Spawn("GoodsBox", boxPlace).TryGetModule<TargetBox>(); }

    /// A good lying on the table, ready to be dragged.
    Item& Good(const std::string& name, Vector3 position = {0, 0.25f, 2}) {
        Item& good = Spawn(name, position);
        good.Owner().AddComponent<SimpleDragModule>();
        return good;
    }
    /// Where a finger lets a carried good go over the box.
    Vector3 OverBox() const { return boxPlace + Vector3(0, 0.25f, 0); }
    std::vector<Ref<Item>> Targets(std::initializer_list<const char*> names) {
        std::vector<Ref<Item>> targets;
        for (const char* name : names)
            targets.push_back(&Template(name));
        return targets;
    }
    void UseTapInput() { ASSERT_EQ(FromJson(*GameSettings::Instance(), R"({"_inputModuleType": "Tap"})"), ""); }

    const Vector3 boxPlace{0, 0, -2};
    Ref<TargetBox> box;
};
