# `make package`: a Debian package of the installed layout, built by CPack from the release build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glintrow)
set(CPACK_PACKAGE_VENDOR "${GLINTROW_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${GLINTROW_PUBLISHER} <${GLINTROW_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GLINTROW_WEB_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diagonal-swap tile puzzle")
# The extended description, one line of the control file per line here (Debian wants at most 80
# characters each).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Glintrow is a tile puzzle for one player, played with the mouse. Two square"
       "boards of coloured balls stand side by side: the player's board on the left"
       "and the striped goal on the right. Each level mixes the player's board by"
       "moving the balls of one colour in random diagonal steps. The player selects a"
       "ball of that colour and steps it diagonally, swapping it with whatever ball"
       "stands there, until the board matches the goal."
       ""
       "A hundred levels grow from 3 x 3 boards mixed by a single step to 6 x 6 boards"
       "mixed by a thousand. The game runs natively on Wayland and on X11, and keeps"
       "nothing between runs.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A game goes under /usr whatever prefix the build was configured with.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Dependencies come from the binary's own shared libraries, not from a hand-kept list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Recommended rather than required: the labels ask for Arial, whose metrics Liberation Sans has, and
# Qt's Wayland plugin lets the game run natively on a Wayland session. Without either the game still
# runs: in another font, or through XWayland, and an X11 desktop needs no Wayland plugin at all.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# The same commit gives the same package, byte for byte: the archives' times come from the commit,
# not from the build's clock (CPack makes every owner root; `make package` sets the umask that the
# modes of the archives and of the directories in them come from).
set(CPACK_GLINTROW_SOURCE_DATE_EPOCH ${GLINTROW_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake)
include(CPack)
