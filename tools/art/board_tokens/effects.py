"""Board effects: the drop ring, the death puff, the ability burst and the score badge.
Each animated effect is a fixed set of parts whose placement and opacity change per frame."""

import math

from palette import GOLD, INK
from svgkit import BOARD_MATRIX, Doc, num, project, write_frames, write_svg


def animated(name, size, parts, count, frame, what):
    """`parts` are SVG elements, each wrapped in a group placed by {p<i>} with opacity {o<i>};
    `frame(k)` gives a (transform, opacity) pair per part for frame k."""
    doc = Doc(*size)
    for i, part in enumerate(parts):
        doc.add(f'<g transform="{{p{i}}}" opacity="{{o{i}}}">{part}</g>')
    parameters = []
    for k in range(count):
        values = {}
        for i, (transform, opacity) in enumerate(frame(k)):
            values[f"p{i}"], values[f"o{i}"] = transform, num(max(0.0, min(1.0, opacity)))
        parameters.append(values)
    write_frames(name, doc.text(), what, count, parameters=parameters)


def place(x, y, scale=1.0, turn=0.0):
    return f"translate({num(x)} {num(y)}) rotate({num(turn)}) scale({num(scale)})"


def write_drop():
    count, puffs = 12, 6
    ring = (f'<g transform="{BOARD_MATRIX}"><circle cx="0" cy="0" r="30" fill="none" stroke="#FFFFFF" '
            'stroke-width="5"/></g>')
    inner = f'<g transform="{BOARD_MATRIX}"><circle cx="0" cy="0" r="30" fill="#FFFFFF"/></g>'
    puff = f'<circle cx="0" cy="0" r="10" fill="#F2F2F2" stroke="{INK}" stroke-width="2"/>'

    def frame(k):
        t = k / (count - 1)
        grow = 1 - (1 - t) ** 3
        parts = [(f"scale({num(0.5 + 1.2 * grow)})", 1 - t),
                 (f"scale({num(0.4 + 0.9 * grow)})", 0.35 * (1 - 1.6 * t))]
        for j in range(puffs):
            a = 2 * math.pi * (j + 0.5) / puffs
            x, y = project(26 * grow * math.cos(a) + 10 * math.cos(a), 26 * grow * math.sin(a) + 10 * math.sin(a))
            parts.append((place(x, y - 18 * math.sin(math.pi * t), 0.6 + 0.7 * (1 - t)), 1.3 - 1.4 * t))
        return parts
    animated("art/effects/DropEffect", (340, 260), [ring, inner] + [puff] * puffs, count, frame,
             "a token lands on its tile: a ring and dust on the board, drawn white for the owner's tint")


def write_death():
    count = 16
    smoke = ["#C9C2D4", "#A79FB5", "#D9D3E0", "#B3ABC0", "#C0B8CC"]
    puffs = [f'<circle cx="0" cy="0" r="22" fill="{c}" stroke="{INK}" stroke-width="3"/>' for c in smoke]
    wisp = (f'<path d="M0 -22 Q16 -20 14 0 Q12 16 0 26 Q-4 14 -10 20 Q-14 4 -14 -4 Q-14 -20 0 -22 Z" '
            f'fill="#F6F4FA" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="-5" cy="-6" r="3" fill="{INK}"/><circle cx="5" cy="-6" r="3" fill="{INK}"/>')
    star = ('<path d="M0 -8 L2 -2 L8 0 L2 2 L0 8 L-2 2 L-8 0 L-2 -2 Z" fill="#FFFFFF"/>')
    spots = [(-30, 20), (26, 22), (-6, 30), (-22, -6), (22, -4)]

    def frame(k):
        t = k / (count - 1)
        parts = []
        for j, (x, y) in enumerate(spots):
            s = 0.3 + 1.1 * (1 - (1 - t) ** 2) * (0.8 + 0.1 * j)
            parts.append((place(x * (0.5 + 1.6 * t), y * (0.5 + 1.2 * t) - 40 * t, s), 1.0 if t < 0.5 else 2 * (1 - t)))
        parts.append((place(0, -10 - 120 * t, 0.6 + 0.5 * t, 8 * math.sin(6 * t)), min(1.0, 4 * t) * (1 - t) * 1.6))
        for j in range(3):
            a = 2 * math.pi * j / 3 + t
            parts.append((place(60 * t * math.cos(a), -20 + 60 * t * math.sin(a), 1 + t), 1 - abs(2 * t - 1)))
        return parts
    animated("art/effects/DeathEffect", (260, 320), puffs + [wisp] + [star] * 3, count, frame,
             "a unit dies: a puff of smoke and its soul rising away")


def write_ability():
    count, rays = 14, 8
    ray = (f'<path d="M0 0 L6 -6 L0 -44 L-6 -6 Z" fill="{GOLD[0]}" stroke="{GOLD[2]}" stroke-width="2" '
           'stroke-linejoin="round"/>')
    ring = f'<circle cx="0" cy="0" r="30" fill="none" stroke="#FFF3B8" stroke-width="6"/>'
    core = '<circle cx="0" cy="0" r="20" fill="#FFFFFF"/>'
    spark = '<path d="M0 -7 L2 -2 L7 0 L2 2 L0 7 L-2 2 L-7 0 L-2 -2 Z" fill="#FFFFFF"/>'

    def frame(k):
        t = k / (count - 1)
        grow = 1 - (1 - t) ** 2
        parts = [(f"scale({num(0.3 + 2.2 * grow)})", 1 - t), (f"scale({num(1.4 * (1 - t) + 0.2)})", 1 - 1.8 * t)]
        for j in range(rays):
            a = 360 * j / rays + 40 * t
            parts.append((f"rotate({num(a)}) translate(0 {num(-20 * grow)}) scale({num(0.4 + 1.2 * math.sin(math.pi * min(1.0, t * 1.3)))})",
                          1.3 - 1.3 * t))
        for j in range(4):
            a = math.radians(90 * j + 45)
            d = 30 + 70 * grow
            parts.append((place(d * math.cos(a), d * math.sin(a), 0.6 + 0.6 * math.sin(math.pi * t), 90 * t), 1 - t))
        return parts
    animated("art/effects/AbilityEffect", (260, 260), [ring, core] + [ray] * rays + [spark] * 4, count, frame,
             "a token's ability fires: a golden starburst over its tile")


def write_score():
    doc = Doc(230, 96)
    pill = "M-70 -34 L78 -34 Q100 -34 100 -12 L100 12 Q100 34 78 34 L-70 34 Z"
    doc.add(f'<path d="{pill}" transform="translate(4 6)" fill="#000000" opacity="0.25"/>')
    doc.path(pill, doc.grad("#FFFFFF", "#C8C8C8"), INK, 4)
    doc.path("M-60 -26 L76 -26 Q90 -26 92 -14", "none", "#FFFFFF", 3, 0.7)
    write_svg("art/effects/ScoreEffect", doc,
              "score badge, tinted by the scoring player's colour; the delta is drawn at its right "
              "half (centre (30, 0))")
    ring = Doc(230, 96)
    outer, inner = 44, 33
    ring.add(f'<path d="M-114 0 A{outer} {outer} 0 1 1 -26 0 A{outer} {outer} 0 1 1 -114 0 Z '
             f'M-103 0 A{inner} {inner} 0 1 0 -37 0 A{inner} {inner} 0 1 0 -103 0 Z" '
             f'fill="{ring.grad(GOLD[0], GOLD[1])}" fill-rule="evenodd" stroke="{GOLD[2]}" '
             'stroke-width="4" stroke-linejoin="round"/>')
    ring.path("M-104 -16 A38 38 0 0 1 -86 -36", "none", "#FFFFFF", 3, 0.55)
    write_svg("art/effects/ScoreEffect.ring", ring,
              "gold ring over the score badge's avatar slot; the avatar fills the hole, centre "
              "(-70, 0), diameter 66")


def write_all():
    write_drop()
    write_death()
    write_ability()
    write_score()
