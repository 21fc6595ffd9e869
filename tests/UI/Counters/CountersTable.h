#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/DesignerReference.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Support/ItemsTestWorld.h"
#include "UI/Counters/ContainerBackground.h"
#include "UI/Counters/Targets/IconTargetCounter.h"

#include <string>
#include <vector>

/// Boxes of the test catalogue's goods, and counters and containers built as a designer would lay them out.
class CountersTable : public ItemsTestWorld {
protected:
    /// A box of the catalogue's goods by name, none collected yet.
    TargetBox& Box(std::initializer_list<const char*> names) {
        TargetBox& box = *Spawn("GoodsBox").TryGetModule<TargetBox>();
        std::vector<Ref<Item>> targets;
        for (const char* name : names)
            targets.push_back(&Template(name));
        box.InitWith(targets);
        return box;
    }
    /// Collects a fresh copy of the good as a finger dropping it would.
    void Collect(TargetBox& box, const char* name) { box.OnItemCollected(Spawn(name, {0, 5, 0})); }

    /// A counter with a number, a tick and a slot for the copy of its good.
    template <class TCounter = IconTargetCounter>
    TCounter& Counter(const std::string& extraFields = "") {
        UiRect& rect = UiRect::Create("Counter");
        SceneObject& object = rect.Owner();
        UiRect& groupRect = UiRect::Create("Group", &rect);
        groupRect.SetSizeDelta({200, 200});
        UiGroup& group = groupRect.Owner().AddComponent<UiGroup>();
        UiRect& numberRect = UiRect::Create("Number", &groupRect);
        UiGroup& number = numberRect.Owner().AddComponent<UiGroup>();
        ::Text& text = numberRect.Owner().AddComponent<::Text>();
        UiImage& check = UiRect::Create("Check", &groupRect).Owner().AddComponent<UiImage>();
        UiRect& icon = UiRect::Create("Icon", &groupRect);
        TCounter& counter = object.AddComponent<TCounter>();
        SetFields(counter,
                  R"({"_group":0,"_text":1,"_textGroup":2,"_checkMark":3,"_itemIconRoot":4)" + extraFields + "}",
                  {&group, &text, &number, &check, &icon});
        return counter;
    }
    static std::string NumberOf(const IconTargetCounter& counter) {
        return counter.Owner().Find("Group/Number")->GetComponent<::Text>()->GetText();
    }

    /// A container of the kind over a panel that bounces with it; its counters are copies of counterTemplate.
    template <class TContainer>
    TContainer& Container(TargetCounterBase& counterTemplate, const std::string& extraFields = "",
                          std::vector<Object*> extraObjects = {}) {
        UiRect& rect = UiRect::Create("Container");
        UiRect& panelRect = UiRect::Create("Panel", &rect);
        UiGroup& panelGroup = panelRect.Owner().AddComponent<UiGroup>();
        background = &panelRect.Owner().AddComponent<ContainerBackground>();
        SetFields(*background, R"({"_group":0})", {&panelGroup});
        UiRect& countersRoot = UiRect::Create("Counters", &rect);
        TContainer& container = rect.Owner().AddComponent<TContainer>();
        std::vector<Object*> objects{&counterTemplate, &countersRoot, background.Get()};
        objects.insert(objects.end(), extraObjects.begin(), extraObjects.end());
        SetFields(container,
                  R"({"_targetCounterTemplate":0,"_containerCountersRoot":1,"_containerBackground":2)" + extraFields +
                      "}",
                  objects);
        return container;
    }

    Ref<ContainerBackground> background;
};
