# A test program of the layer or the flows built for the web page and run in headless
# Chromium as one test of CTest (tests/web/run_in_browser.py), with the same assertions as on
# the desktop. The tests that need what a page cannot have (other programs started for real,
# POSIX faults, a desktop without a text editor) are left out by name (tests/web/left_out.txt).
include_guard(GLOBAL)

function(add_web_test target)
    file(STRINGS ${PROJECT_SOURCE_DIR}/tests/web/left_out.txt left_out REGEX "^[^#]")
    list(JOIN left_out ":" left_out)
    target_link_options(${target} PRIVATE -sENVIRONMENT=web -sEXIT_RUNTIME=0)
    set_target_properties(${target} PROPERTIES SUFFIX ".js")
    add_test(NAME web.${target}
        COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/web/run_in_browser.py
                $<TARGET_FILE:${target}> --gtest_filter=-${left_out})
    set_tests_properties(web.${target} PROPERTIES TIMEOUT 1800)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${PROJECT_SOURCE_DIR}/tests/web/left_out.txt)
endfunction()
