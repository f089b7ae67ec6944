# The Debian package of the program, built by CPack from the install rules (`make package`).
# Its dependencies come from dpkg-shlibdeps, which reads the libraries the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadrivex)
set(CPACK_PACKAGE_VENDOR "Quadrivex Project")
set(CPACK_PACKAGE_CONTACT "Quadrivex Project <quadrivex@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quadrivex.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Below the summary line; CPack indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quadrivex is a desktop program for teaching numerical methods. A student or
teacher defines two formula functions f1 and f2 of x and y, evaluates them,
draws their graphs, interpolates and fits data points by least squares,
integrates by Simpson's rule and solves y' = f(x, y) by Runge-Kutta.")

include(CPack)
