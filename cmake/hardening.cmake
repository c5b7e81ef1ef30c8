# The binaries hardened as Debian builds its own packages (dpkg-buildflags
# with hardening=+all): fortified string and memory calls, stack protector,
# read-only relocations bound at start-up, position-independent executables.
# The sanitizer and fuzz builds check memory themselves and are never
# shipped, so they stay as they are: _FORTIFY_SOURCE would swap the calls
# their run-time library watches for checked variants it does not know.
option(MIC_HARDEN "Harden the binaries as Debian's packages are" ON)

if(MIC_HARDEN AND NOT MIC_SANITIZE AND NOT MIC_FUZZ AND NOT EMSCRIPTEN)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # glibc fortifies only optimised code and warns about it everywhere else.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
