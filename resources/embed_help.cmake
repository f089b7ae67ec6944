# Turns the help pages of resources/help into C++ arrays of help_page, one per book, so that
# the HTML files stay the source of the help. Each page gives its context number (meta
# context-number) and its title; the index page comes first. The pages share help/help.css:
# the comment line "<!-- style: help.css -->" in a page's head is replaced here by a style
# element holding it, so that the compiled pages need nothing from outside. The PNG pictures of
# a book's folder, which its pages show, are compiled in beside them.
#
#   cmake -DHELP_DIR=<resources/help> -DOUTPUT=<file.inc> -P embed_help.cmake
cmake_minimum_required(VERSION 3.22)

set(delimiter "qvxhelp")
set(style_link "<!-- style: help.css -->")
file(READ "${HELP_DIR}/help.css" style)
set(style_block "<style type=\"text/css\">\n${style}</style>")

# The C string literal of a short text.
function(c_string text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(page_entry file out)
    file(READ "${file}" html)
    get_filename_component(name "${file}" NAME)
    if(NOT html MATCHES "name=\"context-number\" content=\"([0-9]+)\"")
        message(FATAL_ERROR "${file}: no context-number meta line")
    endif()
    set(context "${CMAKE_MATCH_1}")
    string(REPLACE "${style_link}" "${style_block}" html "${html}")
    if(NOT html MATCHES "<title>([^<]*)</title>")
        message(FATAL_ERROR "${file}: no title")
    endif()
    string(REPLACE "&amp;" "&" title "${CMAKE_MATCH_1}")
    c_string("${title}" title)
    string(FIND "${html}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${file}: holds the raw-string delimiter )${delimiter}\"")
    endif()
    set(${out} "    {${context}, \"${name}\", ${title},\n     R\"${delimiter}(${html})${delimiter}\"},\n"
        PARENT_SCOPE)
endfunction()

# The bytes of a picture as an array, and its entry in the book's table of pictures.
function(picture_entry book file index bytes_out entry_out)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
           "\\1\n    " hex "${hex}")
    get_filename_component(name "${file}" NAME)
    set(${bytes_out} "constexpr unsigned char ${book}_picture_${index}[] = {\n    ${hex}\n};\n"
        PARENT_SCOPE)
    set(${entry_out} "    {\"${name}\", ${book}_picture_${index}, sizeof ${book}_picture_${index}},\n"
        PARENT_SCOPE)
endfunction()

set(text "// Generated from resources/help by resources/embed_help.cmake; do not edit.\n")
foreach(book quadvx winhelp)
    file(GLOB pictures "${HELP_DIR}/${book}/*.png")
    list(SORT pictures)
    set(entries "")
    set(index 0)
    foreach(picture IN LISTS pictures)
        picture_entry(${book} "${picture}" ${index} bytes entry)
        string(APPEND text "\n${bytes}")
        string(APPEND entries "${entry}")
        math(EXPR index "${index} + 1")
    endforeach()
    if(entries STREQUAL "")
        string(APPEND text "\nconstexpr std::span<const help_picture> ${book}_pictures;\n")
    else()
        string(APPEND text "\nconstexpr help_picture ${book}_pictures[] = {\n${entries}};\n")
    endif()
    file(GLOB pages "${HELP_DIR}/${book}/*.html")
    list(SORT pages)
    set(index "${HELP_DIR}/${book}/index.html")
    list(REMOVE_ITEM pages "${index}")
    list(PREPEND pages "${index}")
    string(APPEND text "\nconstexpr help_page ${book}_pages[] = {\n")
    foreach(page IN LISTS pages)
        page_entry("${page}" entry)
        string(APPEND text "${entry}")
    endforeach()
    string(APPEND text "};\n")
endforeach()

# Rewrite only on a change, so that an unchanged help does not rebuild the program.
set(old "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
