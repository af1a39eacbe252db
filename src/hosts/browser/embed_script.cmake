# SPDX-License-Identifier: GPL-2.0-or-later
# Writes OUTPUT: the page TEMPLATE with the program's SCRIPT in place of its
# marker, so that the page needs no other file.
file(READ ${TEMPLATE} page)
file(READ ${SCRIPT} script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds </script and cannot be put inside the page")
endif()
set(marker "<script id=\"program\"></script>")
string(FIND "${page}" "${marker}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${TEMPLATE} has no ${marker}")
endif()
string(REPLACE "${marker}" "<script id=\"program\">\n${script}</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
