"""art/chests: the five chests (closed pictures, and the parts and clips of their opening and
waiting animations), the shard cover and the shard reveal effects per rarity.

Chest space: x right, y down, in pixels; the rim where the lid meets the box is y = -20, the box
is 240 wide. Clips place parts in world units (100 px), y up, relative to the chest's node.
"""

import math

import glyphs as g
from kit import GOLD, RARITIES, RARITY, WHITE, gem, glow, gloss, rays, shade, shadow, sparkle, star_shape, vgrad
from svg import Svg, circle, darker, ellipse, lighter, num, path, rrect_path

FOLDER = "art/chests"
TYPES = ["Wooden", "Bronze", "Silver", "Gold", "Tutorial"]
RIM = -20

# wood top, wood bottom, band light, band dark, ink, glow colour
MATERIALS = {
    "Wooden": ("#C99364", "#8A5A34", "#A7B0BA", "#6E7884", "#3B2414", "#FFE6A0"),
    "Bronze": ("#B97A4A", "#7A4A2A", "#F0B874", "#B5702E", "#3B2010", "#FFD18A"),
    "Silver": ("#5F7FA8", "#34496B", "#F2F6FA", "#A9B6C4", "#1C2638", "#D9F0FF"),
    "Gold": ("#9A3E6E", "#5E1E44", "#FFE07A", "#E8A11C", "#3A0E24", "#FFF0A0"),
    "Tutorial": ("#F2DDB0", "#CDA872", "#C9A46A", "#9A7A4A", "#4A3A24", "#FFF6D0"),
}


def _band(s, x, y, w, h, m, r=3):
    light, dark, ink = m[2], m[3], m[4]
    return [path(rrect_path(x, y, w, h, r), fill=vgrad(s, light, dark), stroke=ink, sw=3),
            path(f"M{num(x + 3)},{num(y + 4)} V{num(y + h - 4)}", stroke=WHITE, sw=2, opacity=0.55)]


def _rivets(s, points, m):
    return [circle(x, y, 3.5, fill=m[2], stroke=m[4], sw=1.5) for x, y in points]


def base_items(s, kind, inside=True):
    """The box without its lid, with the dark inside showing above the rim."""
    m = MATERIALS[kind]
    top, bottom, light, dark, ink, glow_c = m
    out = []
    body = rrect_path(-116, RIM, 232, 110, 10)
    out.append(shadow(body, 8, 12))
    if inside:
        back = f"M-108,{RIM} L-100,{RIM - 26} H100 L108,{RIM} Z"
        out.append(path(back, fill=vgrad(s, darker(bottom, 0.45), darker(bottom, 0.7)), stroke=ink, sw=3))
        out.append(path(f"M-100,{RIM - 26} H100", stroke=lighter(top, 0.2), sw=2, opacity=0.5))
    out.append(path(body, fill=vgrad(s, top, bottom), stroke=ink, sw=4))
    for y in (RIM + 36, RIM + 70):
        out.append(path(f"M-112,{y} H112", stroke=ink, sw=2, opacity=0.35))
    out.append(path(f"M-108,{RIM + 12} Q-70,{RIM + 8} -30,{RIM + 12}", stroke=WHITE, sw=3, opacity=0.25))
    out.append(shade(rrect_path(-116, RIM + 80, 232, 30, 10), ink))
    if kind == "Tutorial":
        for x in (-70, 70):
            out.append(path(f"M{x - 8},{RIM} V{RIM + 110} M{x + 8},{RIM} V{RIM + 110}", stroke=ink, sw=7))
            out.append(path(f"M{x - 8},{RIM} V{RIM + 110} M{x + 8},{RIM} V{RIM + 110}", stroke=light, sw=4))
            for y in range(RIM + 6, RIM + 108, 12):
                out.append(path(f"M{x - 8},{y} L{x + 8},{y + 8}", stroke=dark, sw=2))
    else:
        out += _band(s, -116, RIM, 232, 16, m, 4)
        out += _band(s, -116, RIM + 94, 232, 16, m, 6)
        for x in (-82, 62):
            out += _band(s, x, RIM, 20, 110, m)
            out += _rivets(s, [(x + 10, RIM + 34), (x + 10, RIM + 62)], m)
        for x in (-116, 96):
            out += _band(s, x, RIM, 20, 110, m, 6)
    # The lock plate.
    out.append(path(rrect_path(-22, RIM + 4, 44, 46, 8), fill=vgrad(s, GOLD[0] if kind != "Silver" else "#F2F6FA",
                                                                        GOLD[1] if kind != "Silver" else "#A9B6C4"),
                    stroke=ink, sw=3))
    out.append(path(f"M0,{RIM + 20} a6,6 0 1 1 -0.1,0 Z M-3,{RIM + 25} H3 L5,{RIM + 38} H-5 Z", fill=ink))
    if kind == "Gold":
        for x in (-72, 72):
            out += gem(s, x, RIM + 48, 9, ("#9CF5FF", "#1E9FB8", ink), 2)
    return out


DOME = ((-122, RIM - 36), (-122, RIM - 104), (122, RIM - 104), (122, RIM - 36))


def dome_y(x):
    """The height of the lid's curved top above x."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = DOME
    lo, hi = 0.0, 1.0
    for _ in range(40):
        t = (lo + hi) / 2
        xt = (1 - t) ** 3 * x0 + 3 * (1 - t) ** 2 * t * x1 + 3 * (1 - t) * t * t * x2 + t ** 3 * x3
        lo, hi = (t, hi) if xt < x else (lo, t)
    return (1 - t) ** 3 * y0 + 3 * (1 - t) ** 2 * t * y1 + 3 * (1 - t) * t * t * y2 + t ** 3 * y3


def lid_items(s, kind):
    """The lid, in chest space: a barrel top from the rim up."""
    m = MATERIALS[kind]
    top, bottom, light, dark, ink, glow_c = m
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = DOME
    out = []
    dome = f"M-122,{RIM} V{y0} C{x1},{y1} {x2},{y2} {x3},{y3} V{RIM} Z"
    out.append(shadow(dome, 6, 8))
    out.append(path(dome, fill=vgrad(s, lighter(top, 0.15), top), stroke=ink, sw=4))
    out.append(path(f"M-116,{RIM - 40} C-116,{RIM - 96} 116,{RIM - 96} 116,{RIM - 40}", stroke=ink, sw=2, opacity=0.25))
    out.append(gloss(f"M-110,{RIM - 40} C-110,{RIM - 80} -40,{RIM - 90} 10,{RIM - 88} "
                     f"C-50,{RIM - 78} -90,{RIM - 62} -98,{RIM - 30} Z", 0.32))
    if kind == "Tutorial":
        for x in (-70, 70):
            d = f"M{x - 8},{RIM} V{num(dome_y(x - 8))} M{x + 8},{RIM} V{num(dome_y(x + 8))}"
            out.append(path(d, stroke=ink, sw=7))
            out.append(path(d, stroke=light, sw=4))
        out.append(path(f"M-60,{RIM - 56} Q0,{RIM - 70} 60,{RIM - 56}", stroke=dark, sw=3,
                        extra='stroke-dasharray="8 6"'))
    else:
        out += _band(s, -124, RIM - 16, 248, 18, m, 5)
        for x in (-82, 62):
            ya, yb = dome_y(x) + 1, dome_y(x + 20) + 1
            out.append(path(f"M{x},{RIM - 16} V{num(ya)} L{x + 20},{num(yb)} V{RIM - 16} Z",
                            fill=vgrad(s, light, dark), stroke=ink, sw=3))
            out += _rivets(s, [(x + 10, RIM - 44)], m)
    # The hasp hangs over the lock plate.
    out.append(path(f"M-14,{RIM - 18} H14 V{RIM + 14} Q0,{RIM + 24} -14,{RIM + 14} Z",
                    fill=vgrad(s, GOLD[0] if kind != "Silver" else "#F2F6FA", GOLD[1] if kind != "Silver" else "#A9B6C4"),
                    stroke=ink, sw=3))
    if kind == "Gold":
        out += gem(s, 0, RIM - 58, 14, ("#FF9AD5", "#D6338F", ink), 3)
    if kind == "Silver":
        out += gem(s, 0, RIM - 56, 11, ("#9CF5FF", "#1E9FB8", ink), 2.5)
    return out


def closed(s, kind, k=1.0, y=0):
    items = base_items(s, kind, inside=False) + lid_items(s, kind)
    s.add(f'<g transform="translate(0 {num(y)}) scale({num(k)})">' + "".join(items) + "</g>")


def glow_part(s, kind):
    """Light pouring out of the open box; its anchor sits on the rim, the beam rises above it."""
    c = MATERIALS[kind][5]
    beam = "M-100,0 L-150,-230 H150 L100,0 Z"
    s.add(path(beam, fill=s.linear([(0, c, 0.0), (0.6, c, 0.35), (1, c, 0.8)], 0, 0, 0, 1)))
    s.add(path("M-60,0 L-80,-210 H80 L60,0 Z", fill=s.linear([(0, WHITE, 0.0), (1, WHITE, 0.6)], 0, 0, 0, 1)))
    s.add(ellipse(0, -4, 110, 22, fill=s.radial([(0, WHITE, 0.95), (0.6, c, 0.7), (1, c, 0)])))
    for x, y, r in ((-60, -120, 10), (50, -160, 8), (10, -200, 12), (-20, -70, 7), (80, -90, 6), (-90, -180, 6)):
        s.add(sparkle(x, y, r, WHITE, 0.9))


def rays_part(s, kind):
    c = MATERIALS[kind][5]
    s.add(glow(s, 0, 0, 250, c, 0.55))
    s.add(*rays(0, 0, 40, 250, 12, 12, c, 0.45))
    s.add(*rays(0, 0, 40, 200, 12, 6, WHITE, 0.35, rot=15))


def chest_clips(out, n):
    """Chest{n}_open and Chest{n}_wait over the parts rays, base, glow and lid."""
    hinge_y = -RIM / 100  # the lid's node sits on the rim
    base_y = 0
    glow_y = -RIM / 100
    rays_y = 0.6
    px, py, sx, sy, rz, act = "PositionX", "PositionY", "ScaleX", "ScaleY", "RotationZ", "Active"

    def swing(degrees):
        """Where the lid's node goes when the lid turns by `degrees` about its left end on the rim."""
        a = math.radians(degrees)
        half = 1.22
        return -half + half * math.cos(a), hinge_y + half * math.sin(a)

    open_tracks = [
        ("rays", px, [(0, 0)]), ("rays", py, [(0, rays_y)]),
        ("rays", act, [(0, 0), (0.3, 1)]),
        ("rays", sx, [(0, 0.2), (0.3, 0.2), (0.8, 1.1), (1.2, 1)]),
        ("rays", sy, [(0, 0.2), (0.3, 0.2), (0.8, 1.1), (1.2, 1)]),
        ("rays", rz, [(0, 0), (1.2, -30)]),
        ("base", px, [(0, 0)]), ("base", py, [(0, base_y)]),
        ("base", sx, [(0, 1), (0.15, 1.06), (0.3, 0.95), (0.45, 1.02), (0.6, 1)]),
        ("base", sy, [(0, 1), (0.15, 0.9), (0.3, 1.07), (0.45, 0.98), (0.6, 1)]),
        ("glow", px, [(0, 0)]), ("glow", py, [(0, glow_y)]),
        ("glow", act, [(0, 0), (0.28, 1)]),
        ("glow", sx, [(0, 0.3), (0.28, 0.3), (0.6, 1.1), (0.9, 1)]),
        ("glow", sy, [(0, 0.1), (0.28, 0.1), (0.6, 1.15), (0.9, 1)]),
        ("lid", px, [(0, 0), (0.15, 0), (0.35, swing(14)[0]), (0.6, swing(32)[0]), (0.8, swing(26)[0])]),
        ("lid", py, [(0, hinge_y), (0.15, hinge_y - 0.08), (0.35, swing(14)[1] + 0.35), (0.6, swing(32)[1]),
                     (0.8, swing(26)[1])]),
        ("lid", sx, [(0, 1), (0.15, 1.05), (0.35, 0.95), (0.6, 1)]),
        ("lid", sy, [(0, 1), (0.15, 0.88), (0.35, 1.05), (0.6, 0.86)]),
        ("lid", rz, [(0, 0), (0.15, 0), (0.35, 14), (0.6, 32), (0.8, 26)]),
    ]
    out.clip(FOLDER, f"Chest{n}_open", 1.2, False, open_tracks)
    wait_tracks = [
        ("rays", px, [(0, 0)]), ("rays", py, [(0, rays_y)]), ("rays", act, [(0, 1)]),
        ("rays", rz, [(0, -30), (2, -60)]),
        ("rays", sx, [(0, 1), (1, 1.08), (2, 1)]), ("rays", sy, [(0, 1), (1, 1.08), (2, 1)]),
        ("base", px, [(0, 0)]), ("base", py, [(0, base_y)]), ("base", sx, [(0, 1)]), ("base", sy, [(0, 1)]),
        ("glow", px, [(0, 0)]), ("glow", py, [(0, glow_y)]), ("glow", act, [(0, 1)]),
        ("glow", sx, [(0, 1), (1, 1.06), (2, 1)]), ("glow", sy, [(0, 1), (1, 1.12), (2, 1)]),
        ("lid", px, [(0, swing(26)[0]), (1, swing(30)[0]), (2, swing(26)[0])]),
        ("lid", py, [(0, swing(26)[1]), (1, swing(30)[1]), (2, swing(26)[1])]),
        ("lid", sx, [(0, 1)]), ("lid", sy, [(0, 0.86)]),
        ("lid", rz, [(0, 26), (1, 30), (2, 26)]),
    ]
    out.clip(FOLDER, f"Chest{n}_wait", 2.0, True, wait_tracks)


def shard_cover():
    """The back of a face-down shard card: the same size as a deck card."""
    s = Svg(216, 276)
    ink = "#1E1440"
    s.add(shadow(rrect_path(-100, -128, 200, 256, 14), 6, 10))
    s.add(path(rrect_path(-100, -128, 200, 256, 14), fill=vgrad(s, "#6A4FB0", "#2E1F66"), stroke=ink, sw=4))
    s.add(path(rrect_path(-88, -116, 176, 232, 10), fill="none", stroke="#FFD34D", sw=3, opacity=0.8))
    for y in (-84, 84):
        for x in (-56, 56):
            s.add(sparkle(x, y, 9, "#FFD34D", 0.8))
    s.add(circle(0, 0, 62, fill=s.radial([(0, "#B58CFF", 0.9), (1, "#6A4FB0", 0)])))
    s.add(f'<g transform="scale(1.5)">' + "".join(g.shard(s, 0, 0, 1, 3, ink)) + "</g>")
    s.add(gloss(rrect_path(-92, -120, 184, 70, 10), 0.18))
    return s


EFFECTS = {"Common": ("commonEffect", 8, 0.7), "Rare": ("rareEffect", 10, 0.8), "Epic": ("epicEffect", 12, 0.9),
           "Legendary": ("legendEffect", 16, 1.1)}


def effect_parts(out, rarity):
    name, n, length = EFFECTS[rarity]
    top, bottom, ink = RARITY[rarity]
    burst = Svg(360, 360)
    burst.add(glow(burst, 0, 0, 176, top, 0.8))
    burst.add(*rays(0, 0, 30, 172, n, 10, top, 0.6))
    burst.add(circle(0, 0, 120, fill="none", stroke=WHITE, sw=6, opacity=0.7))
    burst.add(circle(0, 0, 120, fill="none", stroke=top, sw=3, opacity=0.9))
    out.part(f"{FOLDER}/ShardEffect_{rarity}_burst", burst, f"{rarity} shard reveal: ring and rays (part 'burst' of {name})")
    sparks = Svg(320, 320)
    for i in range(n):
        a = math.radians(i * 360 / n + 10)
        r = 120 if i % 2 else 96
        sparks.add(sparkle(r * math.cos(a), r * math.sin(a), 14 if i % 2 else 10, WHITE if i % 3 else top, 0.95))
    if rarity == "Legendary":
        for i in range(5):
            a = math.radians(i * 72 - 90)
            sparks.add(*star_shape(sparks, 70 * math.cos(a), 70 * math.sin(a), 12, GOLD, 2, shadow_at=None))
    out.part(f"{FOLDER}/ShardEffect_{rarity}_sparks", sparks, f"{rarity} shard reveal: sparkles (part 'sparks' of {name})")
    tracks = [
        ("burst", "Active", [(0, 1), (length, 0)]),
        ("burst", "ScaleX", [(0, 0.3), (length * 0.5, 1.2), (length, 1.5)]),
        ("burst", "ScaleY", [(0, 0.3), (length * 0.5, 1.2), (length, 1.5)]),
        ("burst", "RotationZ", [(0, 0), (length, -25)]),
        ("sparks", "Active", [(0, 1), (length, 0)]),
        ("sparks", "ScaleX", [(0, 0.4), (length, 1.4)]),
        ("sparks", "ScaleY", [(0, 0.4), (length, 1.4)]),
        ("sparks", "RotationZ", [(0, 0), (length, 40)]),
    ]
    out.clip(FOLDER, name, length, False, tracks, assembly=f"ShardEffect_{rarity}")


def build(out):
    for i, kind in enumerate(TYPES):
        n = i + 1
        s = Svg(280, 240)
        closed(s, kind, 0.95, 12)
        out.sprite(f"{FOLDER}/Chest_{kind}", s, f"closed {kind} chest: slots, end-of-game reward, dialogs")
        s = Svg(300, 260)
        s.add(*base_items(s, kind))
        out.part(f"{FOLDER}/Chest{n}_base", s, f"{kind} chest box without its lid (part 'base'); anchor = chest centre")
        s = Svg(300, 220)
        s.add(f'<g transform="translate(0 {-RIM})">' + "".join(lid_items(s, kind)) + "</g>")
        out.part(f"{FOLDER}/Chest{n}_lid", s, f"{kind} chest lid (part 'lid'); anchor = middle of the rim")
        s = Svg(320, 480)
        glow_part(s, kind)
        out.part(f"{FOLDER}/Chest{n}_glow", s, f"light out of the open {kind} chest (part 'glow'); anchor = rim")
        s = Svg(520, 520)
        rays_part(s, kind)
        out.part(f"{FOLDER}/Chest{n}_rays", s, f"rays behind the open {kind} chest (part 'rays')")
        chest_clips(out, n)
    out.sprite(f"{FOLDER}/ShardCover", shard_cover(), "face-down shard card, flipped over to show the deck card")
    for rarity in RARITIES:
        effect_parts(out, rarity)
