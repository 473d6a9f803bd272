// The design commands read and write numbers alike under an Italian C locale, which writes
// and reads the comma in printf and strtod. glibc names it it_IT.UTF-8; msvcrt under Windows
// knows it as it_IT or Italian_Italy.1252.
#include "design/design.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

class ItalianLocale : public testing::Test {
protected:
    void SetUp() override {
        const char* set = nullptr;
        for (const char* name : {"it_IT.UTF-8", "it_IT", "Italian_Italy.1252"})
            if (!set) set = std::setlocale(LC_ALL, name);
        ASSERT_NE(set, nullptr) << "no Italian locale is installed (it_IT.UTF-8 under Linux)";
        if (std::strcmp(std::localeconv()->decimal_point, ",") != 0)
            GTEST_SKIP() << "this C library's Italian locale keeps the point: musl, as under "
                            "WASI, has no LC_NUMERIC, so no comma could be misread";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(ItalianLocale, ReadsAndWritesThePoint) {
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5) << "the C library does not read the comma";
    EXPECT_EQ(design::ReadNumber(u"1.23"), 1.23);
    EXPECT_EQ(design::ReadNumber(u"1,23"), 1.0);
    EXPECT_EQ(design::FormatScientific(15915.4943, design::DisplayPattern::Resistor, u'.'),
              u"159.15E+02");

    const auto result =
        design::ResistorDesign(u"20", u"100", u"1000", u"1E-8", u"1.2E-8", u'.');
    const auto& r = std::get<design::ResistorTexts>(result);
    EXPECT_EQ(r.r1, u"159.15E+02");
    EXPECT_EQ(r.r2, u"757.88E+00");
    EXPECT_EQ(r.r3, u"291.78E+03");
}

}  // namespace
