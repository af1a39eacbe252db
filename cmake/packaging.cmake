# SPDX-License-Identifier: GPL-2.0-or-later
# What `cmake --install` puts under the prefix, and the Debian package that
# `cpack -G DEB` makes of the same files (scripts/package).

set(MORVANDIA_APP_ID example.c_seed_79d01a3e.morvandia)
set(MORVANDIA_MAINTAINER "Morvandia maintainers <maintainers@users.noreply.c-seed-79d01a3e.example>")

if(MORVANDIA_DEBIAN_GAME)
  set(program_folder games)
else()
  set(program_folder bin)
endif()
install(TARGETS morvandia RUNTIME DESTINATION ${program_folder})
if(MORVANDIA_DEBIAN_GAME)
  # The stripped program without the compiler's notes, as Debian's own
  # packaging tools leave it.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
                    \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_folder}/morvandia)
  endif()")
endif()

# The manual pages compressed, and the changelog, as Debian keeps them. The
# English page is the untranslated one; the Spanish one is its translation,
# in the folder of its language.
set(docs_out ${CMAKE_BINARY_DIR}/docs)
set(english_manual ${docs_out}/man/man6/morvandia.6)
set(spanish_manual ${docs_out}/man/es/man6/morvandia.6)
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${docs_out}/changelog @ONLY)
add_custom_command(OUTPUT ${english_manual}.gz ${spanish_manual}.gz ${docs_out}/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${docs_out}/man/man6 ${docs_out}/man/es/man6
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/morvandia.en.6 ${english_manual}
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/morvandia.6 ${spanish_manual}
                   COMMAND gzip -9nf ${english_manual} ${spanish_manual}
                   COMMAND gzip -9nkf ${docs_out}/changelog
                   DEPENDS ${PROJECT_SOURCE_DIR}/docs/morvandia.en.6 ${PROJECT_SOURCE_DIR}/docs/morvandia.6
                           ${docs_out}/changelog
                   COMMENT "Compressing the manual pages and the changelog")
add_custom_target(compressed_docs ALL DEPENDS ${english_manual}.gz ${spanish_manual}.gz ${docs_out}/changelog.gz)

install(FILES ${english_manual}.gz DESTINATION share/man/man6)
install(FILES ${spanish_manual}.gz DESTINATION share/man/es/man6)
install(FILES docs/morvandia.desktop DESTINATION share/applications)
install(FILES docs/${MORVANDIA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${MORVANDIA_ICON_THEME}/ DESTINATION share/icons/hicolor)
install(FILES docs/copyright ${docs_out}/changelog.gz DESTINATION share/doc/morvandia)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvandia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${MORVANDIA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text adventure in Spanish or English: escape from a stronghold")
# Lines of at most 80 characters, without semicolons (CMake would take them for
# a list separator) and without straight double quotes (CPack loses them).
set(CPACK_PACKAGE_DESCRIPTION
    "You wake inside Morvandia, a stronghold of 55 rooms, and must get out.
Each turn the game asks “¿Qué desea hacer?”, you type a short command in
Spanish, and the game answers in prose typed out in a window framed as a
stone tablet. It was first made for the 80x25 text screen of a DOS PC and
runs here whole: in a terminal, in a window of its own, or as plain text
for screen readers. With --lang=en the whole game is in English, and the
traces of its games replay in either edition.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
