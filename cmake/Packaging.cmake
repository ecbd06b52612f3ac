# A Debian package of the installed program: `cpack -G DEB` in the build
# directory. The shared-library dependencies (Qt 6, libjpeg) are read from the
# binary by dpkg-shlibdeps; the font the window's texts need is named here.
# What Qt loads at run time, its xcb platform plugin, comes with libqt6gui6,
# whose own dependencies bring the X libraries and fontconfig.
set(CPACK_PACKAGE_NAME lunapa2002)
set(CPACK_PACKAGE_VENDOR "lunapa2002")
set(CPACK_PACKAGE_CONTACT "lunapa2002 developers <lunapa2002@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese fortune slip (omikuji) toy with cat photographs")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The install steps see the prefix the package installs to (/usr), not the
# staging folder, so the desktop entry can name the installed program.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
# Lines of at most 80 characters, as Debian's control files want them.
set(CPACK_PACKAGE_DESCRIPTION "One press of the button draws one of eight fortunes: a cat picture
lettered with the fortune's grade and a few lines of advice about cats,
in Japanese. A second press closes the window.")

include(CPack)
