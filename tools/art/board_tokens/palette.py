"""The colours of assets/art/STYLE.md, by name. The player colours are never drawn: tinted
art is drawn in greys and the engine tints it."""

INK = "#231F2B"
GOLD = ("#FFD34D", "#E89B1A", "#6B4200")
STONE = {"top": "#D9D3CA", "face": "#A69E93", "dark": "#7A7268", "ink": "#3A352F"}
HEART = ("#FF5A8A", "#D62A5E", "#5A1028")
MANA = ("#B58CFF", "#6B3FD1", "#2A1260")


class Camp:
    def __init__(self, name, top, side, ink, accents, backdrop):
        self.name = name
        self.top = top          # tile top face, lit and far edge
        self.side = side        # tile sides, south and east
        self.ink = ink
        self.accents = accents
        self.backdrop = backdrop  # the portrait disc behind a token's figure


CAMPS = {
    "Northerners": Camp("Northerners", ("#EEF6FB", "#C9DCEA"), ("#7E9CB4", "#5C7A93"), "#22364A",
                        {"snow": "#FFFFFF", "stone": "#98A8B8"},
                        ("#DCEEFA", "#86AECF")),
    "Forest": Camp("Forest", ("#A5D46B", "#76AE45"), ("#7A5232", "#5A3B22"), "#1F3318",
                   {"leaf": "#4E9A3A", "moss": "#C3E07A", "bark": "#6B4A2E", "cap": "#E8A33D",
                    "stone": "#9AA58A"},
                   ("#D7EBB5", "#6E9E52")),
    "Boneyard": Camp("Boneyard", ("#C7BDD3", "#9E92AE"), ("#66587A", "#4A3E5C"), "#21182E",
                     {"bone": "#EFE6D2", "ghost": "#A6F08A", "stone": "#8C829A"},
                     ("#D3CADD", "#5C4E70")),
    "Arena": Camp("Arena", ("#F2D49A", "#D9B070"), ("#B07A45", "#8A5A30"), "#43280F",
                  {"stone": "#D2C2A8"},
                  ("#F6E3BC", "#B88A52")),
    "Tutorial": Camp("Tutorial", ("#F6EEDC", "#E3D3B2"), ("#B49A72", "#927A56"), "#3B3024",
                     {"straw": "#E9C46A", "rope": "#A98A5B"},
                     ("#FBF4E4", "#D8C39A")),
}

# Frame gradient (top, bottom) and frame ink per rarity, 0 = Common .. 3 = Legendary.
RARITY = [
    ("Common", "#D5DCE3", "#9AA6B2", "#3C4650"),
    ("Rare", "#6FE3B0", "#1FA574", "#0E4A33"),
    ("Epic", "#C9A2FF", "#8A4FE8", "#35186B"),
    ("Legendary", "#FFE07A", "#E8A11C", "#6B4200"),
]
