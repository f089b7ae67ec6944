# The program's web page, from the executable `quadrivex` linked for the browser:
#   site/        index.html, quadrivex.js and quadrivex.wasm, the help pages and the icons: what
#                a static web host serves as it stands;
#   quadrivex.html  the same page in one file (the module inside it), which runs from a folder.
# brightf.htm lies in the page's own file system, beside the program, where the About box looks.
set(web_site ${CMAKE_BINARY_DIR}/site)
set_target_properties(quadrivex PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${web_site})
target_link_options(quadrivex PRIVATE
    "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/resources/brightf.htm@/quadrivex/brightf.htm"
    -sENVIRONMENT=web)

file(GLOB web_help_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/help/*/*.html
     ${PROJECT_SOURCE_DIR}/resources/help/*/*.png ${PROJECT_SOURCE_DIR}/resources/help/*.css)
file(GLOB web_icons ${PROJECT_SOURCE_DIR}/resources/desktop/icons/*.png)
add_custom_command(TARGET quadrivex POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/platform/web/index.html
            ${web_site}/index.html
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_site}/icons ${web_site}/help
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_icons} ${web_site}/icons
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources/help ${web_site}/help
    COMMAND ${CMAKE_COMMAND} -E remove ${web_site}/help/README.md
    COMMAND python3 ${PROJECT_SOURCE_DIR}/platform/web/single_file.py ${web_site}
            ${CMAKE_BINARY_DIR}/quadrivex.html
    COMMENT "The web page: build-web/site/ and build-web/quadrivex.html")
