"""Writes the board, token and effect art under assets/art/ and their catalogues from the
templates of this folder and the token list of the design database.
Run by hand after changing a template: python3 tools/art/board_tokens/generate.py"""

import json
import os

import board
import effects
import tokens
from svgkit import ASSETS, CATALOGUE

CAMPS = ["Northerners", "Forest", "Boneyard", "Arena", "Tutorial"]
SPELL_ABILITIES = {6, 7, 14, 15, 16, 17}  # BattleTrance, TacticalPlans, Lightning, Curse, ...


def design_tokens():
    ldb = os.path.join(ASSETS, "..", "server", "data", "ldb.json")
    with open(ldb) as f:
        records = json.load(f)["Tokens"]
    return [{"id": r["Id"], "camp": CAMPS[r["Camp"]], "rarity": r["Rarity"],
             "kind": "spell" if r["Ability"] in SPELL_ABILITIES else "unit"} for r in records]


if __name__ == "__main__":
    board.write_all()
    tokens.write_all(design_tokens())
    effects.write_all()
    CATALOGUE.write()
