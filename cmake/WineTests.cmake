# Tests of the Windows build, run under Wine (GoogleTest is built for mingw in tests/): the
# fixture that every test requires.
#
# Fixture "wine": the test wine_start keeps the wineservers of both prefixes running (-p)
# and starts a private Xvfb; wine_stop ends them (wineserver -k). A test that runs a Windows
# program adds, as the suites here do:
#     add_test(NAME my_test COMMAND my_test_exe)          # the emulator is prepended by CTest
#     set_tests_properties(my_test PROPERTIES ${PASSABANDA_TEST_PROPERTIES})
# or, for a script that starts programs itself, runs them through
#     ${PASSABANDA_WINE_RUN} <program.exe> [arguments]
# (cmake/wine-run.sh <PASSABANDA_WINE_DIR>), which takes the fixture's Xvfb display from
# <PASSABANDA_WINE_DIR>/display, so windows can be shown. Label windows comes with the folder.

# The test programs run only under Wine, which building needs not: GoogleTest lists their
# tests when ctest runs, not after each link.
list(APPEND PASSABANDA_GTEST_DISCOVERY DISCOVERY_MODE PRE_TEST)

set(PASSABANDA_WINE_RUN "${PROJECT_SOURCE_DIR}/cmake/wine-run.sh" "${PASSABANDA_WINE_DIR}")
set(wine_fixture "${PROJECT_SOURCE_DIR}/cmake/wine-fixture.sh")
add_test(NAME wine_start COMMAND sh ${wine_fixture} start ${PASSABANDA_WINE_DIR})
add_test(NAME wine_stop COMMAND sh ${wine_fixture} stop ${PASSABANDA_WINE_DIR})
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
