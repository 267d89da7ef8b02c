# SPDX-License-Identifier: MIT
# The sizes of the icon's PNG files in the hicolor theme, for the build, the
# install and the checks of the installed tree and of the package.
set(LEXICRAM_ICON_SIZES 16x16 32x32 48x48 256x256)
