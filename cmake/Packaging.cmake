# A Debian package of the installed program: `cpack -G DEB` in the build
# directory. The shared-library dependencies (Qt 6, libjpeg) are read from the
# binary by dpkg-shlibdeps; the font the window's texts need is named here.
set(CPACK_PACKAGE_NAME lunapa2002)
set(CPACK_PACKAGE_VENDOR "lunapa2002")
set(CPACK_PACKAGE_CONTACT "lunapa2002 developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_PACKAGE_DESCRIPTION
    "One press of the button draws one of eight fortunes: a cat picture lettered \
with the fortune's grade and a few lines of advice about cats, in Japanese.")

include(CPack)
