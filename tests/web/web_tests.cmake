# A test program of the layer or the flows built for the web page and run in headless
# Chromium as one test of CTest (tests/web/run_in_browser.py), with the same assertions as on
# the desktop. The tests that need what a page cannot have (other programs started for real,
# POSIX faults, files of other users) are left out by name (tests/web/left_out.txt).
include_guard(GLOBAL)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/left_out.txt web_left_out REGEX "^[^#]")
list(JOIN web_left_out ":" web_left_out)

function(add_web_test target)
    target_link_options(${target} PRIVATE -sENVIRONMENT=web -sEXIT_RUNTIME=0)
    set_target_properties(${target} PROPERTIES SUFFIX ".js")
    add_test(NAME web.${target}
        COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/web/run_in_browser.py
                $<TARGET_FILE:${target}> --gtest_filter=-${web_left_out})
    set_tests_properties(web.${target} PROPERTIES TIMEOUT 1800)
endfunction()
