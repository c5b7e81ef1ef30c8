# Run by CPack on the Debian package's staging folder before it packs it:
# what Debian's own helpers do and CPack does not. dh_strip also drops the
# compilers' .comment notes; dh_installdocs leaves the licence to the
# copyright file, which holds it already.

file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")  # ELF
    execute_process(COMMAND "${CPACK_MIC_OBJCOPY}" --remove-section=.comment "${file}"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "objcopy could not strip the .comment section of ${file}")
    endif()
  endif()
endforeach()

file(GLOB licence "${CPACK_TEMPORARY_DIRECTORY}/*/share/doc/*/LICENSE")
file(REMOVE ${licence})
