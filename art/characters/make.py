"""Writes the characters' models and portraits into content/. Run by ./build."""

import sys
from functools import partial
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import body_clips
import effects
import export
import hand_clips
import hands
import studio
from hunters import HUNTERS
from rigs import HUNTER, VICTIM
from victims import VICTIMS

CONTENT = HERE.parents[1] / "content"
SKINS = {**VICTIMS, **HUNTERS}
TRIANGLE_BUDGET = 2000


def stage_body(name):
    """Returns the skin's model, rig, clips and pose solver, in a fresh scene."""
    export.reset()
    hunter = name in HUNTERS
    build = HUNTER if hunter else VICTIM
    model = SKINS[name]()
    rig = export.armature(build.bones())
    export.mesh_object("Body", model, rig)
    clips = body_clips.hunter_clips() if hunter else body_clips.victim_clips()
    return model, rig, clips, partial(body_clips.solve, build)


def make_body(name):
    model, rig, clips, solve = stage_body(name)
    print(f"made {name}: {model.triangle_count()} triangles of {TRIANGLE_BUDGET}")
    export.animate(rig, clips, solve)
    export.save(CONTENT / f"models/characters/{name}.glb")


def make_portrait(name):
    model, rig, clips, solve = stage_body(name)
    export.strike_pose(rig, solve(clips["Idle"].pose(0)))
    if name in HUNTERS:
        studio.light(rim=model.glow)
        studio.camera((-0.8, 1.8, 4), (0, 1.8, 0.15), 18)
    else:
        studio.light()
        studio.camera((-0.9, 1.45, 4), (0, 1.38, 0), 12.5)
    studio.render(CONTENT / f"pictures/skins/{name}.png", 256, 256, samples=64)


def make_hands(name):
    export.reset()
    hunter = name in HUNTERS
    model = hands.model(hands.LOOKS[name])
    rig = export.armature(hands.bones(hunter))
    export.mesh_object("Hands", model, rig)
    if not hunter:
        body, screen = hands.scanner()
        scanner = export.mesh_object("Scanner", body)
        export.attach(scanner, rig, "RightHand")
        export.mesh_object("ScannerScreen", screen).parent = scanner
    clips = hand_clips.hunter_clips() if hunter else hand_clips.victim_clips()
    export.animate(rig, clips, partial(hand_clips.solve, hunter))
    export.save(CONTENT / f"models/hands/{name}.glb")
    print(f"made {name}'s hands: {model.triangle_count()} triangles")


def make_effects():
    export.reset()
    rig = export.armature(effects.tongue_bones())
    export.mesh_object("Tongue", effects.tongue(), rig)
    export.animate(rig, effects.tongue_clips(), effects.solve_tongue)
    export.save(CONTENT / "models/effects/tongue.glb")

    export.reset()
    export.mesh_object("Ice", effects.ice(), surface=export.material("Ice", "1c4258", alpha=0.5))
    export.save(CONTENT / "models/effects/ice.glb")

    export.reset()
    export.mesh_object("Key", effects.key(), surface=export.material("Gold", "5a3c08"))
    export.save(CONTENT / "models/effects/key.glb")


def main(words):
    """Words narrow the work to some skins, some kinds of output, or both."""
    makers = {"bodies": make_body, "hands": make_hands, "portraits": make_portrait}
    unknown = set(words) - {*SKINS, *makers, "effects"}
    if unknown:
        raise ValueError(f"Neither a skin nor a kind of output: {', '.join(sorted(unknown))}")
    names = [word for word in words if word in SKINS] or SKINS
    kinds = [word for word in words if word not in SKINS] or makers
    for kind, make in makers.items():
        if kind in kinds:
            for name in names:
                make(name)
    if not words or "effects" in words:
        make_effects()


main(sys.argv[sys.argv.index("--") + 1:])
