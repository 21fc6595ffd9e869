/*
 * Makes the probe types known to the content system by registering their names and listing the
 * fields that content may set. The registrations sit at namespace scope and so take effect before
 * any test runs.
 */
#include "ContentProbes.h"

// The numbers must match the order of the enumerators in ProbeKind.
REGISTER_ENUM(ProbeKind, {"Plain", 0}, {"Striped", 1}, {"Dotted", 2});
REGISTER_COMPONENT(ProbeLabel, Component);
REGISTER_COMPONENT(ProbeLink, Component);
REGISTER_ASSET(ProbeSettings, Asset);

// ProbeSize is not registered itself; it is read as a record inside ProbeLabel's _size.
void ProbeSize::Describe(Fields<ProbeSize>& fields) {
    fields.Add("width", &ProbeSize::width);
    fields.Add("height", &ProbeSize::height);
}

// These strings are the keys used in the JSON. The counter created is left out, so content cannot
// set it.
void ProbeLabel::Describe(Fields<ProbeLabel>& fields) {
    fields.Add("_label", &ProbeLabel::_label);
    fields.Add("_weight", &ProbeLabel::_weight);
    fields.Add("_kind", &ProbeLabel::_kind);
    fields.Add("_size", &ProbeLabel::_size);
    fields.Hidden("_hits", &ProbeLabel::_hits);
}

void ProbeLink::Describe(Fields<ProbeLink>& fields) {
    fields.Add("_target", &ProbeLink::_target);
    fields.Add("_anchor", &ProbeLink::_anchor);
    fields.Add("_label", &ProbeLink::_label);
    fields.Add("_template", &ProbeLink::_template);
    fields.Add("_settings", &ProbeLink::_settings);
}

void ProbeSettings::Describe(Fields<ProbeSettings>& fields) {
    fields.Add("_startMoney", &ProbeSettings::_startMoney);
    fields.Add("_prices", &ProbeSettings::_prices);
    fields.Add("_favourite", &ProbeSettings::_favourite);
    fields.Add("_next", &ProbeSettings::_next);
    fields.Add("_note", &ProbeSettings::_note);
}

// Notes stand in for the model and sound recipes that other modules read through their own loaders.
static const bool noteLoader = (Resources::RegisterLoader(".note.txt",
                                                          [](const ResourceFile& file) {
                                                              // The comma after the registration makes the
                                                              // static's initialiser yield true, whatever
                                                              // RegisterLoader returns. Only the text is filled in
                                                              // here; the resource's name comes from the caller.
                                                              auto note = std::make_unique<ProbeNote>();
                                                              note->text = file.text;
                                                              return std::unique_ptr<Asset>(std::move(note));
                                                          }),
                                true);
