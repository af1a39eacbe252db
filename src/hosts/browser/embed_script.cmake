# SPDX-License-Identifier: GPL-2.0-or-later
# Writes OUTPUT: the page TEMPLATE with the program's SCRIPT in place of its
# marker, each of the PAGE_SCRIPTS (files beside the template, their names
# separated by commas) in place of the template's
# <script src="NAME"></script>, and each of the PAGE_STYLES in place of its
# <link rel="stylesheet" href="NAME">, so that the page needs no other file.
get_filename_component(template_dir ${TEMPLATE} DIRECTORY)
file(READ ${TEMPLATE} page)

# Puts the text of `file` inside the page in place of `marker`, in a script
# element that opens with `opening` (or a style element, when `opening`
# opens one).
function(embed marker opening file)
  set(tag script)
  if(opening MATCHES "^<style")
    set(tag style)
  endif()
  file(READ ${file} script)
  string(FIND "${script}" "</${tag}" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${file} holds </${tag} and cannot be put inside the page")
  endif()
  string(FIND "${page}" "${marker}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} has no ${marker}")
  endif()
  string(REPLACE "${marker}" "${opening}\n${script}</${tag}>" page "${page}")
  set(page "${page}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" page_styles "${PAGE_STYLES}")
foreach(name IN LISTS page_styles)
  embed("<link rel=\"stylesheet\" href=\"${name}\">" "<style>" ${template_dir}/${name})
endforeach()
string(REPLACE "," ";" page_scripts "${PAGE_SCRIPTS}")
foreach(name IN LISTS page_scripts)
  embed("<script src=\"${name}\"></script>" "<script>" ${template_dir}/${name})
endforeach()
embed("<script id=\"program\"></script>" "<script id=\"program\">" ${SCRIPT})
file(WRITE ${OUTPUT} "${page}")
