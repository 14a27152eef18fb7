# SPDX-License-Identifier: MIT
# zolvex-compare in the same package: its desktop entry, AppStream metadata
# and manual pages beside the main program's.
set(ZOLVEX_COMPARE_APP_ID io.sourceforge.zolvex.compare)
set(ZOLVEX_COMPARE_SCREENSHOT_URL "${ZOLVEX_HOME_PAGE}docs/screenshots/compare.png")

set(compare_desktop_file ${PROJECT_SOURCE_DIR}/res/${ZOLVEX_COMPARE_APP_ID}.desktop)
set(compare_metainfo_file ${CMAKE_CURRENT_BINARY_DIR}/${ZOLVEX_COMPARE_APP_ID}.metainfo.xml)
configure_file(${ZOLVEX_COMPARE_APP_ID}.metainfo.xml.in ${compare_metainfo_file} @ONLY)
# The manual page in English and in Russian, compressed as Debian wants.
set(compare_man_pages)
foreach(page zolvex-compare.1 zolvex-compare.ru.1)
  configure_file(${page}.in ${page} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/${page} > ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${page}
    COMMENT "Compressing ${page}.gz")
  list(APPEND compare_man_pages ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
endforeach()
add_custom_target(zolvex_compare_packaging_files ALL DEPENDS ${compare_man_pages})

if(TARGET zolvex-compare)
  install(TARGETS zolvex-compare RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${compare_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${compare_metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zolvex-compare.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zolvex-compare.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1
  RENAME zolvex-compare.1.gz)

if(ZOLVEX_TESTS)
  add_test(NAME compare_desktop_file_validates
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/validate-desktop.sh ${compare_desktop_file})
  add_test(NAME compare_metainfo_validates
    COMMAND appstreamcli validate --no-net --strict ${compare_metainfo_file})
endif()
