# Install helpers shared by the programs of the calculator.
include(GNUInstallDirs)

# mic_gzip(<input> <output>): makes <output> at build time, compressed the
# way Debian wants (-9, no name or time stamp inside).
function(mic_gzip input output)
  get_filename_component(name "${output}" NAME_WLE)
  get_filename_component(dir "${output}" DIRECTORY)
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E copy "${input}" "${dir}/${name}"
    COMMAND gzip -9nf "${dir}/${name}"
    DEPENDS "${input}"
    COMMENT "Compressing ${name}"
    VERBATIM)
endfunction()

# mic_install_program(<target> <man page>): the program into bin and, where
# man pages are read, its section-1 page into the manual.
function(mic_install_program target man_page)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(UNIX AND NOT APPLE)
    get_filename_component(name "${man_page}" NAME)
    set(compressed "${CMAKE_CURRENT_BINARY_DIR}/man/${name}.gz")
    file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/man")
    mic_gzip("${man_page}" "${compressed}")
    add_custom_target(${target}_man ALL DEPENDS "${compressed}")
    install(FILES "${compressed}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endfunction()
