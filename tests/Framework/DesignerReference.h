#pragma once

#include "Engine/Content/Json.h"
#include "Engine/Scene/Component.h"

#include <gtest/gtest.h>

#include <string>

/// Sets a designer-set reference field of a component to an object, as a scene's content would.
inline void SetDesignerReference(Component& component, const std::string& field, Object& target) {
    struct ToTarget : ReadContext {
        Object* target = nullptr;
        Object* Resolve(JsonView, const std::type_info&) override { return target; }
    } context;
    context.target = &target;
    JsonDocument values = *JsonDocument::Parse("{\"" + field + "\":1}");
    ReadFields(component.Type().Fields(), FieldSelf(&component), values.Root(), context);
    ASSERT_EQ(context.Error(), "");
}
