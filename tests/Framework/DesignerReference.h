#pragma once

#include "Engine/Content/Json.h"
#include "Engine/Scene/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

/// Sets designer-set fields of a component from JSON, where a reference written as the number n is objects[n].
inline void SetFields(Component& component, const std::string& json, std::vector<Object*> objects = {}) {
    struct ById : ReadContext {
        std::vector<Object*> objects;
        Object* Resolve(JsonView value, const std::type_info&) override {
            return objects.at(static_cast<size_t>(value.AsInt64()));
        }
    } context;
    context.objects = std::move(objects);
    JsonDocument values = *JsonDocument::Parse(json);
    ReadFields(component.Type().Fields(), FieldSelf(&component), values.Root(), context);
    ASSERT_EQ(context.Error(), "");
}
