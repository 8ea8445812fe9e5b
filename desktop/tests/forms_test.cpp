/*
 * Checks how an input form is put together from two sources: the model package, which declares a
 * capability's fields and SI units, and a document record, which supplies example values and
 * units. Registered capabilities go through form_for, while build_form is called with a hand-made
 * document so that one source can be varied alone. Some tests reach fields by index and so depend
 * on declaration order; others look them up by symbol through field_of.
 */
#include "olv/desktop/data.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Forms, AbsorberFieldsInDeclarationOrder) {
    auto form = data::form_for("chemeng_absorber_transfer_units");
    ASSERT_TRUE(form);
    const char* symbols[] = {"y1", "y2", "x2", "m", "A", "HOG"};
    const char* values[] = {"0.02", "0.001", "0", "1.2", "1.5", "0.6"};
    ASSERT_EQ(form->fields.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(form->fields[i].symbol, symbols[i]);
        EXPECT_EQ(form->fields[i].value, values[i]) << symbols[i];
        EXPECT_EQ(form->fields[i].example_value, values[i]);
    }
    // The first five inputs are dimensionless, which shows as an empty unit; only HOG, a length,
    // carries one.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(form->fields[i].si_unit, "");
        EXPECT_EQ(form->fields[i].unit, "");
    }
    EXPECT_EQ(form->fields[5].si_unit, "m");
    EXPECT_EQ(form->fields[5].unit, "m");
    EXPECT_FALSE(form->target);
    EXPECT_FALSE(form->choose_target);
    EXPECT_EQ(form->model, "chemical_engineering");
    EXPECT_EQ(form->key, "chemeng_absorber_transfer_units");
}

// The field with a symbol; a test that names a field that is not there
// fails instead of asserting nothing.
const data::FormField& field_of(const data::Form& form, std::string_view symbol) {
    // Static, so the reference returned on failure outlives the call. A found field instead refers
    // into the form, which the caller must keep alive.
    static const data::FormField missing;
    const auto found = std::find_if(form.fields.begin(), form.fields.end(),
                                    [&](const data::FormField& field) { return field.symbol == symbol; });
    if (found == form.fields.end()) {
        ADD_FAILURE() << "no field " << symbol << " in " << form.key;
        return missing;
    }
    return *found;
}

TEST(Forms, ChoiceAndUnits) {
    auto form = data::form_for("chemeng_adiabatic_flame_temperature");
    ASSERT_TRUE(form);
    const data::FormField& fuel = field_of(*form, "fuel");
    EXPECT_EQ(fuel.type, "choice");
    EXPECT_EQ(fuel.choices.size(), 8u);
    EXPECT_EQ(fuel.value, "CH4");
    const data::FormField& t_in = field_of(*form, "T_in");
    EXPECT_EQ(t_in.value, "300");
    EXPECT_EQ(t_in.unit, "K");
}

TEST(Forms, OptionalInputsWithoutExample) {
    auto form = data::form_for("chemeng_pump_head");
    ASSERT_TRUE(form);
    std::vector<std::string> optional;
    for (const auto& field : form->fields)
        if (!field.required) {
            // With no example to draw on, the value stays empty and the unit falls back to the SI
            // unit.
            EXPECT_EQ(field.value, "") << field.symbol;
            EXPECT_EQ(field.unit, field.si_unit) << field.symbol;
            optional.push_back(field.symbol);
        }
    // Keeps the loop from passing without having checked anything.
    EXPECT_GE(optional.size(), 5u);
}

TEST(Forms, UnknownKeyGivesNone) {
    EXPECT_FALSE(data::form_for("chemeng_no_such_capability"));
    // A document record alone does not make a form.
    data::ModelDoc doc;
    // Indexing creates the record, so the document knows this key while the package does not.
    doc.caps["chemeng_only_in_doc"].name = "x";
    EXPECT_FALSE(data::build_form(lib::model(), doc, "chemical_engineering", "chemeng_only_in_doc"));
}

TEST(Forms, ExampleUnitOverridesTheSiUnitAndEmptyDocumentLeavesValuesEmpty) {
    const pack::Package& package = lib::model();
    data::ModelDoc doc;
    // An example is a value with its unit: 60 cm replaces the default metre as the shown unit,
    // while si_unit stays m.
    doc.caps["chemeng_absorber_transfer_units"].example["HOG"] = {"60", "cm"};
    auto form = data::build_form(package, doc, "chemical_engineering", "chemeng_absorber_transfer_units");
    ASSERT_TRUE(form);
    const auto& hog = form->fields[5];
    EXPECT_EQ(hog.value, "60");
    EXPECT_EQ(hog.unit, "cm");
    EXPECT_EQ(hog.example_unit, "cm");
    EXPECT_EQ(hog.si_unit, "m");
    // y1 has no example in this document, so its value is empty, though the registered document
    // gives 0.02.
    EXPECT_EQ(form->fields[0].value, "");

    // A kind without a unit and an unknown kind give the same empty string, so a caller can't tell
    // them apart.
    EXPECT_EQ(data::kind_unit(package, "number"), "");
    EXPECT_EQ(data::kind_unit(package, "no_such_kind"), "");
}

} // namespace
