# Installation: the program in bin/, the files it reads beside it under
# share/cindermoor, and a launcher with its icon for the desktop menu.
include(GNUInstallDirs)

install(TARGETS cindermoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(cm_share ${CMAKE_INSTALL_DATADIR}/cindermoor)
install(DIRECTORY ${CM_PROGRAM_DIR}/res DESTINATION ${cm_share})
install(DIRECTORY ${CM_PROGRAM_DIR}/sounds DESTINATION ${cm_share})
install(FILES ${CM_PROGRAM_DIR}/images.rcc ${CM_PROGRAM_DIR}/images@2x.rcc DESTINATION ${cm_share})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/cindermoor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CM_PROGRAM_DIR}/cindermoor.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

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
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Casual puzzle game for the desktop.\n Eight worlds of ten levels, each with a binary puzzle, a pipes game and a\n memory match game behind three treasure chests, and a sliding-picture boss\n at the end of every world.")
include(CPack)
