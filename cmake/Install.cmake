# `cmake --install BUILD [--prefix DIR]`: the game, its content, and what a desktop needs to
# list it (desktop entry, AppStream metainfo, icon), laid out as any Linux program is.
include(GNUInstallDirs)
set(BOOMYARD_APP_ID io.boomyard.Boomyard)

install(TARGETS boomyard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/boomyard/content)
install(FILES dist/${BOOMYARD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${BOOMYARD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES dist/${BOOMYARD_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The installed game finds its content from where its binary lies, wherever the prefix is.
file(RELATIVE_PATH BOOMYARD_INSTALLED_CONTENT /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/boomyard/content)
target_compile_definitions(engine PUBLIC BOOMYARD_INSTALLED_CONTENT="${BOOMYARD_INSTALLED_CONTENT}"
  BOOMYARD_VERSION="${PROJECT_VERSION}")
