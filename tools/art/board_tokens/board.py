"""The board: camp tiles, the looks drawn over tiles, the crown, the forbidden marker, the
score digits and the 204-frame board wall sheet."""

import math

from palette import CAMPS, GOLD, INK, STONE
from svgkit import (BOARD_MATRIX, Doc, darken, extruded, lighten, luminance, mix, num, on_board,
                    points, project, rgbhex, rounded_rect, shift, write_frames, write_svg)

TILE_SIZE = (300, 260)
DECOR_SIZE = (300, 400)
SLAB = 46        # half the slab's side in cell space; 50 is the cell's edge
SLAB_DEPTH = 22  # px the slab's sides show below its top face


def slab_outline(inset=0):
    return rounded_rect(-SLAB + inset, -SLAB + inset, SLAB - inset, SLAB - inset, 8 - inset / 2)


def grey_tone(reference):
    """Greys for the captured look: the lit top face is near white, so the owner's tint shows
    at full strength there, and every other colour keeps its share of that light."""
    def tone(color):
        value = min(1.0, luminance(color) / reference) * 255
        return rgbhex((value, value, value))
    return tone


def draw_slab(doc, camp, top, decor):
    pts = on_board(slab_outline())
    side = doc.grad(camp.side[0], camp.side[1], horizontal=True)
    extruded(doc, shift(pts, 0, SLAB_DEPTH), SLAB_DEPTH, side, camp.ink, 3.5, doc.grad(*top))
    # Light from the top left: a bright lip along the west and north edges.
    lip = slab_outline(3)
    lit = lip[len(lip) * 3 // 4 - 2:] + lip[:3]
    doc.path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in on_board(lit)), "none", "#FFFFFF",
             2.5, 0.55)
    doc.group(BOARD_MATRIX, lambda: CAMP_DETAILS[camp.name](doc, camp, decor))


def northerners_details(doc, camp, decor):
    snow = ("M-44 -36 Q-46 -46 -36 -46 L36 -46 Q46 -46 44 -36 Q36 -30 28 -35 Q18 -28 8 -34 "
            "Q-2 -27 -12 -33 Q-22 -27 -30 -33 Q-38 -29 -44 -36 Z")
    doc.path(snow, camp.accents["snow"], camp.ink, 1.4)
    for d in ("M-20 6 L-8 12 L-2 24", "M14 -12 L22 -2 L32 0", "M-30 26 L-22 30"):
        doc.path(d, "none", mix(camp.top[1], camp.ink, 0.45), 1.2)
    doc.ellipse(26, 28, 5, 3.5, camp.accents["stone"], camp.ink, 1)
    if not decor:
        doc.path("M-4 -6 L0 -12 L4 -6 L0 0 Z", "#FFFFFF", None, 0, 0.8)


def forest_details(doc, camp, decor):
    doc.ellipse(-6, 4, 26, 18, lighten(camp.top[0], 0.18), None, 0, 0.45)
    for cx, cy, s in ((-34, -32, 1.0), (32, 30, 0.9), (34, -28, 0.7), (-30, 34, 0.75)):
        blades = [(cx - 7 * s, cy + 3 * s), (cx - 4 * s, cy - 9 * s), (cx - 1 * s, cy + 1 * s),
                  (cx + 2 * s, cy - 12 * s), (cx + 4 * s, cy + 1 * s), (cx + 8 * s, cy - 7 * s),
                  (cx + 8 * s, cy + 3 * s)]
        doc.poly(blades, camp.accents["leaf"], camp.ink, 1.1)
    if not decor:
        for cx, cy, color in ((-14, 22, "#FFFFFF"), (10, -20, "#FFE27A"), (20, 8, "#FFFFFF")):
            doc.circle(cx, cy, 2.6, color, camp.ink, 0.8)


def boneyard_details(doc, camp, decor):
    crack = mix(camp.top[1], camp.ink, 0.5)
    for d in ("M-46 -4 L-20 -2 L-6 10 L18 8 L46 14", "M-6 10 L-10 46", "M18 8 L24 -20 L20 -46"):
        doc.path(d, "none", crack, 1.4)
    doc.ellipse(-28, -24, 5, 3, camp.accents["stone"], camp.ink, 1)
    if not decor:
        bone = camp.accents["bone"]
        doc.path("M22 28 L34 24", "none", camp.ink, 5)
        doc.path("M22 28 L34 24", "none", bone, 2.6)
        for cx, cy in ((21, 26), (21, 30), (35, 22), (35, 26)):
            doc.circle(cx, cy, 2.4, bone, camp.ink, 0.8)


def arena_details(doc, camp, decor):
    rim = rounded_rect(-40, -40, 40, 40, 6)
    doc.poly(rim, "none", camp.accents["stone"], 2.4)
    rake = mix(camp.top[1], camp.side[0], 0.55)
    for y in (-20, -4, 12, 28):
        doc.path(f"M-32 {y} Q-10 {y - 6} 8 {y} T32 {y - 2}", "none", rake, 1.3)


def tutorial_details(doc, camp, decor):
    stitch = rounded_rect(-39, -39, 39, 39, 5)
    doc.add(f'<polygon points="{points(stitch)}" fill="none" stroke="{doc.color(camp.accents["rope"])}" '
            'stroke-width="1.6" stroke-dasharray="4 3" stroke-linecap="round"/>')
    doc.path("M-30 -30 L-22 -22 M-22 -30 L-30 -22", "none", camp.accents["rope"], 1.4)
    doc.path("M22 22 L30 30 M30 22 L22 30", "none", camp.accents["rope"], 1.4)


CAMP_DETAILS = {"Northerners": northerners_details, "Forest": forest_details,
                "Boneyard": boneyard_details, "Arena": arena_details, "Tutorial": tutorial_details}


def pine(doc, x, y, s, ink):
    doc.poly([(x - 3 * s, y), (x + 3 * s, y), (x + 3 * s, y - 12 * s), (x - 3 * s, y - 12 * s)],
             "#7A5232", ink, 3)
    for k, w in enumerate((26, 21, 15)):
        top = y - 10 * s - k * 17 * s
        doc.poly([(x - w * s, top), (x, top - 30 * s), (x + w * s, top)], doc.grad("#4F8A6E", "#2F5E4C"),
                 ink, 3)
        doc.path(f"M{num(x - w * s * 0.5)} {num(top - 15 * s)} Q{num(x)} {num(top - 11 * s)} "
                 f"{num(x + w * s * 0.45)} {num(top - 16 * s)} L{num(x)} {num(top - 30 * s)} Z",
                 "#FFFFFF", ink, 2)


def northerners_decor(doc, camp):
    pine(doc, -40, -20, 1.0, camp.ink)
    rock = [(-30, 30), (-44, 4), (-30, -30), (4, -46), (38, -30), (50, 6), (36, 32)]
    doc.poly(rock, doc.grad("#B2C2D1", "#6E8499"), camp.ink, 4)
    doc.path("M-38 -16 Q-30 -34 4 -46 Q30 -40 38 -30 Q30 -18 18 -24 Q6 -14 -8 -22 Q-22 -12 -38 -16 Z",
             "#FFFFFF", camp.ink, 3)
    doc.path("M14 0 L24 10 L22 24", "none", camp.ink, 2.5)
    doc.path("M-34 4 Q-32 -8 -24 -12", "none", "#FFFFFF", 3, 0.5)


def forest_decor(doc, camp):
    bark = camp.accents["bark"]
    doc.path("M-40 20 L-36 -34 L36 -34 L40 20 Q48 30 30 30 L-30 30 Q-50 30 -40 20 Z",
             doc.grad(lighten(bark, 0.1), darken(bark, 0.25), horizontal=True), camp.ink, 4)
    doc.ellipse(0, -34, 36, 13, doc.grad("#E6C48E", "#C79A5E"), camp.ink, 4)
    doc.ellipse(0, -34, 22, 7, "none", "#9C6E3E", 2.5)
    doc.ellipse(0, -34, 9, 3, "none", "#9C6E3E", 2)
    doc.path("M-36 -28 Q-20 -18 -6 -26 Q6 -16 24 -24 L36 -30 L36 -20 Q20 -10 0 -16 Q-20 -8 -37 -18 Z",
             camp.accents["moss"], camp.ink, 2.5)
    for d in ("M-24 -10 L-22 20", "M10 -8 L12 22", "M26 -6 L24 16"):
        doc.path(d, "none", darken(bark, 0.35), 2.5)
    for cx, cy, s in ((44, 26, 1.0), (58, 32, 0.7)):
        doc.poly([(cx - 4 * s, cy), (cx + 4 * s, cy), (cx + 3 * s, cy - 14 * s), (cx - 3 * s, cy - 14 * s)],
                 "#F3E6CF", camp.ink, 2.5)
        doc.path(f"M{num(cx - 15 * s)} {num(cy - 12 * s)} Q{num(cx)} {num(cy - 34 * s)} "
                 f"{num(cx + 15 * s)} {num(cy - 12 * s)} Z", doc.grad(lighten(camp.accents['cap'], 0.1),
                                                                    darken(camp.accents['cap'], 0.2)),
                 camp.ink, 3)
        doc.circle(cx - 4 * s, cy - 20 * s, 2.5 * s, "#FFFFFF")
        doc.circle(cx + 5 * s, cy - 17 * s, 2 * s, "#FFFFFF")


def boneyard_decor(doc, camp):
    def stone():
        doc.path("M-30 34 L-30 -40 Q-30 -76 0 -76 Q30 -76 30 -40 L30 34 Z",
                 doc.grad("#B7AEC4", "#6E627F"), camp.ink, 4)
        doc.path("M-22 -40 Q-22 -66 0 -66 Q22 -66 22 -40", "none", "#FFFFFF", 3, 0.35)
        doc.path("M-10 -46 L10 -46 M0 -56 L0 -22", "none", darken("#8C829A", 0.3), 5)
        doc.path("M14 -10 L6 4 L14 14 L8 30", "none", camp.ink, 2.5)
    doc.group("rotate(-8 0 34)", stone)
    doc.path("M-46 34 Q-44 18 -30 20 Q-16 18 -14 34 Z", doc.grad("#F4ECDC", "#CFC3A8"), camp.ink, 3)
    doc.circle(-35, 27, 3.2, camp.ink)
    doc.circle(-24, 27, 3.2, camp.ink)
    doc.ellipse(30, 34, 14, 5, camp.accents["ghost"], None, 0, 0.35)
    doc.path("M26 34 L26 18 L34 18 L34 34 Z", "#EFE6D2", camp.ink, 2.5)
    doc.path("M30 16 Q25 10 30 2 Q35 10 30 16 Z", camp.accents["ghost"], camp.ink, 2)


def arena_decor(doc, camp):
    stone = camp.accents["stone"]
    doc.path("M-28 34 L-28 -38 L-16 -52 L-4 -40 L8 -58 L20 -44 L28 -48 L28 34 Z",
             doc.grad(lighten(stone, 0.15), darken(stone, 0.25), horizontal=True), camp.ink, 4)
    for x in (-14, 0, 14):
        doc.path(f"M{x} -34 L{x} 28", "none", darken(stone, 0.3), 3)
    doc.poly([(-36, 34), (36, 34), (36, 22), (-36, 22)], doc.grad(stone), camp.ink, 4)
    doc.path("M34 30 L60 24 L66 34 L42 40 Z", doc.grad(stone), camp.ink, 3)


def tutorial_decor(doc, camp):
    straw = camp.accents["straw"]
    doc.path("M-44 30 L-44 -18 Q-44 -28 -34 -28 L34 -28 Q44 -28 44 -18 L44 30 Z",
             doc.grad(lighten(straw, 0.1), darken(straw, 0.2)), camp.ink, 4)
    for x in (-30, -16, -2, 12, 26):
        doc.path(f"M{x} -22 L{x + 4} 24", "none", darken(straw, 0.28), 2)
    for y in (-10, 14):
        doc.poly([(-45, y - 4), (45, y - 4), (45, y + 4), (-45, y + 4)], camp.accents["rope"], camp.ink, 2.5)


DECOR = {"Northerners": northerners_decor, "Forest": forest_decor, "Boneyard": boneyard_decor,
         "Arena": arena_decor, "Tutorial": tutorial_decor}


def tile_doc(camp, decor, tone=None):
    doc = Doc(*(DECOR_SIZE if decor else TILE_SIZE), tone)
    top = camp.top if not decor else tuple(mix(c, camp.ink, 0.42) for c in camp.top)
    draw_slab(doc, camp, top, decor)
    if decor:
        # The object stands on the slab's centre; its ground shadow falls to the lower right.
        doc.ellipse(16, 48, 78, 24, "#000000", None, 0, 0.22)
        doc.group("translate(0 4) scale(1.3)", lambda: DECOR[camp.name](doc, camp))
    return doc


def shadow_doc(size, side):
    """A flat shadow thrown beyond the slab's south (left) or east (right) side."""
    doc = Doc(*size)
    pts = on_board(slab_outline())  # clockwise on screen
    n = len(pts)
    lowest = max(range(n), key=lambda i: pts[i][1])
    if side == "left":
        start, end = lowest, min(range(n), key=lambda i: pts[i][0])
    else:
        start, end = max(range(n), key=lambda i: pts[i][0]), lowest
    edge = [pts[(start + i) % n] for i in range((end - start) % n + 1)]
    offset = (4, SLAB_DEPTH + 12) if side == "left" else (16, SLAB_DEPTH + 4)
    doc.poly(shift(edge, 0, SLAB_DEPTH) + shift(edge[::-1], *offset), "#000000", None, 0, 0.25)
    return doc


def write_tiles():
    for camp in CAMPS.values():
        reference = luminance(camp.top[0])
        for decor in (False, True):
            prefab = f"TILE_{camp.name}" + ("Decor" if decor else "")
            name = f"art/board/tiles/{prefab}"
            kind = "unplayable tile with a standing decoration" if decor else "playable tile"
            write_svg(name, tile_doc(camp, decor), f"{camp.name} {kind}, default frame")
            write_svg(name + ".gray", tile_doc(camp, decor, grey_tone(reference)),
                      f"{camp.name} {kind} in greys, tinted by the owner's colour when captured")
            size = DECOR_SIZE if decor else TILE_SIZE
            write_svg(name + ".shadowLeft", shadow_doc(size, "left"),
                      f"{camp.name} {kind}: flat shadow below its south side")
            write_svg(name + ".shadowRight", shadow_doc(size, "right"),
                      f"{camp.name} {kind}: flat shadow beyond its east side")


def write_looks():
    captured = Doc(*TILE_SIZE)
    outer, inner = rounded_rect(-45, -45, 45, 45, 7), rounded_rect(-37, -37, 37, 37, 4)

    def band():
        d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in outer) + " Z M" + \
            " L".join(f"{num(x)} {num(y)}" for x, y in inner[::-1]) + " Z"
        captured.add(f'<path d="{d}" fill="#5A5A5A" fill-rule="evenodd" opacity="0.45"/>')
        for x, y in ((0, -41), (41, 0), (0, 41), (-41, 0)):
            captured.poly([(x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y)], "#FFFFFF", INK, 1.2)
    captured.group(BOARD_MATRIX, band)
    write_svg("art/board/Captured", captured,
              "captured look: a banner rim over a captured tile, tinted by the owner's colour")

    targeted = Doc(*TILE_SIZE)

    def rim():
        targeted.poly(rounded_rect(-44, -44, 44, 44, 7), "none", "#FFFFFF", 5, 0.85)
        for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            corner = [(sx * 40, sy * 22), (sx * 40, sy * 40), (sx * 22, sy * 40),
                      (sx * 22, sy * 33), (sx * 33, sy * 33), (sx * 33, sy * 22)]
            targeted.poly(corner, targeted.grad(GOLD[0], GOLD[1]), GOLD[2], 1.4)
    targeted.group(BOARD_MATRIX, rim)
    write_svg("art/board/Targeted", targeted,
              "targeted look: a bright rim and gold corner brackets over a tile an arrow will hit")


def write_crown():
    doc = Doc(120, 100)

    def crown(fill, ink, width, opacity=1):
        doc.path("M-40 26 L-46 -22 L-22 -2 L0 -34 L22 -2 L46 -22 L40 26 Z", fill, ink, width, opacity)
    doc.group("translate(5 7)", lambda: crown("#000000", None, 0, 0.25))
    crown(doc.grad(*GOLD[:2]), GOLD[2], 4)
    doc.poly([(-40, 16), (40, 16), (42, 30), (-42, 30)], doc.grad("#F2B531", "#B8730E"), GOLD[2], 4)
    for x, y in ((-46, -22), (0, -34), (46, -22)):
        doc.circle(x, y, 6, doc.grad("#FFF3B8", GOLD[0]), GOLD[2], 3)
    doc.path("M-6 2 L0 -8 L6 2 L0 12 Z", doc.grad("#8FF0C2", "#1FA574"), GOLD[2], 2.5)
    for x in (-24, 24):
        doc.circle(x, 8, 4.5, doc.grad("#D8B8FF", "#8A4FE8"), GOLD[2], 2)
    doc.path("M-34 -8 L-36 16 M-30 20 L-6 20", "none", "#FFFFFF", 3, 0.45)
    write_svg("art/board/Crown", doc, "crown over a crown tile (drawn at scale 0.7, 1 over a token)")


def write_forbidden():
    doc = Doc(100, 100)
    doc.circle(4, 6, 36, "#000000", None, 0, 0.25)
    doc.circle(0, 0, 34, "#231F2B", None, 0, 0.5)
    doc.circle(0, 0, 32, "none", INK, 14)
    doc.circle(0, 0, 32, "none", "#F4F1F8", 8)
    doc.line(-22, 22, 22, -22, INK, 14)
    doc.line(-22, 22, 22, -22, "#F4F1F8", 8)
    doc.path("M-26 -10 Q-22 -22 -10 -26", "none", "#FFFFFF", 3, 0.6)
    write_svg("art/board/Forbidden", doc, "no-entry marker over a shaded unplayable tile")


DIGITS = {
    "0": "M0 -19 C-15 -19 -12 19 0 19 C12 19 15 -19 0 -19 Z",
    "1": "M-6 -12 L3 -19 L3 19",
    "2": "M-10 -10 C-10 -22 11 -22 11 -9 C11 1 -10 7 -11 19 L11 19",
    "3": "M-10 -15 C-4 -22 11 -21 10 -10 C9 -2 1 -1 -2 -1 C5 -1 11 2 11 9 C11 21 -6 22 -11 14",
    "4": "M5 19 L5 -19 L-12 7 L12 7",
    "5": "M10 -19 L-8 -19 L-10 -2 C-3 -6 11 -5 11 7 C11 20 -6 22 -11 14",
    "6": "M8 -18 C-8 -16 -12 0 -11 8 C-10 20 11 21 11 7 C11 -5 -9 -5 -11 5",
    "7": "M-11 -19 L11 -19 L-3 19",
    "8": "M0 -1 C-14 -3 -12 -19 0 -19 C12 -19 14 -3 0 -1 C-15 1 -14 19 0 19 C14 19 15 1 0 -1 Z",
    "9": "M-8 18 C8 16 12 0 11 -8 C10 -20 -11 -21 -11 -7 C-11 5 9 5 11 -5",
    "Minus": "M-8 0 L8 0",
}


def write_digits():
    lean = f"skewY({num(math.degrees(math.atan2(56, 214)))})"
    for key, d in DIGITS.items():
        doc = Doc(48, 68)

        def glyph():
            doc.add(f'<path d="{d}" transform="translate(2 3)" fill="none" stroke="#000000" '
                    'stroke-width="13" stroke-linejoin="round" stroke-linecap="round" opacity="0.25"/>')
            doc.path(d, "none", INK, 13)
            doc.path(d, "none", "#FFFFFF", 7)
        doc.group(lean, glyph)
        name = "art/board/score/" + (key if key == "Minus" else "Digit" + key)
        what = "minus sign of a tile's score" if key == "Minus" else f"score digit {key} on a tile"
        write_svg(name, doc, what)


# Board walls: one sheet, per side of the owning tile the raise, standing and break frames.
WALL_HEIGHT = 50
RAISE = {"N": 0, "E": 17, "S": 34, "W": 51}
BREAK = {"S": 68, "W": 102, "N": 136, "E": 170}
RAISE_FRAMES, BREAK_FRAMES = 17, 34


def wall_blocks(side):
    """The wall's three blocks as cell-space rectangles, in drawing order (back to front)."""
    edges = {"N": (-54, -46), "S": (46, 54), "E": (46, 54), "W": (-54, -46)}
    a, b = edges[side]
    spans = [(-45, -15), (-15, 15), (15, 45)]
    if side in "NS":
        return [(x0, a, x1, b) for x0, x1 in spans]
    return [(a, y0, b, y1) for y0, y1 in spans]  # north to south: southern blocks in front


def block_faces(rect, height, dx=0.0, dy=0.0, turn=0.0):
    """Screen polygons (top, south face, east face) of one block raised `height` px, moved by
    (dx, dy) px and turned by `turn` degrees about its footprint's centre."""
    x0, y0, x1, y1 = rect
    foot = [project(x, y) for x, y in ((x0, y0), (x1, y0), (x1, y1), (x0, y1))]  # NW NE SE SW
    cx = sum(p[0] for p in foot) / 4
    cy = sum(p[1] for p in foot) / 4
    c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))

    def place(p, up):
        x, y = p[0] - cx, p[1] - up - cy
        return (cx + dx + x * c - y * s, cy + dy + x * s + y * c)
    nw, ne, se, sw = foot
    top = [place(p, height) for p in foot]
    south = [place(sw, 0), place(se, 0), place(se, height), place(sw, height)]
    east = [place(se, 0), place(ne, 0), place(ne, height), place(se, height)]
    return top, south, east


def ease_out_back(t):
    k = 1.6
    t -= 1
    return 1 + (k + 1) * t ** 3 + k * t ** 2


def wall_frame(side, phase, k):
    """Parameters of one frame: phase 'raise' (k = 0..16) or 'break' (k = 0..33)."""
    blocks = wall_blocks(side)
    along = project(1, 0) if side in "NS" else project(0, 1)
    norm = math.hypot(*along)
    along = (along[0] / norm, along[1] / norm)
    values = {}
    for i, rect in enumerate(blocks):
        middle = i - 1
        if phase == "raise":
            delay = (2, 0, 4)[i]
            t = max(0.0, min(1.0, (k - delay) / (16 - 4)))
            height, dx, dy, turn, opacity = WALL_HEIGHT * ease_out_back(t) if t < 1 else WALL_HEIGHT, 0, 0, 0, 1
        else:
            shake = (1.5 if k % 2 else -1.5) if k < 8 else 0
            t = max(0.0, (k - 8) / 25)
            height = WALL_HEIGHT * (1 - 0.55 * t)
            spread = 10 * t * (1 + 0.3 * i)
            dx = shake + along[0] * spread * middle + 4 * t * (i - 0.5)
            dy = along[1] * spread * middle + 30 * t * t
            turn = (-20, 12, 24)[i] * t
            opacity = 1 if k < 20 else max(0.0, 1 - (k - 20) / 13)
        top, south, east = block_faces(rect, max(height, 0.0), dx, dy, turn)
        # A block faded out is left out: drawing it clear would cost as much as drawing it.
        faces = (top, south, east) if opacity > 0 else ([], [], [])
        values[f"t{i}"], values[f"s{i}"], values[f"e{i}"] = (points(face) for face in faces)
        values[f"o{i}"] = num(opacity)
    # Dust puffs along the wall's foot.
    foot = [project((r[0] + r[2]) / 2, (r[1] + r[3]) / 2) for r in blocks]
    if phase == "raise":
        t, strength = k / 16, max(0.0, 1 - abs(k - 6) / 7)
    else:
        t, strength = max(0.0, (k - 6) / 27), max(0.0, min(1.0, (k - 6) / 4)) * max(0.0, 1 - (k - 10) / 23)
    for j, (x, y) in enumerate(foot):
        values[f"d{j}x"] = num(x + (j - 1) * 6 * t)
        values[f"d{j}y"] = num(y + 4 - 14 * t)
        values[f"d{j}r"] = num(8 + 10 * t) if strength > 0 else "0"
        values[f"d{j}o"] = num(0.75 * strength)
    crack = phase == "break" and k < 20
    values["co"] = num(min(1.0, k / 3) if crack else 0)
    if crack:
        mid = block_faces(blocks[1], WALL_HEIGHT)[1]
        (ax, ay), (bx, by) = mid[3], mid[1]
        values["crack"] = (f"M{num(ax + (bx - ax) * 0.3)} {num(ay + (by - ay) * 0.3 - 4)} "
                           f"L{num(ax + (bx - ax) * 0.45)} {num(ay + (by - ay) * 0.45 + 14)} "
                           f"L{num(ax + (bx - ax) * 0.4)} {num(ay + (by - ay) * 0.4 + 26)} "
                           f"L{num(ax + (bx - ax) * 0.6)} {num(ay + (by - ay) * 0.6 + 38)}")
    else:
        values["crack"] = "M0 0"
    return values


def wall_canvas(frames):
    """The smallest canvas centred on the tile that holds every visible part of every frame:
    the atlas keeps each frame's whole canvas, and this sheet has 204 of them."""
    half_w = half_h = 0.0
    for values in frames:
        for i in range(3):
            if float(values[f"o{i}"]) > 0:
                for face in "tse":
                    for pair in values[f"{face}{i}"].split():
                        x, y = map(float, pair.split(","))
                        half_w, half_h = max(half_w, abs(x) + 3), max(half_h, abs(y) + 3)
        for j in range(3):
            if float(values[f"d{j}o"]) > 0:
                reach = float(values[f"d{j}r"])
                half_w = max(half_w, abs(float(values[f"d{j}x"])) + reach)
                half_h = max(half_h, abs(float(values[f"d{j}y"])) + reach)
    return 2 * math.ceil(half_w), 2 * math.ceil(half_h)


def write_wall():
    ink = STONE["ink"]
    blocks = "\n".join(
        f'<g opacity="{{o{i}}}">'
        f'<polygon points="{{s{i}}}" fill="{STONE["face"]}" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>'
        f'<polygon points="{{e{i}}}" fill="{STONE["dark"]}" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>'
        f'<polygon points="{{t{i}}}" fill="{STONE["top"]}" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>'
        "</g>" for i in range(3))
    dust = "\n".join(f'<circle cx="{{d{j}x}}" cy="{{d{j}y}}" r="{{d{j}r}}" fill="#EDE8E0" opacity="{{d{j}o}}"/>'
                     for j in range(3))
    frames = [None] * 204
    for side in "NESW":
        for k in range(RAISE_FRAMES):
            frames[RAISE[side] + k] = wall_frame(side, "raise", k)
        for k in range(BREAK_FRAMES):
            frames[BREAK[side] + k] = wall_frame(side, "break", k)
    w, h = wall_canvas(frames)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{-w // 2} {-h // 2} {w} {h}">\n{blocks}\n'
            f'<path d="{{crack}}" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round" '
            'stroke-linejoin="round" opacity="{co}"/>\n' + dust + "\n</svg>\n")
    write_frames("art/board/Wall", text,
                 "board wall on one side of its tile: per side N, E, S, W 17 raise frames ending "
                 "standing (0-16, 17-33, 34-50, 51-67), then 34 break frames for S, W, N, E (68-203)",
                 204, parameters=frames)


def write_all():
    write_tiles()
    write_looks()
    write_crown()
    write_forbidden()
    write_digits()
    write_wall()
