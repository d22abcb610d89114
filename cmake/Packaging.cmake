# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian package: `cpack -G DEB` in the build folder makes parapara_<version>_<arch>.deb.
# The Qt libraries the program links are found by dpkg-shlibdeps; what it needs beyond them
# (a font with Japanese glyphs, Qt's own translations) and what it works with (a paint program)
# are named here.
set(CPACK_PACKAGE_NAME parapara)
set(CPACK_PACKAGE_VENDOR "The parapara developers")
set(CPACK_PACKAGE_CONTACT "${PARAPARA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flip-book animation maker in English and Japanese")
# Debian wants the long description in lines of at most 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Draw a series of pictures in a paint program, load them one by one as the\n"
    "cells of an animation and play them back as a flip book, once or in a loop,\n"
    "at one to twenty-four frames per second. Loaded cells can be kept in a\n"
    "favourites list, and an animation can be converted into a package that\n"
    "others can load. Two sample animations are included.\n"
    "The user interface is in English or in Japanese, following the desktop's\n"
    "language or the one chosen in the View menu.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PARAPARA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Japanese interface, and the Japanese name in the language menu of the English one, need
# such a font: without it the windows show empty boxes. Qt's own translations turn its dialogs
# and message box buttons to the program's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic, qt6-translations-l10n")
# The how-to window starts the first of these it finds for drawing the cells.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mtpaint | kolourpaint")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gimp, krita")

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/;~$")
include(CPack)
