"""Run by Blender: draws the sets of models and writes them, their templates and their tables."""

import json
import re
import sys
from importlib import import_module
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

from kit import finish
from kit.export import write_glb
from kit.model import draw, recipes

CONTENT = HERE.parents[1] / "content"
# Folder under content/models/ -> the modules that fill it.
SETS = {
    "props/common": ["furniture.common"],
    "props/offices": ["furniture.offices"],
    "props/mall": ["furniture.mall"],
    "props/water_park": ["furniture.water_park"],
    "props/subway": ["furniture.subway"],
    "repair": ["repair.doors", "repair.general", "repair.offices", "repair.mall",
               "repair.water_park", "repair.arcade"],
    "effects": ["effects"],
}


def rounded(vector):
    return [round(value, 2) + 0.0 for value in vector]


def collider_of(recipe, drawing):
    """The box that blocks walking, which always reaches the floor."""
    if recipe.mount != "floor":
        return None
    _, footprint = finish.bounds([drawing.body])
    top = max(point.y for node in drawing.nodes for point in node.points)
    size = recipe.solid or (footprint.x, top, footprint.z)
    return {"center": rounded((0, size[1] / 2, 0)), "size": rounded(size)}


def write_template(name, collider):
    lines = [f'  "template": "models/{name}.glb"']
    if collider:
        lines.append(f'  "components": {{\n    "BoxCollider": {json.dumps(collider)}\n  }}')
    path = CONTENT / "templates" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("{\n" + ",\n".join(lines) + "\n}\n")


def node_path(node):
    return f"{node_path(node.parent)}/{node.name}" if node.parent else node.name


def make(folder, recipe):
    """Writes one model and returns its row of the table."""
    name = recipe.draw.__name__
    drawing = draw(recipe)
    on_floor = recipe.mount == "floor"
    if on_floor and not recipe.solid:
        finish.centre_on_footprint(drawing)
    for node in drawing.nodes:
        finish.drop_buried_faces(node, on_floor and node is drawing.body)
    write_glb(drawing, CONTENT / "models" / folder / f"{name}.glb", on_floor)

    collider = collider_of(recipe, drawing)
    size = collider["size"] if collider else rounded(finish.bounds(drawing.nodes)[1])
    triangles = sum(len(face.corners) - 2 for node in drawing.nodes for face in node.faces)
    row = {"File": name, "Size": " x ".join(f"{side:g}" for side in size), "Triangles": triangles}
    if folder.startswith("props/"):
        write_template(f"{folder}/{name}", collider)
        glows = any(face.paint.material == "glow" for face in drawing.body.faces)
        return {**row, "Mount": recipe.mount + ", glows" * glows, "Notes": recipe.serves}
    nodes = [f"`{node_path(node)}`" + " (inactive)" * node.hidden for node in drawing.nodes[1:]]
    lengths = {clip: max(max(keys) for _, _, keys in channels)
               for clip, channels in drawing.clips.items()}
    clips = [f"{clip} {seconds:g} s" for clip, seconds in lengths.items()]
    return {**row, "Nodes": " ".join(nodes), "Clips": ", ".join(clips), "Serves": recipe.serves}


def write_table(folder, rows):
    lines = [list(rows[0]), ["---"] * len(rows[0]), *(row.values() for row in rows)]
    table = "".join("| " + " | ".join(map(str, line)) + " |\n" for line in lines)
    readme = HERE / "README.md"
    readme.write_text(re.sub(rf"(### models/{folder}/\n)(\n(\|.*\n)+)?",
                             lambda match: f"{match[1]}\n{table}", readme.read_text()))


def main(wanted):
    unknown = set(wanted) - {Path(folder).name for folder in SETS}
    if unknown:
        raise ValueError(f"no such set: {', '.join(sorted(unknown))}")
    for folder, modules in SETS.items():
        if not wanted or Path(folder).name in wanted:
            for module in modules:
                import_module(module)
            write_table(folder, [make(folder, recipe) for recipe in recipes
                                 if recipe.draw.__module__ in modules])


main(sys.argv[sys.argv.index("--") + 1:])
