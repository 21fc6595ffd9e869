/*
 * Keeps one flag for each tutorial step and binds it to a saved key; GameSaveData holds the struct
 * as an optional made on first use, so a new player starts with every step still to show.
 */
#pragma once

#include "Engine/Core/Fields.h"

/// The tutorial steps still to show: true until the step has been done.
struct TutorialData {
    bool FirstTapInput = true;
    bool FirstDragInput = true;
    bool FirstIceCreamSlide = true;
    bool FirstBoxPairsTap = true;
    bool FirstDonutTap = true;
    bool MetaGameTapToPin = true;
    bool MetaGameSelectSkin = true;
    bool MetaGameTapToPlay = true;

    // The quoted strings are the keys, so renaming a member leaves the stored name alone. A new
    // step needs both a member and a row here.
    static void Describe(Fields<TutorialData>& fields) {
        fields.Add("FirstTapInput", &TutorialData::FirstTapInput);
        fields.Add("FirstDragInput", &TutorialData::FirstDragInput);
        fields.Add("FirstIceCreamSlide", &TutorialData::FirstIceCreamSlide);
        fields.Add("FirstBoxPairsTap", &TutorialData::FirstBoxPairsTap);
        fields.Add("FirstDonutTap", &TutorialData::FirstDonutTap);
        fields.Add("MetaGameTapToPin", &TutorialData::MetaGameTapToPin);
        fields.Add("MetaGameSelectSkin", &TutorialData::MetaGameSelectSkin);
        fields.Add("MetaGameTapToPlay", &TutorialData::MetaGameTapToPlay);
    }
};
