# Where an installed Quorvel keeps its files. On Windows everything stands beside the program,
# which is also its program folder; elsewhere it is a desktop program of the usual shape.
set(quorvel_resources ${PROJECT_SOURCE_DIR}/resources)
file(GLOB quorvel_help_files CONFIGURE_DEPENDS ${quorvel_resources}/*.rtf)
file(GLOB quorvel_preset_files CONFIGURE_DEPENDS
    ${quorvel_resources}/presets/catalogue ${quorvel_resources}/presets/*.arh
    ${quorvel_resources}/presets/*.grad)

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32)
    install(FILES ${quorvel_help_files} ${quorvel_resources}/quorvel.par
        DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${quorvel_preset_files} DESTINATION ${CMAKE_INSTALL_BINDIR}/presets)
    return()
endif()

install(FILES ${quorvel_help_files} ${quorvel_resources}/quorvel.par
    DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel)
install(FILES ${quorvel_preset_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel/presets)
install(FILES ${quorvel_resources}/quorvel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quorvel_resources}/quorvel-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quorvel.xml)
install(DIRECTORY ${QUORVEL_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# Manual pages are installed compressed, as man-db expects them.
set(quorvel_manual ${PROJECT_BINARY_DIR}/quorvel.1.gz)
add_custom_command(OUTPUT ${quorvel_manual}
    COMMAND gzip -9n -c ${quorvel_resources}/quorvel.1 > ${quorvel_manual}
    DEPENDS ${quorvel_resources}/quorvel.1
    COMMENT "Compressing the manual page")
add_custom_target(quorvel_manual ALL DEPENDS ${quorvel_manual})
install(FILES ${quorvel_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
