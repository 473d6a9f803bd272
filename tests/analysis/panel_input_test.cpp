// The panel's own controls: the numbers it reads, the ranges it holds them to, the hints of
// what it refuses, and the options an accepted set of controls gives.
#include "analysis/panel_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using analysis::PanelInput;

// The reader returns an optional, so refused text is told apart from a typed zero. A digit on one
// side of the separator is enough ("5." gives 5, ",25" gives 0.25), but a separator alone gives
// nothing. Signs, exponents, spaces, a second separator and the full-width digit one are refused.
TEST(ReadPanelNumber, DigitsWithOnePointOrTheSeparator) {
    const struct {
        const char16_t* text;
        std::optional<double> value;
    } cases[] = {
        {u"1", 1},      {u"0,5", 0.5},   {u"0.5", 0.5},       {u"5.", 5},
        {u",25", 0.25}, {u"100", 100},   {u"", std::nullopt}, {u",", std::nullopt},
        {u"-1", std::nullopt},  {u"1e3", std::nullopt}, {u" 1", std::nullopt},
        {u"1,5,", std::nullopt}, {u"1.5,2", std::nullopt}, {u"\uff11", std::nullopt},
    };
    // The point is accepted beside the comma passed here, so "0,5" and "0.5" both give 0.5.
    for (const auto& c : cases)
        EXPECT_EQ(analysis::ReadPanelNumber(c.text, u','), c.value)
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    // With the point as the user's separator the comma is no separator.
    EXPECT_EQ(analysis::ReadPanelNumber(u"0,5", u'.'), std::nullopt);
}

// The range is half open: 0 and 99,99 pass in the cases below, 100 and 100.5 do not. The example
// at the end is written with a comma because those cases are read with the comma as separator.
constexpr char16_t ToleranceHint[] =
    u"Scrivi una tolleranza in % da 0 a meno di 100, ad es. 1 o 0,5";
// Shared by the amplitude, the GBW, the supply voltage and the load, for which 0 is refused,
// unlike for a tolerance.
constexpr char16_t PositiveHint[] = u"Scrivi un numero maggiore di 0, ad es. 1 o 0,5";

constexpr auto Dual = analysis::Supply::Kind::Dual;
constexpr auto Single = analysis::Supply::Kind::Single;

// Each row fills all six texts and lists the inputs expected back as refused. One bad text does
// not stop the reading: the third row gets four refusals from a single call.
TEST(ReadPanelControls, RefusesEachTextOutOfItsRangeWithItsHint) {
    const struct {
        // In order: resistor tolerance and capacitor tolerance in %, amplitude, GBW in MHz, supply
        // volts, load in kΩ.
        std::array<std::u16string_view, 6> texts;
        analysis::Supply::Kind supply;
        bool singlePole;
        // Compared as a vector, so the refusals must come in the order of the texts; empty means
        // the controls are accepted.
        std::vector<PanelInput> refused;
    } cases[] = {
        {{u"1", u"5", u"1", u"1", u"12", u"10"}, Dual, false, {}},
        // The GBW counts only for the pole, the load only on a single supply.
        {{u"0", u"99,99", u"0,001", u"x", u"4,5", u"x"}, Dual, false, {}},
        {{u"100", u"5%", u"0", u"", u"12", u"10"}, Dual, true,
         {PanelInput::ResistorTolerance, PanelInput::CapacitorTolerance, PanelInput::Amplitude,
          PanelInput::Gbw}},
        {{u"1", u"100.5", u"-1", u"0", u"12", u"10"}, Dual, true,
         {PanelInput::CapacitorTolerance, PanelInput::Amplitude, PanelInput::Gbw}},
        {{u"1", u"5", u"1", u"x", u"12", u"10"}, Dual, true, {PanelInput::Gbw}},
        {{u"1", u"5", u"1", u"1", u"0", u"0"}, Dual, false, {PanelInput::SupplyVolts}},
        {{u"1", u"5", u"1", u"1", u"", u"0"}, Single, false,
         {PanelInput::SupplyVolts, PanelInput::Load}},
        {{u"1", u"5", u"1", u"1", u"9", u"0,1"}, Single, false, {}},
    };
    for (const auto& c : cases) {
        analysis::PanelControls controls;
        controls.texts = c.texts;
        controls.singlePole = c.singlePole;
        controls.supply = c.supply;
        const auto answer = analysis::ReadPanelControls(controls, u',');
        std::vector<PanelInput> refused;
        // Accepted controls hold options instead of refusals, which leaves the list empty and lets
        // the one comparison below serve both outcomes.
        if (const auto* r = std::get_if<std::vector<analysis::Refusal>>(&answer))
            for (const auto& refusal : *r) {
                refused.push_back(refusal.input);
                const bool tolerance = refusal.input == PanelInput::ResistorTolerance ||
                                       refusal.input == PanelInput::CapacitorTolerance;
                EXPECT_EQ(refusal.hint, tolerance ? ToleranceHint : PositiveHint);
            }
        EXPECT_EQ(refused, c.refused) << std::string(c.texts[1].begin(), c.texts[1].end());
    }
}

// One set of controls is changed step by step, so each later reading keeps the texts and choices
// set before it.
TEST(ReadPanelControls, GivesTheOptionsTheControlsAskFor) {
    analysis::PanelControls controls;
    controls.texts = {u"0.5", u"10", u"2,5", u"0,5", u"15", u"4,7"};
    controls.series = analysis::Series::E96;
    controls.capacitorSeries = analysis::Series::E6;
    controls.singlePole = true;
    controls.dialect = analysis::SpiceDialect::LTspice;
    const auto answer = analysis::ReadPanelControls(controls, u',');
    ASSERT_TRUE(std::holds_alternative<analysis::Options>(answer));
    const auto& o = std::get<analysis::Options>(answer);
    EXPECT_EQ(o.series, analysis::Series::E96);
    EXPECT_EQ(o.capacitorSeries, analysis::Series::E6);
    // Percentages become fractions: 0.5 / 100 = 0.005.
    EXPECT_EQ(o.tolerances.resistor, 0.005);
    EXPECT_EQ(o.tolerances.capacitor, 0.1);
    EXPECT_EQ(o.amplitude, 2.5);
    // The text is in MHz and the option in Hz: 0,5 · 10⁶ = 5e5.
    EXPECT_EQ(o.opAmp.gbw, 5e5);
    EXPECT_EQ(o.opAmp.a0, 1e5);
    EXPECT_EQ(o.dialect, analysis::SpiceDialect::LTspice);
    // No supply was set above, so this also pins dual as the controls' default.
    EXPECT_EQ(o.supply.kind, Dual);
    EXPECT_EQ(o.supply.volts, 15);
    // On a dual supply the typed 4,7 is passed over for the default load; on a single one it
    // counts, as 4700 Ω.
    EXPECT_EQ(o.load, analysis::DefaultLoad);
    controls.supply = Single;
    const auto single = std::get<analysis::Options>(analysis::ReadPanelControls(controls, u','));
    EXPECT_EQ(single.supply.kind, Single);
    EXPECT_EQ(single.supply.volts, 15);
    EXPECT_EQ(single.load, 4700);
    controls.supply = Dual;
    // The GBW text still reads 0,5, yet without the single pole the op-amp must come out ideal.
    controls.singlePole = false;
    const auto ideal = analysis::ReadPanelControls(controls, u',');
    EXPECT_TRUE(std::get<analysis::Options>(ideal).opAmp.Ideal());
    // The hint writes its example with the user's separator.
    controls.texts[0] = u"";
    const auto point = analysis::ReadPanelControls(controls, u'.');
    EXPECT_EQ(std::get<std::vector<analysis::Refusal>>(point).at(0).hint,
              u"Scrivi una tolleranza in % da 0 a meno di 100, ad es. 1 o 0.5");
}

TEST(PanelChoices, TheInputsByNameAndTheSixResistorSeries) {
    EXPECT_EQ(analysis::PanelInputName(PanelInput::ResistorTolerance), "resistorTolerance");
    EXPECT_EQ(analysis::PanelInputName(PanelInput::CapacitorTolerance), "capacitorTolerance");
    EXPECT_EQ(analysis::PanelInputName(PanelInput::Amplitude), "amplitude");
    EXPECT_EQ(analysis::PanelInputName(PanelInput::Gbw), "gbw");
    EXPECT_EQ(analysis::PanelInputName(PanelInput::SupplyVolts), "supplyVolts");
    EXPECT_EQ(analysis::PanelInputName(PanelInput::Load), "load");
    const analysis::SupplyChoice supply = analysis::SupplyKindChoice(u',');
    EXPECT_EQ(supply.choice.names, (std::vector<std::u16string>{u"duale \u00b1V", u"singola V"}));
    EXPECT_EQ(supply.choice.chosen, 0u);
    // Parallel to the names: 12 V goes with the dual supply, 9 V with the single one.
    EXPECT_EQ(supply.volts, (std::vector<std::u16string>{u"12", u"9"}));
    const analysis::Choice series = analysis::ResistorSeriesChoice();
    EXPECT_EQ(series.names,
              (std::vector<std::u16string>{u"E6", u"E12", u"E24", u"E48", u"E96", u"E192"}));
    EXPECT_EQ(series.names.at(series.chosen), u"E24");
    const analysis::Choice capacitors = analysis::CapacitorSeriesChoice();
    EXPECT_EQ(capacitors.names,
              (std::vector<std::u16string>{u"come scritti", u"E3", u"E6", u"E12", u"E24"}));
    EXPECT_EQ(capacitors.names.at(capacitors.chosen), u"come scritti");
    // The series are matched to the names by index, so the sizes must agree before the entries are
    // read; the empty first entry stands for "come scritti".
    ASSERT_EQ(std::size(analysis::CapacitorSeriesChoices), capacitors.names.size());
    EXPECT_EQ(analysis::CapacitorSeriesChoices[0], std::nullopt);
    EXPECT_EQ(analysis::CapacitorSeriesChoices[1], analysis::Series::E3);
}

}  // namespace
