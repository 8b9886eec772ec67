"""Token art: basements with their arrow and wall sheets, orbs and their break, hearts, the
mana display, the hand's slot markers and one picture per token id."""

import math

import figures
from palette import CAMPS, HEART, INK, MANA, RARITY, STONE
from svgkit import (BOARD_AXES, BOARD_MATRIX, Doc, circle_points, darken, extruded, frame_matrix,
                    lighten, num, on_board, shift, swept, turning_canvas, write_frames, write_svg)

QUARTER = 16
TURN_STEP = 90 / QUARTER


class Basement:
    def __init__(self, name, top, side, stud, arrow, wall, ink, what):
        self.name, self.top, self.side, self.stud = name, top, side, stud
        self.arrow, self.wall, self.ink, self.what = arrow, wall, ink, what


BASEMENTS = [
    Basement("BAS_Default", ("#D9A86A", "#A8743F"), ("#8A5A30", "#5E3A1C"), "#F2C14E",
             ("#FFD34D", "#E89B1A", "#5A3600"), (STONE["top"], STONE["face"]), "#3A2410",
             "oak stand with brass rivets"),
    Basement("BAS_Frost", ("#F2FAFF", "#B4DDF2"), ("#7FB3D1", "#4E84A6"), "#FFFFFF",
             ("#F4FBFF", "#B8E2F8", "#1F4A66"), ("#E6F6FF", "#A9D2EA"), "#1F4A66",
             "ice stand with crystal studs"),
    Basement("BAS_Moss", ("#A9C77A", "#6F9246"), ("#7F806A", "#57584A"), "#E8A33D",
             ("#D8F08A", "#8DBE3E", "#26401A"), ("#B9C49A", "#7F8A62"), "#26331A",
             "mossy stone stand with mushroom studs"),
    Basement("BAS_Bone", ("#F2EAD8", "#CBBE9F"), ("#8C7F6A", "#5E5344"), "#EFE6D2",
             ("#F6F0E2", "#CFC3A8", "#35186B"), ("#EFE6D2", "#BFB294"), "#2E2638",
             "bone stand with skull studs"),
]

PLINTH_RADIUS = 31
PLINTH_DEPTH = 14


def turning(doc, build, lift=0):
    """Cell-space drawing that turns with the frame and lies on the board, raised `lift` px."""
    doc.add(f'<g transform="translate(0 {num(-lift)})"><g transform="{{transform}}">')
    build()
    doc.add("</g></g>")


def stud(doc, basement, x, y):
    ink = basement.ink
    if basement.name == "BAS_Frost":
        doc.poly([(x, y - 6), (x + 4, y), (x, y + 6), (x - 4, y)], basement.stud, ink, 1.2)
    elif basement.name == "BAS_Moss":
        doc.ellipse(x, y, 5, 4, doc.grad(lighten(basement.stud, 0.1), darken(basement.stud, 0.2)), ink, 1.2)
        doc.circle(x - 1.5, y - 1, 1.2, "#FFFFFF")
    elif basement.name == "BAS_Bone":
        doc.circle(x, y, 4.6, basement.stud, ink, 1.2)
        doc.circle(x - 1.6, y - 0.5, 1.1, ink)
        doc.circle(x + 1.6, y - 0.5, 1.1, ink)
    else:
        doc.circle(x, y, 4.2, doc.grad(lighten(basement.stud, 0.25), darken(basement.stud, 0.2)), ink, 1.2)


def write_basement(basement):
    doc = Doc(*turning_canvas(PLINTH_RADIUS, PLINTH_DEPTH / 2))
    rim = on_board(circle_points(0, 0, PLINTH_RADIUS, 64))
    extruded(doc, shift(rim, 0, PLINTH_DEPTH / 2), PLINTH_DEPTH,
             doc.grad(basement.side[0], basement.side[1], horizontal=True), basement.ink, 3.5,
             doc.grad(*basement.top))
    top = -PLINTH_DEPTH / 2

    def face():
        doc.circle(0, 0, 23, "none", darken(basement.top[1], 0.12), 1.6)
        doc.path("M-26 -11 A28 28 0 0 1 -11 -26", "none", "#FFFFFF", 2, 0.5)

    doc.group(f"translate(0 {num(top)}) {BOARD_MATRIX}", face)

    def studs():
        for x, y in ((0, 27), (-27, 0), (0, -27), (27, 0)):
            stud(doc, basement, x, y)
        for a in (45, 135, 225, 315):
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            doc.line(23 * c, 23 * s, 30 * c, 30 * s, darken(basement.top[1], 0.25), 1.4)

    turning(doc, studs, -top)
    write_frames(f"art/tokens/{basement.name}.base", doc.text(),
                 f"{basement.what}: its studs make a quarter turn in 16 frames",
                 QUARTER, 0, TURN_STEP, BOARD_AXES)


def write_arrow(basement):
    doc = Doc(*turning_canvas(53, 6))
    head = [(0, 53), (-18, 32), (0, 39), (18, 32)]
    fill, dark, ink = basement.arrow

    def body():
        doc.poly(head, darken(dark, 0.3), ink, 1.6)
    turning(doc, body, -6)

    def face():
        doc.poly(head, doc.grad(fill, dark), ink, 1.6)
        doc.path("M-11 36 L-1 48", "none", "#FFFFFF", 1.6, 0.6)
    turning(doc, face, -1)
    write_frames(f"art/tokens/{basement.name}.arrow", doc.text(),
                 f"arrow of the {basement.what}: frames S 0, W 16, N 32, E 48 with the quarter turns "
                 "between", 64, 0, TURN_STEP, BOARD_AXES)


def wall_footprint(r0=29, r1=39, spread=44):
    outer = [(r1 * math.cos(math.radians(90 + a)), r1 * math.sin(math.radians(90 + a)))
             for a in range(-spread, spread + 1, 6)]
    inner = [(r0 * math.cos(math.radians(90 + a)), r0 * math.sin(math.radians(90 + a)))
             for a in range(spread, -spread - 1, -6)]
    return outer + inner


def write_wall(basement):
    doc = Doc(*turning_canvas(39, 22))
    foot = wall_footprint()
    height, step = 22, 2
    top_fill, face_fill = basement.wall
    # The ink outline and the face are the footprint swept up the wall's height on screen, the
    # face to a step below the top: one shape each, worked out per frame as the footprint turns.
    doc.path("{inkFill}", basement.ink)
    doc.add(f'<path d="{{ink}}" fill="none" stroke="{basement.ink}" stroke-width="{{inkWidth}}" '
            'stroke-linejoin="round" stroke-linecap="round"/>')
    doc.path("{face}", face_fill)
    sweeps = []
    for frame in range(64):
        a, b, c, d = frame_matrix(frame * TURN_STEP, BOARD_AXES)
        turned = [(a * x + c * y, b * x + d * y) for x, y in foot]
        ink_fill, ink = swept(turned, height)
        # A stroke drawn inside the turn is as wide as the turn's average scale makes it.
        width = 3.2 * (math.hypot(a, b) + math.hypot(c, d)) / 2
        sweeps.append({"inkFill": ink_fill, "ink": ink, "inkWidth": num(width),
                       "face": swept(turned, height - step)[0]})

    def top():
        doc.poly(foot, doc.grad(lighten(top_fill, 0.1), top_fill), basement.ink, 1.6)
        for a in (-14, 14):
            c, s = math.cos(math.radians(90 + a)), math.sin(math.radians(90 + a))
            doc.line(29 * c, 29 * s, 39 * c, 39 * s, darken(face_fill, 0.2), 1.2)
    turning(doc, top, height)
    # The face's mortar: a darker line half-way up, on the outer side that faces the viewer.
    turning(doc, lambda: doc.path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in foot[:15]),
                                  "none", darken(face_fill, 0.25), 1.2), height / 2)
    write_frames(f"art/tokens/{basement.name}.wall", doc.text(),
                 f"wall on the {basement.what}: frames S 0, W 16, N 32, E 48 with the quarter turns "
                 "between", 64, 0, TURN_STEP, BOARD_AXES, parameters=sweeps)


class Orb:
    def __init__(self, name, glass, swirl, glow, ink, what):
        self.name, self.glass, self.swirl, self.glow, self.ink, self.what = name, glass, swirl, glow, ink, what


ORBS = [
    Orb("ORB_Default", ("#FFFFFF", "#B9A7E0"), "#FFFFFF", "#E9DEFF", "#35186B", "pearl orb"),
    Orb("ORB_Storm", ("#DDE4EE", "#56647A"), "#FFE27A", "#F6F0B8", "#1E2633", "storm-cloud orb"),
    Orb("ORB_Ember", ("#FFE0A0", "#D9541E"), "#FFF3B8", "#FFC66B", "#4A1A06", "ember orb"),
    Orb("ORB_Void", ("#B89AE0", "#231538"), "#A6F08A", "#7A52C0", "#12081F", "void orb"),
]
ORB_SIZE = (180, 180)
ORB_RADIUS = 58
ORB_FRAMES = 32


def write_orb(orb):
    doc = Doc(*ORB_SIZE)
    doc.ellipse(6, ORB_RADIUS + 4, 46, 11, "#000000", None, 0, 0.25)
    doc.circle(0, 0, ORB_RADIUS, doc.radial(orb.glass[0], orb.glass[1], 0.38, 0.32, 0.78), orb.ink, 4)
    doc.add(f'<circle cx="0" cy="6" r="{{glow}}" fill="{orb.glow}" opacity="0.45"/>')
    doc.add('<g transform="rotate({angle})">')
    for turn in (0, 120, 240):
        doc.add(f'<path d="M4 -4 C20 -10 36 4 38 24" transform="rotate({turn})" fill="none" '
                f'stroke="{orb.swirl}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')
    doc.add("</g>")
    doc.add(f'<ellipse cx="-22" cy="-28" rx="17" ry="10" transform="rotate(-35 -22 -28)" '
            'fill="#FFFFFF" opacity="0.7"/>')
    doc.circle(-38, -6, 4, "#FFFFFF", None, 0, 0.6)
    doc.path("M30 38 A50 50 0 0 0 48 14", "none", "#FFFFFF", 3, 0.35)
    pulse = [{"glow": num(34 + 8 * math.sin(2 * math.pi * i / ORB_FRAMES))} for i in range(ORB_FRAMES)]
    write_frames(f"art/tokens/{orb.name}", doc.text(),
                 f"{orb.what}, the stand of a spell: its swirl turns and glows in a loop of 32 frames",
                 ORB_FRAMES, 0, 360 / ORB_FRAMES, parameters=pulse)


BREAK_FRAMES = 14
SHARDS = 8


def write_orb_break(orb):
    doc = Doc(220, 220)
    doc.add(f'<circle cx="0" cy="0" r="{{fr}}" fill="none" stroke="{orb.glow}" stroke-width="{{fw}}" '
            'opacity="{fo}"/>')
    doc.add(f'<circle cx="0" cy="0" r="{{cr}}" fill="#FFFFFF" opacity="{{co}}"/>')
    for i in range(SHARDS):
        shade = orb.glass[0] if i % 2 else orb.glass[1]
        doc.add(f'<polygon points="-14,-18 17,-6 -3,21" transform="{{p{i}}}" fill="{shade}" '
                f'stroke="{orb.ink}" stroke-width="2.5" stroke-linejoin="round" opacity="{{so}}"/>')
    frames = []
    for k in range(BREAK_FRAMES):
        t = k / (BREAK_FRAMES - 1)
        values = {"fr": num(30 + 70 * t), "fw": num(10 * (1 - t) + 1), "fo": num(0.9 * (1 - t)),
                  "cr": num(ORB_RADIUS * max(0.0, 1 - 2.5 * t)), "co": num(max(0.0, 0.9 - 2 * t)),
                  "so": num(1 if t < 0.6 else (1 - t) / 0.4)}
        for i in range(SHARDS):
            a = 2 * math.pi * (i + 0.3) / SHARDS
            dist = 30 + 70 * (1 - (1 - t) ** 2)
            x, y = dist * math.cos(a), dist * math.sin(a) + 50 * t * t
            values[f"p{i}"] = f"translate({num(x)} {num(y)}) rotate({num(200 * t * (1 if i % 2 else -1) + 45 * i)})"
        frames.append(values)
    write_frames(f"art/tokens/{orb.name}.break", doc.text(),
                 f"{orb.what} shattering when the spell is cast: 14 frames", BREAK_FRAMES,
                 parameters=frames)


def write_heart():
    doc = Doc(40, 38)
    d = "M0 14 C-6 9 -16 3 -16 -5 C-16 -12 -8 -15 0 -8 C8 -15 16 -12 16 -5 C16 3 6 9 0 14 Z"
    doc.add(f'<path d="{d}" transform="translate(2 3)" fill="#000000" opacity="0.25"/>')
    doc.path(d, doc.grad(HEART[0], HEART[1]), HEART[2], 3)
    doc.ellipse(-8, -6, 4, 2.6, "#FFFFFF", None, 0, 0.6)
    write_svg("art/tokens/Heart", doc, "one health point of a unit (a row of them under the token)")


def write_mana():
    doc = Doc(64, 64)
    doc.circle(3, 4, 27, "#000000", None, 0, 0.25)
    gem = [(0, -28), (24, -14), (24, 14), (0, 28), (-24, 14), (-24, -14)]
    doc.poly(gem, doc.grad(MANA[0], MANA[1]), MANA[2], 3)
    doc.circle(0, 0, 17, doc.grad("#4A23A8", "#2E1470"), MANA[2], 2)
    doc.path("M-20 -11 L0 -23 L8 -19", "none", "#FFFFFF", 2.5, 0.6)
    write_svg("art/tokens/Mana", doc, "mana cost badge of a spell; the number is drawn in its dark centre")


SLOT_SIZE = turning_canvas(55)  # every slot marker picture shares this canvas
SIDE_TABLE = ["S", "W", "N", "E", "ES", "SW", "WN", "NE", "NS", "EW", "ESW", "SWN", "WNE", "NES", "NESW", ""]
SIDE_ANGLE = {"S": 0, "W": 90, "N": 180, "E": 270}  # turns of the south-pointing drawing


def write_slots():
    for index, sides in enumerate(SIDE_TABLE):
        for kind in ("Arrows", "Walls"):
            doc = Doc(*SLOT_SIZE)
            for side in sides:
                def mark(side=side):
                    if kind == "Arrows":
                        doc.poly([(0, 55), (-17, 35), (0, 41), (17, 35)], "#F4F1F8", INK, 1.8)
                    else:
                        doc.poly(wall_footprint(33, 43, 38), doc.grad(STONE["top"], STONE["face"]),
                                 STONE["ink"], 1.8)
                doc.group(f"{BOARD_MATRIX} rotate({SIDE_ANGLE[side]})", mark)
            label = "+".join(sides) if sides else "none (or a diagonal)"
            write_svg(f"art/tokens/slots/{kind}{index:02d}", doc,
                      f"slot marker {kind.lower()} for sides {label}")
    base = Doc(*SLOT_SIZE)

    def disc():
        base.circle(0, 0, 36, "#000000", None, 0, 0.28)
        base.circle(0, 0, 32, "none", "#FFFFFF", 1.4, 0.3)
    base.group(BOARD_MATRIX, disc)
    write_svg("art/tokens/slots/Base", base, "slot marker ground: the place a hand token rests on")
    selected = Doc(*SLOT_SIZE)

    def ring():
        selected.circle(0, 0, 45, "none", "#FFFFFF", 5, 0.45)
        selected.circle(0, 0, 43, "none", "#FFD34D", 2.4)
        for a in (45, 135, 225, 315):
            selected.group(f"rotate({a})", lambda: selected.poly([(0, 39), (-5, 49), (5, 49)], "#FFD34D",
                                                                    "#6B4200", 1))
    selected.group(BOARD_MATRIX, ring)
    write_svg("art/tokens/slots/Selected", selected,
              "slot marker highlight: the hand token chosen by a tap")


PICTURE_SIZE = (180, 180)
RING_OUTER, RING_INNER = 66, 55


def ring_path(outer, inner):
    return (f"M{-outer} 0 A{outer} {outer} 0 1 1 {outer} 0 A{outer} {outer} 0 1 1 {-outer} 0 Z "
            f"M{-inner} 0 A{inner} {inner} 0 1 0 {inner} 0 A{inner} {inner} 0 1 0 {-inner} 0 Z")


def laurels(doc, frame_ink):
    for sign in (-1, 1):
        for i in range(6):
            a = math.radians(200 - i * 22)
            x, y = sign * 74 * -math.cos(a), 74 * -math.sin(a) + 6
            turn = sign * (i * 22 - 20)
            doc.add(f'<ellipse cx="0" cy="0" rx="13" ry="6" transform="translate({num(x)} {num(y)}) '
                    f'rotate({num(turn + (sign * 70))})" fill="{doc.grad("#FFE07A", "#C98A1A")}" '
                    f'stroke="{frame_ink}" stroke-width="2.5"/>')


def gem(doc, x, y, size, colors, ink):
    doc.poly([(x, y - size), (x + size * 0.8, y), (x, y + size), (x - size * 0.8, y)],
             doc.grad(*colors), ink, 2.5)
    doc.path(f"M{num(x - size * 0.4)} {num(y - size * 0.1)} L{num(x)} {num(y - size * 0.6)}", "none",
             "#FFFFFF", 2, 0.7)


def write_picture(token):
    camp = CAMPS[token["camp"]]
    rarity, top, bottom, frame_ink = RARITY[token["rarity"]]
    spell = token["kind"] == "spell"
    doc = Doc(*PICTURE_SIZE)
    if not spell:
        doc.circle(5, 8, RING_OUTER, "#000000", None, 0, 0.25)
    if rarity == "Legendary":
        laurels(doc, frame_ink)
    if not spell:
        doc.circle(0, 0, RING_INNER, doc.radial(camp.backdrop[0], camp.backdrop[1], 0.5, 0.3, 0.8),
                   camp.ink, 3)
    figures.FIGURES[token["id"]](doc, camp)
    doc.add(f'<path d="{ring_path(RING_OUTER, RING_INNER)}" fill="{doc.grad(top, bottom)}" '
            f'fill-rule="evenodd" stroke="{frame_ink}" stroke-width="4" stroke-linejoin="round"/>')
    doc.path("M-58 -20 A61 61 0 0 1 -20 -58", "none", "#FFFFFF", 3, 0.45)
    if rarity == "Rare":
        for x in (-61, 61):
            doc.circle(x, 0, 7, doc.grad(lighten(top, 0.3), bottom), frame_ink, 2.5)
    if rarity == "Epic":
        for a in (45, 135, 225, 315):
            doc.circle(61 * math.cos(math.radians(a)), 61 * math.sin(math.radians(a)), 6,
                       doc.grad(lighten(top, 0.3), bottom), frame_ink, 2.5)
        gem(doc, 0, -64, 12, ("#F0E2FF", "#A86BFF"), frame_ink)
    if rarity == "Legendary":
        doc.path("M-22 -60 L-14 -78 L-6 -66 L0 -84 L6 -66 L14 -78 L22 -60 Z",
                 doc.grad("#FFE07A", "#E8A11C"), frame_ink, 3)
        gem(doc, 0, -64, 11, ("#B8FFE0", "#1FA574"), frame_ink)
    kind = "spell emblem in a ring around its orb" if spell else "unit portrait"
    write_svg(f"art/tokens/{token['id']}", doc, f"{token['id']}: {camp.name} {rarity.lower()} {kind}")


def write_all(tokens):
    for basement in BASEMENTS:
        write_basement(basement)
        write_arrow(basement)
        write_wall(basement)
    for orb in ORBS:
        write_orb(orb)
        write_orb_break(orb)
    write_heart()
    write_mana()
    write_slots()
    for token in tokens:
        write_picture(token)
