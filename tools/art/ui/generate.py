"""Writes the interface art (HUD, battle overlays, lobby, chests, dialogs, icons) into assets/art.

Run from anywhere: python3 tools/art/ui/generate.py
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import battle  # noqa: E402
import chests  # noqa: E402
import dialogs  # noqa: E402
import hud  # noqa: E402
import icons  # noqa: E402
import lobby  # noqa: E402
from out import Out  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets"))


def main():
    out = Out(ASSETS)
    for module in (icons, hud, chests, battle, dialogs, lobby):
        module.build(out)
    out.write_catalogues()


if __name__ == "__main__":
    main()
