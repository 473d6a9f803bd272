// A part of the op-amp catalogue by its name, for the tests; a failure where there is none.
#pragma once

#include "analysis/opamp_catalogue.h"

#include <gtest/gtest.h>

#include <string_view>

namespace analysis_test {

inline const analysis::CatalogueOpAmp& CataloguePart(std::string_view part) {
    for (const auto& op : analysis::OpAmpCatalogue())
        if (op.part == part)
            return op;
    ADD_FAILURE() << "no " << part << " in the catalogue";
    return analysis::OpAmpCatalogue().front();
}

}  // namespace analysis_test
