# Installing the game like a desktop game: the executable in bin/, its data in
# share/voidarc/, a menu entry, AppStream metainfo, the hicolor icons, a manual
# page and the copyright and changelog; and the Debian package CPack builds from
# the same rules (scripts/package).
include(GNUInstallDirs)

# The game's identity on the desktop. The AppStream id names the desktop entry and
# the metainfo; the homepage is where the metainfo's screenshot is published.
set(VOIDARC_APP_ID "io.github.voidarc.voidarc")
set(VOIDARC_HOMEPAGE "https://voidarc.github.io/")
set(VOIDARC_ICON_NAME "voidarc")
set(VOIDARC_PACKAGE_NAME "voidarc")
# No licence has been chosen for the game itself yet; the copyright file says so.
set(VOIDARC_LICENSE "unchosen")
set(VOIDARC_LICENSE_TEXT " The Voidarc developers have not chosen a licence for the game yet.")
string(SUBSTRING "${VOIDARC_RELEASE_DATE}" 0 4 VOIDARC_COPYRIGHT_YEAR)

# Debian keeps games apart (the executable in games/, the data in share/games/):
# scripts/package passes -DCMAKE_INSTALL_BINDIR=games and this folder.
set(VOIDARC_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/voidarc" CACHE STRING
    "Where the game's data and default settings go, relative to the install prefix")
set(VOIDARC_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/${VOIDARC_PACKAGE_NAME}")
# The game finds its data from its own path, so a relocated install (DESTDIR, a
# package unpacked elsewhere) still works.
file(RELATIVE_PATH VOIDARC_DATA_FROM_BINARY "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${VOIDARC_INSTALL_DATADIR}")
target_compile_definitions(voidarc PRIVATE
  VOIDARC_VERSION="${PROJECT_VERSION}"
  VOIDARC_DATA_FROM_BINARY="${VOIDARC_DATA_FROM_BINARY}")

if(IS_ABSOLUTE "${VOIDARC_INSTALL_DATADIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  message(FATAL_ERROR "CMAKE_INSTALL_BINDIR and VOIDARC_INSTALL_DATADIR must be relative to the prefix, "
    "so that the installed game finds its data from its own path")
endif()

# The menu entry starts the game by name from bin/, which every session's PATH
# holds; from elsewhere (Debian's games/) by its full path.
if(CMAKE_INSTALL_BINDIR STREQUAL "bin")
  set(VOIDARC_DESKTOP_EXEC "voidarc")
else()
  set(VOIDARC_DESKTOP_EXEC "${CMAKE_INSTALL_FULL_BINDIR}/voidarc")
endif()

# The desktop's files, laid out in the build tree and installed from there.
set(VOIDARC_DIST_DIR "${CMAKE_BINARY_DIR}/dist")
set(VOIDARC_ICON_DIR "${VOIDARC_DIST_DIR}/icons/hicolor")
set(VOIDARC_DESKTOP_FILE "${VOIDARC_DIST_DIR}/${VOIDARC_APP_ID}.desktop")
set(VOIDARC_METAINFO_FILE "${VOIDARC_DIST_DIR}/${VOIDARC_APP_ID}.metainfo.xml")
configure_file("${CMAKE_SOURCE_DIR}/dist/voidarc.desktop.in" "${VOIDARC_DESKTOP_FILE}" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/dist/voidarc.metainfo.xml.in" "${VOIDARC_METAINFO_FILE}" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/dist/voidarc.6.in" "${VOIDARC_DIST_DIR}/voidarc.6" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/dist/changelog" "${VOIDARC_DIST_DIR}/changelog" COPYONLY)

add_subdirectory("${CMAKE_SOURCE_DIR}/tools/icons" "${CMAKE_BINARY_DIR}/tools/icons")

# Debian ships manual pages and changelogs compressed, without time stamps.
find_program(VOIDARC_GZIP gzip)
if(NOT VOIDARC_GZIP)
  message(FATAL_ERROR "gzip is needed to lay out the manual page and changelog")
endif()
# The copyright file carries the fonts' licence as the data generator laid it out.
set(VOIDARC_FONT_DIR "${VOIDARC_RUN_DIR}/Data/Font")
add_custom_command(
  OUTPUT "${VOIDARC_DIST_DIR}/voidarc.6.gz" "${VOIDARC_DIST_DIR}/changelog.gz" "${VOIDARC_DIST_DIR}/copyright"
  COMMAND "${VOIDARC_GZIP}" -9nkf "${VOIDARC_DIST_DIR}/voidarc.6" "${VOIDARC_DIST_DIR}/changelog"
  COMMAND ${CMAKE_COMMAND}
          "-DTEMPLATE=${CMAKE_SOURCE_DIR}/dist/copyright.in"
          "-DOUTPUT=${VOIDARC_DIST_DIR}/copyright"
          "-DOFL=${VOIDARC_FONT_DIR}/NASALIZA.LICENSE.txt"
          "-DVOIDARC_MAINTAINER=${VOIDARC_MAINTAINER}"
          "-DVOIDARC_HOMEPAGE=${VOIDARC_HOMEPAGE}"
          "-DVOIDARC_COPYRIGHT_YEAR=${VOIDARC_COPYRIGHT_YEAR}"
          "-DVOIDARC_LICENSE=${VOIDARC_LICENSE}"
          "-DVOIDARC_LICENSE_TEXT=${VOIDARC_LICENSE_TEXT}"
          -P "${CMAKE_SOURCE_DIR}/cmake/MakeCopyright.cmake"
  DEPENDS "${VOIDARC_DIST_DIR}/voidarc.6" "${VOIDARC_DIST_DIR}/changelog" "${CMAKE_SOURCE_DIR}/dist/copyright.in"
          "${CMAKE_SOURCE_DIR}/cmake/MakeCopyright.cmake" "${VOIDARC_RUN_DIR}/Data/.generated"
  COMMENT "Laying out the manual page, changelog and copyright file"
  VERBATIM)
add_custom_target(dist_files ALL DEPENDS
  "${VOIDARC_DIST_DIR}/voidarc.6.gz" "${VOIDARC_DIST_DIR}/changelog.gz" "${VOIDARC_DIST_DIR}/copyright")
add_dependencies(dist_files gamedata)

install(TARGETS voidarc RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The data tree with the fonts' licences beside the fonts, and the default settings
# a player's first start copies into his config folder.
install(DIRECTORY "${VOIDARC_RUN_DIR}/Data" DESTINATION "${VOIDARC_INSTALL_DATADIR}"
        PATTERN ".generated" EXCLUDE)
install(FILES "${CMAKE_SOURCE_DIR}/Voidarc.ini" DESTINATION "${VOIDARC_INSTALL_DATADIR}")
install(FILES "${VOIDARC_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${VOIDARC_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${VOIDARC_ICON_DIR}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
        PATTERN ".generated" EXCLUDE)
install(FILES "${VOIDARC_DIST_DIR}/voidarc.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${VOIDARC_DIST_DIR}/copyright" "${VOIDARC_DIST_DIR}/changelog.gz"
        DESTINATION "${VOIDARC_INSTALL_DOCDIR}")

# The Debian package: voidarc_<version>_<arch>.deb, its library dependencies
# worked out from the executable by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${VOIDARC_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "the Voidarc developers")
set(CPACK_PACKAGE_CONTACT "${VOIDARC_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player space duel on one screen")
set(CPACK_PACKAGE_DESCRIPTION
  "Two pilots at one machine share the keyboard or take a joystick each, pick one\n"
  "of twelve ships, each with a primary, a secondary and a special weapon of its\n"
  "own, and one of six sectors, five of them with a hazard, and fight until one\n"
  "ship is destroyed. A pilot who plays alone hands his seat to the computer.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VOIDARC_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VOIDARC_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}/package")
include(CPack)
