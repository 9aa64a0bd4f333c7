# Installs the game like a desktop game (GNUInstallDirs): the program in bin/, the data tree
# read-only in share/superklappix/, a desktop entry, AppStream metainfo and hicolor icons under
# one application id; and packs the same install as a Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(KLAPPIX_APP_ID org.example.klappix.SuperKlappix)
set(KLAPPIX_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS superklappix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window belongs to the menu entry (Wayland app id, the desktop's grouping).
target_compile_definitions(superklappix PRIVATE KLAPPIX_APP_ID="${KLAPPIX_APP_ID}")

if(KLAPPIX_DATA)
    # A tree of its own, made afresh by the generator: build/data is the developer's working
    # tree and may hold their settings, name lists and private pictures, none of which belongs
    # in an install. The generator's list of what it wrote there means nothing to an install.
    set(KLAPPIX_INSTALL_TREE ${CMAKE_BINARY_DIR}/install-tree)
    set(KLAPPIX_INSTALL_STAMP ${CMAKE_BINARY_DIR}/install-tree.stamp)
    add_custom_command(OUTPUT ${KLAPPIX_INSTALL_STAMP}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${KLAPPIX_INSTALL_TREE}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:klappix_datagen> ${KLAPPIX_INSTALL_TREE}
        COMMAND ${CMAKE_COMMAND} -E touch ${KLAPPIX_INSTALL_STAMP}
        DEPENDS klappix_datagen
        COMMENT "Generating the data tree to install in ${KLAPPIX_INSTALL_TREE}"
        VERBATIM)
    add_custom_target(klappix_install_tree ALL DEPENDS ${KLAPPIX_INSTALL_STAMP})

    install(DIRECTORY ${KLAPPIX_INSTALL_TREE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/superklappix
        PATTERN Icons EXCLUDE PATTERN .datagen-manifest EXCLUDE)
    foreach(size IN LISTS KLAPPIX_ICON_SIZES)
        install(FILES ${KLAPPIX_INSTALL_TREE}/Icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KLAPPIX_APP_ID}.png)
    endforeach()
endif()

configure_file(${CMAKE_SOURCE_DIR}/packaging/superklappix.desktop.in
    ${CMAKE_BINARY_DIR}/packaging/${KLAPPIX_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/superklappix.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${KLAPPIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KLAPPIX_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KLAPPIX_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/superklappix)

# ---- Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME superklappix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Super Klappix developers")
set(CPACK_PACKAGE_CONTACT "Super Klappix developers <game@klappix.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pairs card game for families and children")
set(CPACK_PACKAGE_DESCRIPTION
    "Up to eighteen named players take turns at a board of 10 to 105 face-down cards and \
look for the pairs: turn over two cards, keep them when the pictures match. Jokers cost \
points, bonus cards give some. Thirteen picture groups, picture sets and your own family \
pictures; sounds and texts in German, English, Spanish, French and Dutch.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY superklappix)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from the program's links (dpkg-shlibdeps). What it loads by name comes on top:
# the fonts its texts are set in. The xcb platform and the JPEG and ICO readers are plugins of
# libqt6gui6, the sound output (PulseAudio) is part of libqt6multimedia6, both found already.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The picture library is loaded by name when photos are read, so no link shows it; so are Qt's
# own translations, for its file dialogs in the game's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, fonts-liberation2, libvips42, qt6-translations-l10n")
include(CPack)
