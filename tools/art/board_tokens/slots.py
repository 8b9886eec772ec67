"""Slot markers of the hand tokens: the token's arrows and walls drawn flat on its resting place,
one picture per set of straight sides (the side table of the hands), and the highlight of a
token waiting for a tap on a tile. Also the owner marks of the colour-blind option: a ring for
the local player and a diamond for the opponent, told apart by shape, not colour.
Run by hand: python3 tools/art/board_tokens/slots.py"""

import math

from svgkit import BOARD_MATRIX, CATALOGUE, Doc, write_svg

INK = "#231F2B"
MARK = "#F4F1F8"
WALL = "#D9D3CA"
HIGHLIGHT = "#FFD34D"

# Side sets in the order of their picture index; 15 is none (and any set with a diagonal).
NAMES = {"N": 0, "E": 90, "S": 180, "W": 270}
SETS = ["S", "W", "N", "E", "ES", "SW", "WN", "NE", "NS", "EW", "ESW", "SWN", "WNE", "NES", "NESW", ""]

# The canvas holds a cell's rhombus laid on the board (290 x 221 px), with a margin.
WIDTH, HEIGHT = 300, 232


def on_cell(doc, build):
    doc.group(BOARD_MATRIX, build)


def rotate(angle, pts):
    a = math.radians(angle)
    return [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in pts]


def arrow_points(side):
    """An arrow head on the cell's edge, pointing out; cell space, north up (SVG y down)."""
    return rotate(NAMES[side], [(0, -47), (-13, -33), (-5, -33), (-5, -26), (5, -26), (5, -33), (13, -33)])


def wall_points(side):
    return rotate(NAMES[side], [(-34, -47), (34, -47), (34, -39), (-34, -39)])


def write_set(kind, index, sides):
    doc = Doc(WIDTH, HEIGHT)
    def build():
        for side in sides:
            pts = arrow_points(side) if kind == "Arrows" else wall_points(side)
            doc.poly(pts, MARK if kind == "Arrows" else WALL, INK, 2.5, 0.8)
    on_cell(doc, build)
    what = ("slot marker arrows: " if kind == "Arrows" else "slot marker walls: ") + (
        ", ".join(sides) if sides else "none")
    write_svg(f"art/slots/{kind}_{index}", doc, what)


def write_selected():
    doc = Doc(WIDTH, HEIGHT)
    def build():
        doc.poly([(-48, -48), (48, -48), (48, 48), (-48, 48)], "none", HIGHLIGHT, 6, 0.9)
        doc.poly([(-48, -48), (48, -48), (48, 48), (-48, 48)], HIGHLIGHT, None, 0, 0.18)
    on_cell(doc, build)
    write_svg("art/slots/Selected", doc, "slot marker highlight: the token waits for a tap on a tile")


def write_marks():
    ring = Doc(64, 64)
    ring.circle(0, 0, 22, "none", INK, 14)
    ring.circle(0, 0, 22, "none", MARK, 8)
    write_svg("art/marks/OwnerRing", ring, "owner mark of the local player: a ring")
    diamond = Doc(64, 64)
    diamond.poly([(0, -28), (26, 0), (0, 28), (-26, 0)], MARK, INK, 5)
    write_svg("art/marks/OwnerDiamond", diamond, "owner mark of the opponent: a diamond")


def write_all():
    for index, sides in enumerate(SETS):
        write_set("Arrows", index, list(sides))
        write_set("Walls", index, list(sides))
    write_selected()
    write_marks()


if __name__ == "__main__":
    write_all()
    CATALOGUE.write()
