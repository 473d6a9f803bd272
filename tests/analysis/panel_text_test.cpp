// The panel's tables for the worked example, cell by cell, in E24 and E12; the summaries; the
// reading of the panel's own inputs.
#include "analysis/panel_text.h"

#include "tests/analysis/worked_example.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

analysis::Panel Worked(const analysis::Request& request) {
    return std::get<analysis::Panel>(analysis::Analyse(request));
}

const analysis::Request worked{u"20", u"100", u"1000", u"1E-8", u"1E-8"};

TEST(PanelTexts, TheWorkedExampleInE24) {
    using expected::WorkedPanel;
    using expected::WorkedPanelLine;
    const analysis::PanelText t = analysis::PanelTexts(Worked(worked), worked, u',');
    EXPECT_EQ(std::vector{t.parts.caption}, WorkedPanelLine("parts.caption"));
    EXPECT_EQ(t.parts.head, WorkedPanelLine("parts.head"));
    EXPECT_EQ(t.parts.rows, WorkedPanel("parts"));
    EXPECT_EQ(t.performance.rows, WorkedPanel("performance"));
    EXPECT_EQ(t.opAmp.rows, WorkedPanel("opAmp"));
    EXPECT_EQ(std::vector{t.tolerances.caption}, WorkedPanelLine("tolerances.caption"));
    EXPECT_EQ(t.tolerances.rows, WorkedPanel("tolerances"));
    EXPECT_EQ(t.sensitivities.head, WorkedPanelLine("sensitivities.head"));
    EXPECT_EQ(t.sensitivities.rows, WorkedPanel("sensitivities"));
    EXPECT_EQ(std::vector{t.idealSummary}, WorkedPanelLine("idealSummary"));
    EXPECT_EQ(std::vector{t.seriesSummary}, WorkedPanelLine("seriesSummary"));
}

TEST(PanelTexts, FollowTheSeriesTolerancesAmplitudeAndSeparator) {
    analysis::Request request = worked;
    request.series = analysis::Series::E12;
    request.tolerances = {0.005, 0.1};
    request.amplitude = 2.5;
    const analysis::PanelText t = analysis::PanelTexts(Worked(request), request, u'.');
    EXPECT_EQ(t.parts.caption, u"Valori normalizzati (E12)");
    EXPECT_EQ(t.parts.head[2], u"Valore della serie E12");
    // E12 has 15 and 18 but no 16: R1 goes down to 15 kΩ.
    EXPECT_EQ(t.parts.rows[0], (std::vector<std::u16string>{u"R1", u"15.9 k\u03a9", u"15 k\u03a9",
                                                            u"\u22125.75 %"}));
    EXPECT_EQ(t.tolerances.caption, u"Tolleranze: resistori 0.5 %, condensatori 10 %");
    EXPECT_EQ(t.opAmp.rows[3][0], u"Slew rate per 2.5 V di picco a fo");
}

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
    for (const auto& c : cases)
        EXPECT_EQ(analysis::ReadPanelNumber(c.text, u','), c.value)
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    // With the point as the user's separator the comma is no separator.
    EXPECT_EQ(analysis::ReadPanelNumber(u"0,5", u'.'), std::nullopt);
}

}  // namespace
