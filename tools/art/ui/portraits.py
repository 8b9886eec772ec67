"""The avatars: round portraits in a frame of their rarity, and the bare frames."""

import math

import glyphs as g
from kit import CAMP, RARITY, WHITE, gem, laurel, shadow, vgrad
from svg import Svg, circle, circle_path, ellipse, lighter, num, path, rect

SKIN = ("#FFD9B8", "#E9A982")
R_IN = 56  # portrait radius
R_OUT = 68  # frame radius


def frame(s, rarity, ring_only=False):
    """The rarity frame: a ring with the style's ornament."""
    top, bottom, ink = RARITY[rarity]
    mat = RARITY[rarity]
    ring = circle_path(0, 0, R_OUT) + " " + circle_path(0, 0, R_IN)
    items = []
    if rarity == "Legendary":
        items += laurel(s, 0, 4, R_OUT + 2, -1, 3, mat, leaves=5, sweep=120)
        items += laurel(s, 0, 4, R_OUT + 2, 1, 3, mat, leaves=5, sweep=120)
    items.append(f'<path d="{ring}" fill="#000000" opacity="0.25" fill-rule="evenodd" transform="translate(4 7)"/>')
    items.append(f'<path d="{ring}" fill="{vgrad(s, top, bottom)}" stroke="{ink}" stroke-width="4" '
                 f'stroke-linejoin="round" fill-rule="evenodd"/>')
    items.append(f'<path d="{circle_path(0, 0, R_OUT - 4)} {circle_path(2, 2, R_OUT - 7)}" fill="#ffffff" '
                 f'opacity="0.3" fill-rule="evenodd"/>')
    studs = {"Common": [], "Rare": [180, 0], "Epic": [180, 0, 90, 270], "Legendary": []}[rarity]
    for a in studs:
        x, y = (R_OUT - 6) * math.cos(math.radians(a)), (R_OUT - 6) * math.sin(math.radians(a))
        items.append(circle(x, y, 8, fill=vgrad(s, lighter(top, 0.3), bottom), stroke=ink, sw=3))
        items.append(circle(x - 2, y - 2, 3, fill=WHITE, opacity=0.6))
    if rarity == "Epic":
        items += gem(s, 0, -R_OUT + 2, 12, ("#FF9AD5", "#D6338F", ink), 3)
    if rarity == "Legendary":
        items.append(path("M-22,-62 Q0,-92 22,-62 Z", fill=vgrad(s, top, bottom), stroke=ink, sw=3))
        items += gem(s, 0, -R_OUT - 4, 13, ("#9CF5FF", "#1E9FB8", ink), 3)
    s.add(*items)


def bust(y0, yc, r=60):
    """Shoulders: a curve from one side of the portrait to the other, closed along its bottom edge."""
    a = math.sqrt(r * r - y0 * y0)
    return f"M{num(-a)},{num(y0)} Q0,{num(yc)} {num(a)},{num(y0)} A{r},{r} 0 0 1 {num(-a)},{num(y0)} Z"


def backdrop(s, top, bottom):
    s.add(circle(0, 0, R_IN + 1, fill=s.radial([(0, top), (1, bottom)], cx=0.45, cy=0.35, r=0.7)))


def default(s):
    """A young squire in a round steel cap."""
    ink = "#3B3024"
    backdrop(s, "#FFF6DC", "#C9B48A")
    s.add(path(bust(34, 6), fill=vgrad(s, "#6FBF7A", "#2F7A4A"), stroke=ink, sw=3))
    s.add(path("M-12,24 L0,38 L12,24", fill="#E9C46A", stroke=ink, sw=2))
    s.add(ellipse(0, -4, 27, 31, fill=vgrad(s, *SKIN), stroke=ink, sw=3))
    s.add(ellipse(-27, -2, 6, 9, fill=SKIN[1], stroke=ink, sw=2), ellipse(27, -2, 6, 9, fill=SKIN[1], stroke=ink, sw=2))
    s.add(path("M-26,-10 Q-28,-30 -10,-26 Q0,-32 10,-26 Q28,-30 26,-10 Q18,-20 0,-18 Q-18,-20 -26,-10 Z",
               fill="#9A6A44", stroke=ink, sw=2))
    s.add(path("M-32,-14 Q-30,-46 0,-46 Q30,-46 32,-14 Z", fill=vgrad(s, "#E4E9EF", "#8A96A3"), stroke=ink, sw=3))
    s.add(rect(-35, -18, 70, 9, 4, fill=vgrad(s, "#C9D3DD", "#7E8A96"), stroke=ink, sw=2.5))
    s.add(path("M-20,-38 Q-12,-44 -2,-44", stroke=WHITE, sw=3, opacity=0.7))
    for x in (-10, 10):
        s.add(ellipse(x, -2, 3.5, 4.5, fill=ink), circle(x - 1, -3.5, 1.3, fill=WHITE))
    s.add(path("M-9,12 Q0,19 9,12", stroke=ink, sw=2.5))
    s.add(circle(-17, 8, 4.5, fill="#FF9A8A", opacity=0.5), circle(17, 8, 4.5, fill="#FF9A8A", opacity=0.5))


def northerner(s):
    """A bearded warrior in furs and a nose-guard helmet."""
    ink = CAMP["Northerners"]["ink"]
    backdrop(s, "#E6F6FF", "#5B86A8")
    s.add(path(bust(28, -4), fill=vgrad(s, "#F4F1EA", "#B9B2A4"), stroke=ink, sw=3))
    s.add(path("M-40,40 Q-30,30 -20,40 Q-10,28 0,40 Q10,28 20,40 Q30,30 40,40", stroke=ink, sw=2, opacity=0.4))
    s.add(ellipse(0, -4, 26, 30, fill=vgrad(s, *SKIN), stroke=ink, sw=3))
    beard = "M-27,-2 Q-30,34 0,44 Q30,34 27,-2 Q20,14 8,10 Q0,14 -8,10 Q-20,14 -27,-2 Z"
    s.add(path(beard, fill=vgrad(s, "#E8B06A", "#B0672E"), stroke=ink, sw=3))
    s.add(path("M-12,12 Q0,4 12,12 Q0,10 -12,12 Z", fill="#B0672E", stroke=ink, sw=2))
    s.add(path("M-10,24 Q-6,34 -2,26 M10,24 Q6,34 2,26", stroke=ink, sw=1.5, opacity=0.5))
    s.add(path("M-31,-8 Q-30,-48 0,-48 Q30,-48 31,-8 Z", fill=vgrad(s, "#C9D3DD", "#6E7C8A"), stroke=ink, sw=3))
    s.add(rect(-33, -12, 66, 9, 4, fill=vgrad(s, "#9A6A44", "#6B4A2E"), stroke=ink, sw=2.5))
    s.add(path("M-4,-46 H4 V10 L0,14 L-4,10 Z", fill=vgrad(s, "#DDE4EA", "#8A96A3"), stroke=ink, sw=2.5))
    s.add(path("M-22,-36 Q-14,-44 -6,-44", stroke=WHITE, sw=3, opacity=0.7))
    for x in (-12, 12):
        s.add(path(f"M{x - 6},-4 Q{x},-9 {x + 6},-4", stroke=ink, sw=2.5), circle(x, 0, 3.2, fill=ink),
              circle(x - 1, -1, 1.1, fill=WHITE))
    s.add(circle(-22, -30, 5, fill="#9ED2F2", stroke=ink, sw=2))


def forest(s):
    """An antlered forest spirit with a leaf mask and glowing eyes."""
    ink = CAMP["Forest"]["ink"]
    backdrop(s, "#E6F5C8", "#3F6B35")
    for side in (-1, 1):
        d = (f"M{side * 10},-26 Q{side * 16},-40 {side * 12},-50 M{side * 14},-38 Q{side * 24},-42 {side * 28},-48 "
             f"M{side * 20},-41 Q{side * 28},-34 {side * 40},-36")
        s.add(path(d, stroke=ink, sw=9), path(d, stroke="#E0C29A", sw=5))
    s.add(path(bust(30, 2), fill=vgrad(s, "#8FD36A", "#3F7A2E"), stroke=ink, sw=3))
    for x in (-30, -10, 10, 30):
        s.add(path(f"M{x},56 Q{x - 8},36 {x + 2},24 Q{x + 8},40 {x},56 Z", fill="#4E9A3A", stroke=ink, sw=1.5))
    face = "M-24,-24 Q-30,10 -14,28 Q0,38 14,28 Q30,10 24,-24 Q0,-36 -24,-24 Z"
    s.add(path(face, fill=vgrad(s, "#C9A27A", "#8A6440"), stroke=ink, sw=3))
    for side in (-1, 1):
        s.add(path(f"M0,-6 Q{side * 20},-22 {side * 30},-10 Q{side * 20},2 0,-6 Z", fill=vgrad(s, "#A5D46B", "#4E9A3A"),
                   stroke=ink, sw=2.5))
        s.add(ellipse(side * 13, -10, 5, 3.5, fill="#F7FF9A"), circle(side * 13, -10, 1.8, fill=ink))
    s.add(path("M-6,16 Q0,20 6,16", stroke=ink, sw=2.5))
    s.add(path("M-14,-28 Q0,-34 14,-28", stroke=WHITE, sw=2.5, opacity=0.45))
    for x, y in ((-20, 6), (20, 6), (0, 2)):
        s.add(circle(x, y, 2, fill="#6B4A2E", opacity=0.6))


def boneyard(s):
    """A hooded skull with ghost-green eyes."""
    ink = CAMP["Boneyard"]["ink"]
    backdrop(s, "#D9FFC9", "#3A2F48")
    s.add(circle(0, -2, 48, fill=s.radial([(0, "#A6F08A", 0.5), (1, "#A6F08A", 0)])))
    hood = "M-44,40 Q-48,-8 -30,-34 Q-14,-54 0,-54 Q14,-54 30,-34 Q48,-8 44,40 A60,60 0 0 1 -44,40 Z"
    s.add(path(hood, fill=vgrad(s, "#6A5A86", "#2E2640"), stroke=ink, sw=3))
    s.add(path("M-30,52 Q-34,-6 -18,-24 Q0,-38 18,-24 Q34,-6 30,52 A60,60 0 0 1 -30,52 Z", fill="#1A1424", stroke=ink,
               sw=2))
    s.add(path("M-40,-4 Q-36,-36 -8,-48", stroke=WHITE, sw=3, opacity=0.3))
    for item in g.skull(s, 0, 4, 1.15, 3, ink, eyes="#A6F08A"):
        s.add(item)
    s.add(path("M-30,40 Q-20,30 -10,40 Q0,30 10,40 Q20,30 30,40", stroke="#A6F08A", sw=2, opacity=0.5))


AVATARS = [("AVA_Default", default, "Common", "a young squire in a steel cap"),
           ("AVA_Northerners", northerner, "Rare", "a bearded Northerner warrior"),
           ("AVA_Forest", forest, "Epic", "an antlered forest spirit"),
           ("AVA_Boneyard", boneyard, "Legendary", "a hooded Boneyard skull")]


def build(out, folder):
    for name, draw, rarity, what in AVATARS:
        s = Svg(176, 176)
        s.add(shadow(circle_path(0, 0, R_IN), 4, 7))
        draw(s)
        frame(s, rarity)
        out.sprite(f"{folder}/{name}", s, f"avatar: {what}, round portrait in a {rarity} frame")
    for rarity in RARITY:
        s = Svg(176, 176)
        frame(s, rarity)
        out.sprite(f"{folder}/AvatarFrame_{rarity}", s,
                   f"{rarity} avatar frame, hollow: a portrait of radius 56 fits inside")
