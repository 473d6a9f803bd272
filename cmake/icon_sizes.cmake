# The sizes of the program's PNG icons, one per size folder of the desktop's hicolor theme:
# the icon tool writes them, the install places them, its checks look for them.
set(PASSABANDA_ICON_SIZES 16 24 32 48 64 128 256)
