# Installation as a Debian game: the program in games/, the files it reads under
# share/cindermoor (found as ../share/cindermoor from the program), a launcher with its
# icon, the manual page, the copyright and changelog, and the software-centre data.
include(GNUInstallDirs)

# The release, read from the top of the changelog: the package, the manual page and
# the software-centre data name the same version and date.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog cm_changelog_lines)
list(GET cm_changelog_lines 0 cm_changelog_first)
if(NOT cm_changelog_first MATCHES "^cindermoor \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry for cindermoor")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog begins with ${CMAKE_MATCH_1}, the game is ${PROJECT_VERSION}")
endif()
foreach(line ${cm_changelog_lines})
  if(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(cm_day ${CMAKE_MATCH_1})
    set(cm_month_name ${CMAKE_MATCH_2})
    set(cm_year ${CMAKE_MATCH_3})
    break()
  endif()
endforeach()
set(cm_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND cm_months "${cm_month_name}" cm_month)
if(NOT cm_year OR cm_month LESS 0)
  message(FATAL_ERROR "packaging/changelog: the first entry has no date line")
endif()
math(EXPR cm_month "${cm_month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${cm_day}" cm_day_digits)
if(cm_day_digits EQUAL 1)
  set(cm_day 0${cm_day})
endif()
if(cm_month LESS 10)
  set(cm_month 0${cm_month})
endif()
set(CM_RELEASE_DAY ${cm_year}-${cm_month}-${cm_day})

# The font's copyright and licence, as its Debian package states them.
set(CM_FONT_PACKAGE fonts-cardo CACHE STRING "Debian package of CM_FONT_SOURCE")
set(CM_FONT_COPYRIGHT_FILE /usr/share/doc/${CM_FONT_PACKAGE}/copyright
    CACHE FILEPATH "Machine-readable copyright file of CM_FONT_PACKAGE")
file(READ ${CM_FONT_COPYRIGHT_FILE} cm_font_copyright)
string(FIND "${cm_font_copyright}" "\nFiles: *\n" cm_at)
string(SUBSTRING "${cm_font_copyright}" ${cm_at} -1 cm_font_files)
if(cm_at LESS 0 OR NOT cm_font_files MATCHES "\nCopyright: ([^\n]*)\nLicense: ([^\n]*)")
  message(FATAL_ERROR "${CM_FONT_COPYRIGHT_FILE}: no Files: * paragraph")
endif()
set(CM_FONT_COPYRIGHT ${CMAKE_MATCH_1})
set(CM_FONT_LICENSE ${CMAKE_MATCH_2})
string(FIND "${cm_font_copyright}" "\n\nLicense: ${CM_FONT_LICENSE}\n" cm_at)
if(cm_at LESS 0)
  message(FATAL_ERROR "${CM_FONT_COPYRIGHT_FILE}: no text of the licence ${CM_FONT_LICENSE}")
endif()
math(EXPR cm_at "${cm_at} + 2")
string(SUBSTRING "${cm_font_copyright}" ${cm_at} -1 cm_font_licence)
string(FIND "${cm_font_licence}" "\n\n" cm_end)
string(SUBSTRING "${cm_font_licence}" 0 ${cm_end} CM_FONT_LICENSE_TEXT)
# Lines of spaces end a paragraph for a reader of the format: keep only the dot.
string(REGEX REPLACE " +\n" "\n" CM_FONT_LICENSE_TEXT "${CM_FONT_LICENSE_TEXT}")
string(REGEX REPLACE "\n\n" "\n .\n" CM_FONT_LICENSE_TEXT "${CM_FONT_LICENSE_TEXT}")
get_filename_component(CM_FONT_SOURCE_NAME ${CM_FONT_SOURCE} NAME)

set(cm_pkg ${CMAKE_BINARY_DIR}/packaging)
set(cm_share ${CMAKE_INSTALL_DATADIR}/cindermoor)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${cm_pkg}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/cindermoor.6.in ${cm_pkg}/cindermoor.6 @ONLY)
# Compressed the Debian way: best compression, no name or time stamp inside.
foreach(doc changelog cindermoor.6)
  if(doc STREQUAL changelog)
    set(from ${CMAKE_SOURCE_DIR}/packaging/changelog)
  else()
    set(from ${cm_pkg}/${doc})
  endif()
  add_custom_command(OUTPUT ${cm_pkg}/${doc}.gz
                     COMMAND gzip -9n -c ${from} > ${cm_pkg}/${doc}.gz
                     DEPENDS ${from} VERBATIM)
  list(APPEND cm_docs ${cm_pkg}/${doc}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${cm_docs})

# The software-centre data: the metainfo, with screenshots that the gallery tool shoots
# of the game as it is built. Software centres take screenshots from the web, so the
# metainfo names them under the game's site; the same files go into the package, the
# copies to publish there.
set(CM_APP_ID invalid.cindermoor.Cindermoor CACHE STRING "AppStream id of the game")
set(CM_HOMEPAGE https://cindermoor.invalid CACHE STRING "The game's web site")
set(CM_SCREENSHOTS_URL ${CM_HOMEPAGE}/screenshots/${PROJECT_VERSION}
    CACHE STRING "Where the screenshots of this release are published")
# name|gallery shot|caption EN|FR|NL
set(cm_shots
  "main|22-main-advanced|The main menu of a player well into the campaign|Le menu principal d'un joueur bien avancé dans la campagne|Het hoofdmenu van een speler die al ver in de campagne is"
  "map|23-levels-advanced|The map of the eight worlds, with a medal on every won level|La carte des huit mondes, avec une médaille sur chaque niveau gagné|De kaart van de acht werelden, met een medaille op elk gewonnen level"
  "binary|25-binary-12|A binary puzzle of twelve by twelve|Un puzzle binaire de douze sur douze|Een binaire puzzel van twaalf bij twaalf"
  "pipes|12-pipes-play|The pipes game|Le jeu de tuyaux|Het buizenspel"
  "boss|29-boss-play|A boss: the world's picture as a sliding puzzle|Un boss : l'image du monde en taquin|Een eindbaas: de afbeelding van de wereld als schuifpuzzel"
  "profile|21-profile-player|A player's profile, dressed doll and all|Le profil d'un joueur, avec sa poupée habillée|Het profiel van een speler, met aangeklede pop")
set(cm_shot_dir ${cm_pkg}/screenshots)
set(CM_SCREENSHOTS_XML "")
set(cm_shot_files "")
set(cm_shot_copies "")
set(cm_first_shot TRUE)
foreach(shot ${cm_shots})
  string(REPLACE "|" ";" fields "${shot}")
  list(GET fields 0 name)
  list(GET fields 1 gallery_name)
  list(GET fields 2 en)
  list(GET fields 3 fr)
  list(GET fields 4 nl)
  if(cm_first_shot)
    set(type " type=\"default\"")
    set(cm_first_shot FALSE)
  else()
    set(type "")
  endif()
  string(APPEND CM_SCREENSHOTS_XML
    "    <screenshot${type}>\n"
    "      <caption>${en}</caption>\n"
    "      <caption xml:lang=\"fr\">${fr}</caption>\n"
    "      <caption xml:lang=\"nl\">${nl}</caption>\n"
    "      <image type=\"source\" width=\"1024\" height=\"768\">${CM_SCREENSHOTS_URL}/${name}.jpg</image>\n"
    "    </screenshot>\n")
  # As photographs: a sixth of the size of the gallery's PNGs.
  list(APPEND cm_shot_files ${cm_shot_dir}/${name}.jpg)
  list(APPEND cm_shot_copies COMMAND convert ${cm_pkg}/gallery/EN-window/${gallery_name}.png
       -strip -quality 90 ${cm_shot_dir}/${name}.jpg)
endforeach()
string(STRIP "${CM_SCREENSHOTS_XML}" CM_SCREENSHOTS_XML)
set(CM_SCREENSHOTS_XML "    ${CM_SCREENSHOTS_XML}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/cindermoor.metainfo.xml.in
               ${cm_pkg}/${CM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${cm_pkg}/${CM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# A sanitizer's build is never packaged, and its gallery would only be slow.
if(NOT CM_SANITIZE)
  add_custom_command(OUTPUT ${cm_shot_files}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${cm_pkg}/gallery
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:gallery>
            ${cm_pkg}/gallery EN > ${cm_pkg}/gallery.log
    COMMAND ${CMAKE_COMMAND} -E make_directory ${cm_shot_dir}
    ${cm_shot_copies}
    DEPENDS gallery ${CM_PROGRAM_DIR}/images.rcc ${CM_PROGRAM_DIR}/images@2x.rcc
            ${CMAKE_SOURCE_DIR}/res/xml/dictionary.xml
    COMMENT "Shooting the screenshots for software centres")
  add_custom_target(package_screenshots ALL DEPENDS ${cm_shot_files})
  install(FILES ${cm_shot_files} DESTINATION ${cm_share}/screenshots)
endif()

# Hardened as Debian builds its programs: checked string and memory functions where the
# build optimises, and every symbol bound at start so the tables can be read-only.
# Every layer, as src/CMakeLists.txt made them.
get_property(cm_layer_targets GLOBAL PROPERTY CM_LAYER_TARGETS)
foreach(layer ${cm_layer_targets})
  target_compile_definitions(${layer} PRIVATE
                             $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endforeach()
target_compile_definitions(cindermoor PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
target_link_options(cindermoor PRIVATE -Wl,-z,relro -Wl,-z,now)

install(TARGETS cindermoor RUNTIME DESTINATION games)
install(DIRECTORY ${CM_PROGRAM_DIR}/res DESTINATION ${cm_share})
install(DIRECTORY ${CM_PROGRAM_DIR}/sounds DESTINATION ${cm_share})
install(FILES ${CM_PROGRAM_DIR}/images.rcc ${CM_PROGRAM_DIR}/images@2x.rcc DESTINATION ${cm_share})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/cindermoor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CM_PROGRAM_DIR}/cindermoor.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${cm_pkg}/cindermoor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${cm_pkg}/copyright ${cm_pkg}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME cindermoor)
set(CPACK_PACKAGE_VENDOR "Cindermoor developers")
set(CPACK_PACKAGE_CONTACT "Cindermoor developers <games@cindermoor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual puzzle game: binary puzzles, pipes, memory and sliding pictures")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Most pictures of the set are WebP, which Qt reads through this plugin; no library
# of the program links it, so the shared-library scan cannot find it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-image-formats-plugins)
# Qt's own words in the file dialogs, in the game's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The program goes in stripped; its debug information into a package of its own
# (cindermoor-dbgsym, a .ddeb), found by the program's build id.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/RepairDebugPackage.cmake)
# The synopsis is the summary above; CPack indents the long description's lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Eight worlds of ten levels, each with a binary puzzle, a pipes game and a
memory match game behind three treasure chests, and a sliding-picture boss
at the end of every world. Up to nine players keep a profile each, with a
doll to dress in the items they win.")
include(CPack)
