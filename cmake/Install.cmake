# Where an installed Quorvel keeps its files. On Windows everything stands beside the program,
# which is also its program folder; elsewhere it is a desktop program of the usual shape.
set(quorvel_resources ${PROJECT_SOURCE_DIR}/resources)
file(GLOB quorvel_help_files CONFIGURE_DEPENDS ${quorvel_resources}/*.rtf)

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32)
    install(FILES ${quorvel_help_files} ${quorvel_resources}/quorvel.par
        DESTINATION ${CMAKE_INSTALL_BINDIR})
    return()
endif()

install(FILES ${quorvel_help_files} ${quorvel_resources}/quorvel.par
    DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel)
install(FILES ${quorvel_resources}/quorvel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quorvel_resources}/quorvel-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quorvel.xml)
install(DIRECTORY ${QUORVEL_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${quorvel_resources}/quorvel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
