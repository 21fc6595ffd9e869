/*
 * Declares the small components and assets used by the content tests, together with the fixture
 * that selects their content folder. Their fields cover the kinds of value content can hold: text,
 * numbers, an enum, a nested record, a map and references. Counters and flags set in the hooks let
 * a test see afterwards whether and when a hook ran.
 */
#pragma once

#include "Engine/Content/Resources.h"
#include "Support/ContentWorld.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

// Small components and assets that the content fixtures describe.

enum class ProbeKind { Plain, Striped, Dotted };

struct ProbeSize {
    static void Describe(Fields<ProbeSize>& fields);
    float width = 1;
    float height = 1;
};

class ProbeLabel : public Component {
public:
    static void Describe(Fields<ProbeLabel>& fields);

    std::string _label;
    float _weight = 0;
    ProbeKind _kind = ProbeKind::Plain;
    ProbeSize _size;
    int _hits = 0;
    int created = 0;

protected:
    // Stays 0 on a template and becomes 1 on an instance, which is how tests tell whether the hook
    // ran.
    void OnCreate() override { ++created; }
};

class ProbeSettings;
class ProbeNote;

class ProbeLink : public Component {
public:
    static void Describe(Fields<ProbeLink>& fields);

    Ref<SceneObject> _target;
    Ref<Transform> _anchor;
    Ref<ProbeLabel> _label;
    Ref<SceneObject> _template;
    Ref<ProbeSettings> _settings;
    bool targetSetAtCreate = false;

protected:
    // Records whether the reference was already set when the hook ran; looking at it after the
    // load could not show the order.
    void OnCreate() override { targetSetAtCreate = bool(_target); }
};

class ProbeNote : public Asset {
public:
    std::string text;
};

class ProbeSettings : public Asset {
public:
    static void Describe(Fields<ProbeSettings>& fields);

    int _startMoney = 0;
    std::map<std::string, int> _prices;
    Ref<ProbeLabel> _favourite;
    // Two settings can point at each other through this field, so loading has to cope with a
    // circle.
    Ref<ProbeSettings> _next;
    Ref<ProbeNote> _note;
    int loaded = 0;

protected:
    void OnLoaded() override { ++loaded; }
};

/// A world whose content folder is one of the fixture folders beside this file.
class ContentTest : public ContentWorld {
protected:
    // Built from this header's own path, so it does not depend on the test that uses it.
    static std::filesystem::path Fixtures() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

    void UseContent(const std::string& folder) { ReadContentFrom(Fixtures() / folder); }
};
