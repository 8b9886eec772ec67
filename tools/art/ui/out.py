"""Writes the pictures, their frame and clip sidecars and each directory's catalogue.json."""

import json
import os
from collections import defaultdict


class Out:
    def __init__(self, assets):
        self.assets = assets
        self.catalogues = defaultdict(list)

    def _file(self, name, ext):
        target = os.path.join(self.assets, name + ext)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        return target

    def _entry(self, name, kind, svg, what):
        self.catalogues[os.path.dirname(name)].append(
            {"name": name, "kind": kind, "size": [svg.w, svg.h], "what": what})
        with open(self._file(name, ".svg"), "w", encoding="utf-8") as f:
            f.write(svg.text())

    def sprite(self, name, svg, what):
        self._entry(name, "sprite", svg, what)

    def part(self, name, svg, what):
        self._entry(name, "parts", svg, what)

    def frames(self, name, svg, what, count, parameters=None, first_angle=0, angle_step=0):
        self._entry(name, "frames", svg, what)
        sequence = {"count": count, "firstAngle": first_angle, "angleStep": angle_step, "xAxis": [1, 0],
                    "yAxis": [0, 1], "parameters": parameters or []}
        self._json(name + ".frames.json", sequence)

    def clip(self, folder, name, length, loop, tracks, assembly=None):
        """An animation of parts; tracks are (path, property, [(time, value), ...]). The file is
        named after the assembly whose parts it moves (<assembly>_<path>), or after the clip."""
        clip = {"name": name, "length": length, "loop": loop,
                "tracks": [{"path": p, "property": prop, "keys": [{"time": round(t, 3), "value": round(v, 3)}
                                                                  for t, v in keys]}
                           for p, prop, keys in tracks]}
        self._json(f"{folder}/{assembly or name}.anim.json", clip)

    def _json(self, name, value):
        with open(self._file(name, ""), "w") as f:
            json.dump(value, f, indent=1)
            f.write("\n")

    def write_catalogues(self):
        for folder, entries in self.catalogues.items():
            entries.sort(key=lambda e: e["name"])
            with open(self._file(folder + "/catalogue", ".json"), "w", encoding="utf-8") as f:
                f.write("[\n" + ",\n".join(" " + json.dumps(e, ensure_ascii=False) for e in entries) + "\n]\n")
