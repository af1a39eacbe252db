# SPDX-License-Identifier: GPL-2.0-or-later
# The browser build: the program as morvandia.js, with its WebAssembly
# inside, put into the page template; build-web/morvandia.html is the whole
# game in one file. Included from src/CMakeLists.txt.
set(browser_dir ${CMAKE_CURRENT_SOURCE_DIR}/hosts/browser)
add_executable(morvandia_web shell/web_main.cpp)
set_target_properties(morvandia_web PROPERTIES OUTPUT_NAME morvandia SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
target_link_libraries(morvandia_web PRIVATE morvandia_shell)
# The key read and the waits suspend the program (Asyncify) until the page's
# events or timers resume it; the page calls the exported functions with its
# events meanwhile.
target_link_options(morvandia_web PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_IMPORTS=['morvandia_page_wait','morvandia_page_pause','morvandia_page_try_lock','morvandia_page_wait_for_start']"
  -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -lidbfs.js
  "-sEXPORTED_FUNCTIONS=['_main','_morvandia_key_down','_morvandia_text','_morvandia_line','_morvandia_end_run','_morvandia_picture_size','_morvandia_save_trace','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','stringToUTF8','lengthBytesUTF8','addRunDependency','removeRunDependency']"
  --js-library ${browser_dir}/page_library.js)
set_property(TARGET morvandia_web APPEND PROPERTY LINK_DEPENDS ${browser_dir}/page_library.js)

# The page's own scripts and styles, each beside page.html and put inside
# the page in place of its <script src="NAME"></script> or its
# <link rel="stylesheet" href="NAME">.
set(page_scripts
  page_choice.js
  page_words.js
  page_edition.js
  page_storage.js
  page_typing.js
  page_text_view.js
)
set(page_styles
  page_text_view.css
)
list(TRANSFORM page_scripts PREPEND ${browser_dir}/ OUTPUT_VARIABLE page_script_files)
list(JOIN page_scripts "," page_script_names)
list(TRANSFORM page_styles PREPEND ${browser_dir}/ OUTPUT_VARIABLE page_style_files)
list(JOIN page_styles "," page_style_names)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/morvandia.html
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${browser_dir}/page.html -DSCRIPT=$<TARGET_FILE:morvandia_web>
          -DPAGE_SCRIPTS=${page_script_names} -DPAGE_STYLES=${page_style_names}
          -DOUTPUT=${PROJECT_BINARY_DIR}/morvandia.html -P ${browser_dir}/embed_script.cmake
  DEPENDS morvandia_web ${browser_dir}/page.html ${page_script_files} ${page_style_files}
          ${browser_dir}/embed_script.cmake
  COMMENT "Writing morvandia.html")
add_custom_target(morvandia_page ALL DEPENDS ${PROJECT_BINARY_DIR}/morvandia.html)
