"""art/icons: abilities, camps, rarities, statuses, currencies and the interface's small icons."""

import glyphs as g
from kit import (CAMP, CAMPS, GOLD, INK, MANA, RARITIES, RARITY, WHITE, coin, crystal, disc, gem, gloss, laurel,
                 mana_orb, shadow, vgrad)
from svg import Svg, circle, darker, mix, num, path, pts_path, regular


def placed(items, k=1.0, x=0, y=0):
    return f'<g transform="translate({num(x)} {num(y)}) scale({num(k)})">' + "".join(items) + "</g>"


def ability_badge(s, name):
    camp, draw = g.ABILITIES[name]
    c = CAMP[camp]
    ink = c["ink"]
    top, bottom = mix(c["bg"][0], c["bg"][1], 0.45), darker(c["bg"][1], 0.15)
    if name in g.SPELLS:
        rim = regular(0, 0, 6, 43, rot=-90)
        inner = regular(0, 0, 6, 35, rot=-90)
        s.add(shadow(pts_path(rim), 4, 6))
        s.add(path(pts_path(rim), fill=vgrad(s, MANA[0], MANA[1]), stroke=MANA[2], sw=3))
        s.add(path(pts_path(inner), fill=vgrad(s, top, bottom), stroke=MANA[2], sw=2))
        s.add(gloss(pts_path([rim[5], rim[0], inner[0], inner[5]]), 0.35))
    else:
        s.add(*disc(s, 0, 0, 42, (mix(top, WHITE, 0.3), darker(bottom, 0.1), ink), 3, shadow_at=(4, 6), glossy=False,
                    shaded=False))
        s.add(circle(0, 0, 35, fill=vgrad(s, top, bottom), stroke=ink, sw=1.5))
    s.add(placed(draw(s, 3.4, ink), 0.9))
    s.add(gloss(f"M-30,-8 Q-28,-28 -8,-32 Q-20,-22 -24,-6 Z", 0.25))


def camp_badge(s, camp):
    c = CAMP[camp]
    ink = c["ink"]
    d = "M0,-42 Q20,-34 38,-36 Q40,8 0,42 Q-40,8 -38,-36 Q-20,-34 0,-42 Z"
    inner = "M0,-34 Q16,-28 31,-29 Q32,4 0,33 Q-32,4 -31,-29 Q-16,-28 0,-34 Z"
    s.add(shadow(d, 4, 6))
    s.add(path(d, fill=vgrad(s, *c["side"]), stroke=ink, sw=3))
    s.add(path(inner, fill=vgrad(s, c["bg"][0], mix(c["bg"][0], c["bg"][1], 0.6)), stroke=ink, sw=1.5))
    emblem = {"Northerners": g.mountain, "Forest": g.leaf, "Boneyard": g.gravestone, "Arena": g.column,
              "Tutorial": g.dummy}[camp]
    s.add(placed(emblem(s, 3.6, ink), 0.78, 0, -2))
    s.add(gloss("M-33,-30 Q-18,-29 0,-37 V-26 Q-16,-22 -30,-22 Z", 0.3))


def rarity_gem(s, rarity, r=19):
    top, bottom, ink = RARITY[rarity]
    if rarity == "Legendary":
        s.add(*laurel(s, 0, 2, 24, -1, 2, RARITY[rarity], leaves=4, sweep=110))
        s.add(*laurel(s, 0, 2, 24, 1, 2, RARITY[rarity], leaves=4, sweep=110))
    studs = {"Common": [], "Rare": [(-24, 0), (24, 0)], "Epic": [(-24, 0), (24, 0), (0, 24), (0, -24)],
             "Legendary": [(0, -25)]}[rarity]
    for x, y in studs:
        s.add(circle(x, y, 5, fill=vgrad(s, top, bottom), stroke=ink, sw=2))
    s.add(shadow(pts_path(regular(0, 0, 8, r, rot=-90 + 22.5)), 3, 5))
    s.add(*gem(s, 0, 0, r, RARITY[rarity], 2.5))


def status_icon(s, status):
    if status == "NotOwned":
        s.add(*disc(s, 0, 0, 26, ("#C9C9CC", "#8F8F96", "#45454C"), 3, shadow_at=(3, 5)))
        s.add(placed(g.lock(s, 4, "#45454C", ("#E4E9EF", "#A9B4C0", "#45454C")), 0.62))
    elif status == "Owned":
        s.add(*disc(s, 0, 0, 26, ("#A4EC6E", "#45A83A", "#1D3F16"), 3, shadow_at=(3, 5)))
        s.add(placed(g.check(s, 4.4, "#1D3F16"), 0.68))
    else:
        s.add(*disc(s, 0, 0, 26, GOLD, 3, shadow_at=(3, 5)))
        s.add(placed(g.arrow_up(s, 4.4, GOLD[2], ("#FFFFFF", "#FFF0B8")), 0.62))


def currency(s, kind):
    if kind == "Coins":
        s.add(*coin(s, 0, 0, 25, 3))
    elif kind == "Essence":
        s.add(*crystal(s, -9, 4, 40, 2.5, lean=-2))
        s.add(*crystal(s, 10, 2, 50, 3))
    elif kind == "Inap":
        s.add(placed(g.purse(s, 4, "#1D3F16"), 0.8))
    elif kind == "Fame":
        s.add(placed(g.fame_star(s, 4, GOLD[2]), 0.85))
    elif kind == "Shards":
        s.add(placed(g.shard(s, 0, 0, 1, 4, MANA[2]), 0.85))
    elif kind == "Mana":
        s.add(shadow("M-24,0 a24,24 0 1 0 48,0 a24,24 0 1 0 -48,0 Z", 3, 5))
        s.add(*mana_orb(s, 24, 3))


UI_ICONS = {
    "Settings": (g.gear, "options gear"), "Info": (g.info, "information (an i)"), "Close": (g.cross, "close (a cross)"),
    "Plus": (g.plus, "add / buy more"), "Check": (g.check, "accept (a tick)"), "Lock": (g.lock, "locked"),
    "Clock": (g.clock, "time left / unlocking"), "Video": (g.video, "watch a video advertisement"),
    "Music": (g.music, "music switch"), "Sound": (g.speaker, "sound switch"), "Language": (g.globe, "language"),
    "Privacy": (g.shield_doc, "privacy policy"), "Swords": (g.swords, "fight"), "HintArrow": (g.arrow_down, "hint arrow pointing down"),
    "Upgrade": (g.arrow_up, "upgrade arrow"), "Edit": (g.pencil, "edit the name"), "Warning": (g.warning, "warning / error"),
    "Main": (g.castle, "main page"), "Deck": (g.cards, "deck page"), "Market": (g.shop, "market page"),
}


def ui_icon(s, key):
    draw = UI_ICONS[key][0]
    s.add(placed(draw(s, 4, INK), 0.8))


def build(out):
    for name in g.ABILITIES:
        s = Svg(96, 96)
        ability_badge(s, name)
        kind = "spell" if name in g.SPELLS else "unit"
        out.sprite(f"art/icons/ABL_{name}", s, f"ability icon of {name} ({kind}, {g.ABILITIES[name][0]} badge)")
    for camp in CAMPS:
        s = Svg(96, 96)
        camp_badge(s, camp)
        out.sprite(f"art/icons/CAMP_{camp}", s, f"camp icon: {camp} shield")
    for rarity in RARITIES:
        s = Svg(64, 64)
        rarity_gem(s, rarity)
        out.sprite(f"art/icons/RAR_{rarity}", s, f"rarity icon: {rarity} gem")
    for status in ("NotOwned", "Owned", "Upgraded"):
        s = Svg(64, 64)
        status_icon(s, status)
        out.sprite(f"art/icons/STATUS_{status}", s, f"token status icon: {status}")
    for kind, what in (("Coins", "coins"), ("Essence", "essence crystals"), ("Inap", "real-money purchase (a purse)"),
                       ("Fame", "fame (a star in laurels)"), ("Shards", "a token shard"), ("Mana", "mana")):
        s = Svg(64, 64)
        currency(s, kind)
        out.sprite(f"art/icons/CUR_{kind}", s, f"currency icon: {what}")
    for key, (_, what) in UI_ICONS.items():
        s = Svg(64, 64)
        ui_icon(s, key)
        out.sprite(f"art/icons/ICON_{key}", s, f"interface icon: {what}")
