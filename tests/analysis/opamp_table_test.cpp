// The table of the catalogue's parts in the worked example's series circuit: its caption with
// the model, the rows in the fits' order, "non indicato" where a datasheet is silent, and the
// peak against the swing on the supply.
#include "analysis/analysis.h"
#include "analysis/opamp_table.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using analysis::Supply;

analysis::Panel Worked(const analysis::Options& options) {
    return std::get<analysis::Panel>(
        analysis::Analyse({u"20", u"100", u"1000", u"1E-8", u"1E-8", options}));
}

const std::vector<std::u16string>& Row(const analysis::TextTable& t, std::u16string_view part) {
    for (const auto& row : t.rows)
        if (row[0] == part)
            return row;
    ADD_FAILURE() << "no row";
    return t.rows.front();
}

TEST(OpAmpTable, NamesTheModelAndFollowsTheFits) {
    const analysis::Panel panel = Worked({});
    const analysis::TextTable t = analysis::OpAmpTable(panel.opAmps, 1, {}, u',');
    EXPECT_TRUE(t.caption.starts_with(u"Operazionali in commercio"));
    EXPECT_NE(t.caption.find(u"A0 = 10\u2075"), std::u16string::npos);
    EXPECT_NE(t.caption.find(u"1,5 V da ciascuna alimentazione"), std::u16string::npos);
    EXPECT_NE(t.note.find(u"duale \u00b112 V, 1 V di picco"), std::u16string::npos);
    EXPECT_NE(t.note.find(u"slew rate richiesto 6,23 V/ms"), std::u16string::npos);
    EXPECT_EQ(t.head[5], u"Slew rate (ne serve 6,23 V/ms)");
    ASSERT_EQ(t.rows.size(), analysis::OpAmpCatalogue().size());
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        EXPECT_EQ(t.rows[i].size(), t.head.size());
        EXPECT_EQ(t.rows[i][0], std::u16string(panel.opAmps[i].opAmp->part.begin(),
                                               panel.opAmps[i].opAmp->part.end()));
        EXPECT_EQ(t.rows[i].back(), analysis::VerdictText(panel.opAmps[i].verdict));
    }
    EXPECT_EQ(t.rows.front().back(), u"adatto");
    // 16 MHz at a noise gain of 213 about 1 kHz: its pole's lag, in quadrature, moves the
    // figures by tenths of a per cent only.
    EXPECT_EQ(Row(t, u"LM833"), (std::vector<std::u16string>{
        u"LM833", u"16,0 MHz", u"\u22120,06 %", u"+0,08 %", u"\u22120,21 %", u"7,00 V/\u00b5s",
        u"s\u00ec", u"adatto"}));
    // No GBW: no shift and no verdict; no slew rate stated either.
    EXPECT_EQ(Row(t, u"OPA2340"), (std::vector<std::u16string>{
        u"OPA2340", u"non indicato", u"non indicato", u"non indicato", u"non indicato",
        u"non indicato", u"s\u00ec", u"nessun giudizio: GBW non indicato"}));
}

TEST(OpAmpTable, TellsThePeakAgainstTheSwingOnTheSupply) {
    const struct {
        double amplitude;
        Supply supply;
        const char16_t* fits;
    } cases[] = {
        {10.5, {Supply::Kind::Dual, 12}, u"s\u00ec"},
        {10.6, {Supply::Kind::Dual, 12}, u"no"},
        {3, {Supply::Kind::Single, 9}, u"s\u00ec"},
        {3.1, {Supply::Kind::Single, 9}, u"no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amplitude);
        analysis::Options options;
        options.amplitude = c.amplitude;
        options.supply = c.supply;
        const analysis::Panel panel = Worked(options);
        const analysis::TextTable t = analysis::OpAmpTable(panel.opAmps, c.amplitude, c.supply, u',');
        for (const auto& row : t.rows)
            EXPECT_EQ(row[6], c.fits) << std::string(row[0].begin(), row[0].end());
    }
}

}  // namespace
