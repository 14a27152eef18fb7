# zolvex-compare in the same package: its desktop entry, AppStream metadata
# and manual page beside the main program's.
set(ZOLVEX_COMPARE_APP_ID io.sourceforge.zolvex.compare)
set(ZOLVEX_COMPARE_SCREENSHOT_URL "${ZOLVEX_HOME_PAGE}docs/screenshots/compare.png")

set(compare_desktop_file ${PROJECT_SOURCE_DIR}/res/${ZOLVEX_COMPARE_APP_ID}.desktop)
set(compare_metainfo_file ${CMAKE_CURRENT_BINARY_DIR}/${ZOLVEX_COMPARE_APP_ID}.metainfo.xml)
configure_file(${ZOLVEX_COMPARE_APP_ID}.metainfo.xml.in ${compare_metainfo_file} @ONLY)
configure_file(zolvex-compare.1.in zolvex-compare.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/zolvex-compare.1.gz
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/zolvex-compare.1 > ${CMAKE_CURRENT_BINARY_DIR}/zolvex-compare.1.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zolvex-compare.1
  COMMENT "Compressing zolvex-compare.1.gz")
add_custom_target(zolvex_compare_packaging_files ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zolvex-compare.1.gz)

if(TARGET zolvex-compare)
  install(TARGETS zolvex-compare RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${compare_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${compare_metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zolvex-compare.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(ZOLVEX_TESTS)
  add_test(NAME compare_desktop_file_validates
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/validate-desktop.sh ${compare_desktop_file})
  add_test(NAME compare_metainfo_validates
    COMMAND appstreamcli validate --no-net --strict ${compare_metainfo_file})
endif()
