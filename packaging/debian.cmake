# The Debian package: its copyright file (made from LICENSE), its changelog
# and the CPack settings of the DEB generator.

# Debian's machine-readable copyright file names the MIT licence "Expat" and
# indents its text by one blank, with " ." for an empty line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
set(MIC_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*${MIC_COPYRIGHT}\n+" "" terms "${licence}")
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " MIC_LICENCE_TERMS " ${terms}")
configure_file(copyright.in copyright @ONLY)

set(MIC_MAINTAINER "The MIC3201 Korvane authors <mic3201calc@korvane.example>")
configure_file(changelog.in changelog @ONLY)
mic_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mic3201calc)
set(CPACK_PACKAGE_VENDOR "The MIC3201 Korvane authors")
set(CPACK_PACKAGE_CONTACT "${MIC_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_MIC_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian_staging.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the window's fonts are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-comfortaa")
# mic3201calc-cli --simulate runs ngspice when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "ngspice")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[calculator for a hysteretic step-down LED driver with the MIC3201
A single-window calculator for electronics designers who build a
hysteretic step-down (buck) LED driver around the MIC3201. The user enters
the supply voltage, the LED string voltage, the wanted LED current, the
diode drop, the inductance and the sense resistor on a picture of the
circuit.

The calculator checks them against the chip's limits, replaces values that
cannot work and says why, and shows the sense resistor for the wanted
current, the inductance for 1 MHz switching, the switching frequency and
period, the duty cycle, the ripple, peak and average LED current and the
rise and fall times during PWM dimming.]=])
include(CPack)
